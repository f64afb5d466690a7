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
// the booking draws how many of the misses reach, of each kind, and when
// their clock passes the day's end, where the reaches fall among them, so
// that the day ends at the very miss it would end at spin by spin.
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
  // A binomial count of n trials of chance p by inversion from one word.
  static uint64_t Binomial(uint64_t n, double p, uint64_t u);

 private:
  // MissesBefore with log(1 - p) given.
  static double MissesFrom(uint64_t hit, double log_miss, uint64_t u);

  // How many misses can be booked at once from here without any of them
  // doing more than a quiet miss does; at most `left`.
  uint64_t QuietMisses(double left);
  // Books k quiet misses in the mode in force.
  void BookMisses(uint64_t k);
  // The engine's give-up limit for today's money as it stands.
  const Simulation::GiveUpLimit& GiveUpLimitNow(bool by_yen);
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
  std::vector<uint8_t> at_reach_;
  std::vector<uint8_t> short_;
  // log(1 - p) of the chances last drawn with, in normal mode and in CR 確変.
  std::array<uint64_t, 2> hit_{};
  std::array<double, 2> log_miss_{};
};

}  // namespace pokomaru
