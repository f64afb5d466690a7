#pragma once

#include <cstdint>

#include "engine/random.h"
#include "engine/simulation.h"

namespace pokomaru {

// A headless day played from event to event. Between two jackpots nothing
// that reaches money happens at random: a miss's cost, its seconds (but for
// its reach) and the tests of the day's end follow from the number of misses
// played. So the misses before the next jackpot are drawn at once, from the
// geometric law with the exact chance of the cut-off draw, and booked in one
// step up to the first spin at which something happens: the held balls run
// out, the give-up limit is reached, a 時短 runs out, or the day's end may
// fall. That spin, and every jackpot, the engine draws and settles itself, so
// the rules of the jackpot, the parlour and the day end are the engine's own.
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
  // How many misses can be booked at once from here without any of them
  // doing more than a quiet miss does; at most `left`.
  uint64_t QuietMisses(double left);
  // Books k quiet misses in the mode in force.
  void BookMisses(uint64_t k);
  // Whether today's balance would be below the give-up amount with these
  // balls held and yen put in.
  bool GivesUp(float mochidamasu, float toushigaku);
  uint64_t Word() { return words_.NextWord() >> 11; }

  Simulation& sim_;
  SeededRandom& words_;
};

}  // namespace pokomaru
