#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/random.h"
#include "engine/simulation.h"

namespace pokomaru {

// A headless day played from event to event. Between two jackpots nothing
// that reaches money happens at random: a miss's cost, its seconds (but for
// its reach) and the tests of the day's end follow from the number of misses
// played. So the misses before the next jackpot are drawn at once, from the
// geometric law with the exact chance of the cut-off draw, and booked in one
// step up to the first spin at which something happens: the held balls run
// out, the give-up limit is reached, a 時短 runs out, or in 確変 and 時短 the
// day's end may fall. That spin, and every jackpot, the engine draws and
// settles itself, so the rules of the jackpot, the parlour and the day end
// are the engine's own. In normal mode a miss's seconds depend on its reach:
// the booking draws how many of the misses reach, of each kind, in pieces
// that close in on the day's end, and in the piece whose clock passes it,
// where the reaches fall among its misses, so that the day ends at the very
// miss it would end at spin by spin.
//
// The days come out with the same distribution as spin by spin, not the same
// days: the generator's words are spent differently. Reach statistics and the
// graph's points every 20 spins are not kept for the misses booked at once.
class EventPlay {
 public:
  // `sim` must be headless on `words`, started, with its premises applied.
  EventPlay(Simulation& sim, SeededRandom& words) : sim_(sim), words_(words) {}

  // Plays until the day in progress has ended.
  void PlayDay();

  // The misses before the next jackpot for a chance of `hit` words in 2^53,
  // drawn by inversion from one word u: floor(log(U) / log(1 - p)) with U in
  // (0, 1]. Every count if `hit` is 0, none if it is 2^53.
  static double MissesBefore(uint64_t hit, uint64_t u);

 private:
  // log(U) of the word u, for U in (0, 1].
  static double LogOfWord(uint64_t u);
  // MissesBefore with 1 / log(1 - p) and log(U) given.
  static double MissesFrom(uint64_t hit, double per_log_miss, double log_of_word);

  // How many misses can be booked at once from here without any of them
  // doing more than a quiet miss does; at most `left`.
  uint64_t QuietMisses(double left);
  // Books k quiet misses in the mode in force.
  void BookMisses(uint64_t k);
  // How many of k normal-mode misses reach, and how many of those are of
  // kind 1 (12 s; the others take 20).
  struct Reaches {
    uint64_t any = 0;
    uint64_t short_ones = 0;
  };
  Reaches DrawReaches(uint64_t k);
  // Up to k normal-mode misses with `room` seconds left to the day's end:
  // how many are played, their seconds, and whether the last passed the end.
  struct Played {
    uint64_t misses = 0;
    double seconds = 0;
    bool ends = false;
  };
  Played PlayNormalMisses(uint64_t k, double plain, double room);
  // The next piece of `left` misses to book with `room` seconds left.
  uint64_t PieceBefore(uint64_t left, double plain, double room);
  uint64_t Word() { return words_.NextWord() >> 11; }
  // A whole number below n, from one word.
  uint64_t Below(uint64_t n);
  // Marks `count` of 1..n, each such subset equally likely.
  void ChooseSubset(uint64_t n, uint64_t count, std::vector<uint8_t>& chosen);
  // The miss among k whose clock first passes `room` seconds from now, and
  // the seconds to its end, given how many of the k reach (12 s for kind 1,
  // 20 s for the others, `plain` without).
  struct Crossing {
    uint64_t misses;
    double seconds;
  };
  Crossing FindCrossing(uint64_t k, uint64_t reaches, uint64_t short_reaches, double plain,
                        double room);

  Simulation& sim_;
  SeededRandom& words_;
  // Whether runs of misses can be booked at once under the day's premises,
  // in 確変 or 時短 and in normal mode: the clock, a miss's seconds and its
  // cost within the floats' whole numbers; and the most misses in normal
  // mode that keep the clock so, were all of them the longest reach.
  struct DayLimits {
    bool free_exact = false;
    bool normal_exact = false;
    double normal_most = 0;
  };
  DayLimits day_;
  std::vector<uint8_t> at_reach_;
  std::vector<uint8_t> short_;
  // 1 / log(1 - p) of the chances last drawn with, in normal mode and in CR 確変.
  std::array<uint64_t, 2> hit_{};
  std::array<double, 2> per_log_miss_{};
  // A normal-mode miss's seconds, for the plain miss's seconds last seen.
  double seconds_for_ = -1;
  double mean_seconds_ = 0;
  double seconds_deviation_ = 0;
};

}  // namespace pokomaru
