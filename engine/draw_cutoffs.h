#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/zentei.h"

namespace pokomaru {

// SeededRandom's value is a whole number u below 2^53 scaled by 2^-53, and
// every decision of the draw is a non-decreasing function of it. So each
// decision is settled once per premise set as the first word u at which the
// formula's answer changes, and a draw is then one word and an integer compare.
inline constexpr uint64_t kWordRange = uint64_t{1} << 53;

// The generator's value for word u.
inline double WordValue(uint64_t u) {
  return static_cast<double>(u) * 0x1.0p-53;
}

// The first u at which a non-decreasing f(R) reaches `target`, found by
// bisection with f itself as the judge; kWordRange when no u does.
template <class F>
uint64_t FirstWordReaching(F f, double target) {
  uint64_t lo = 0;
  uint64_t hi = kWordRange;
  while (lo < hi) {
    const uint64_t mid = lo + (hi - lo) / 2;
    if (f(WordValue(mid)) >= target) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

// How many of the ascending `cuts` u has reached: the slot a draw lands in.
// Every compare is made, without a branch: the slot is a coin's toss, which
// a loop that stops at the first cut not reached would mispredict.
template <std::size_t N>
int CountReached(uint64_t u, const std::array<uint64_t, N>& cuts) {
  // Spelled out, so that the compares are independent and their sum a tree.
  return [&]<std::size_t... kI>(std::index_sequence<kI...>) {
    return ((u >= cuts[kI] ? 1 : 0) + ...);
  }
  (std::make_index_sequence<N>{});
}

// The cut-off words of the decisions that do not depend on the premises.
struct FixedCutoffs {
  std::array<uint64_t, 6> slot7;          // non-確変 slot over 7
  std::array<uint64_t, 5> slot6;          // 確変 slot over 6
  std::array<uint64_t, 12> slot13;        // any symbol over 13
  uint64_t slides;                        // a jackpot slides from here on (s != 0 of 100)
  uint64_t slow_stop;                     // a miss stops slowly from here on (s != 0 of 5)
  uint64_t reach_after_slow;              // below: d <= 1 of 195
  uint64_t reach_after_slide;             // below: d == 0 of 3
  std::array<uint64_t, 8> jackpot_reach;  // kind = 1 + count reached
  std::array<uint64_t, 7> miss_reach;
};
const FixedCutoffs& Fixed();

// The cut-off words of a premise set, with a copy of the fixed ones so that
// a draw reads one structure.
struct PremiseCutoffs {
  FixedCutoffs fixed;
  // A jackpot is a word in [lo, hi).
  uint64_t normal_lo = 0, normal_hi = 0;
  uint64_t kakuhen_lo = 0, kakuhen_hi = 0;
  uint64_t non_kakuhen_rate = 0;  // from here on c >= 1000: a non-確変 symbol
};
PremiseCutoffs CutoffsFor(const Zentei& z);

}  // namespace pokomaru
