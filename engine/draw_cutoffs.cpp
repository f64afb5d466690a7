/*
 * Computes the cut-off word of each draw decision by bisecting on the same formulas the formula
 * draw uses. The premise-free ones are built once. The premise ones are built per Zentei, each set
 * carrying a copy of the fixed ones.
 */
#include "engine/draw_cutoffs.h"

#include "engine/draw_formulas.h"

namespace pokomaru {
namespace {

template <std::size_t N>
std::array<uint64_t, N> SlotCuts(int n) {
  std::array<uint64_t, N> cuts{};
  for (std::size_t j = 0; j < N; ++j) {
    // Cut j is the first word whose slot is j + 1 or more, so CountReached of a word gives its
    // slot; over 7, six cuts suffice.
    cuts[j] =
        FirstWordReaching([n](double r) { return draw::Slot(r, n); }, static_cast<double>(j + 1));
  }
  return cuts;
}

template <std::size_t N>
std::array<uint64_t, N> ReachCuts(const int (&bounds)[N + 1], int n) {
  std::array<uint64_t, N> cuts{};
  for (std::size_t k = 0; k < N; ++k) {
    // Cut k is where the draw passes kind k's upper bound: jackpot cut 0 is the first word with
    // Int(R × 345) ≥ 13.
    cuts[k] = FirstWordReaching([n](double r) { return draw::Slot(r, n); },
                                static_cast<double>(bounds[k] + 1));
  }
  return cuts;
}

FixedCutoffs MakeFixed() {
  const auto first = [](int n, double target) {
    return FirstWordReaching([n](double r) { return draw::Slot(r, n); }, target);
  };
  FixedCutoffs f{};
  f.slot7 = SlotCuts<6>(7);
  f.slot6 = SlotCuts<5>(6);
  f.slot13 = SlotCuts<12>(13);
  f.slides = first(100, 1);
  f.slow_stop = first(5, 1);
  f.reach_after_slow = first(195, 2);
  f.reach_after_slide = first(3, 1);
  f.jackpot_reach = ReachCuts<8>(draw::kJackpotReachBounds, 345);
  f.miss_reach = ReachCuts<7>(draw::kMissReachBounds, 8931);
  return f;
}

}  // namespace

const FixedCutoffs& Fixed() {
  // Built on the first call and shared after; C++ runs this initialisation once.
  static const FixedCutoffs fixed = MakeFixed();
  return fixed;
}

PremiseCutoffs CutoffsFor(const Zentei& z) {
  const float k = z.kakuritu;
  const auto normal = [k](double r) { return draw::NormalAtari(r, k); };
  const auto kakuhen = [k](double r) { return draw::KakuhenAtari(r, k); };
  const float rate = z.kakuhenritu;
  PremiseCutoffs c;
  c.fixed = Fixed();
  c.normal_lo = FirstWordReaching(normal, 1);
  c.normal_hi = FirstWordReaching(normal, 2);
  c.kakuhen_lo = FirstWordReaching(kakuhen, 1);
  c.kakuhen_hi = FirstWordReaching(kakuhen, 2);
  c.non_kakuhen_rate =
      FirstWordReaching([rate](double r) { return draw::KakuhenRate(r, rate); }, 1000);
  return c;
}

}  // namespace pokomaru
