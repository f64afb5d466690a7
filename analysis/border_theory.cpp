#include "analysis/border_theory.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "engine/symbols.h"

namespace pokomaru::analysis {
namespace {

// A normal-mode spin hits when Int(R × kakuritu × 10 + 1) is at most 10.
double NormalHitChance(const Zentei& z) {
  return std::min(1.0, 1.0 / z.kakuritu);
}

double KakuhenChance(const Zentei& z) {
  if (z.kakuhenritu == 2.17f) return 6.0 / 13.0;
  return std::min(1.0, 1.0 / z.kakuhenritu);
}

// The longest chain: the draw is free while the jackpots already in the chain
// stay below limiter − 1 (as a float), and forced non-確変 from there on.
double LongestChain(const Zentei& z) {
  const float b = z.limiter - 1;
  return (b <= 0 ? 0.0 : std::ceil(static_cast<double>(b))) + 1;
}

// The chance that a run brings a jackpot. A run that only a jackpot ends
// always does; one that ends after a number of spins does within them, its
// length set by the run symbol, each of the run symbols equally likely.
double RunJackpotChance(const MachineRules& rules, double p) {
  if (!rules.ends_by_spins()) return 1.0;
  int symbols = 0;
  int long_ones = 0;
  for (int e = 0; e < kSymbolCount; ++e) {
    if (!IsKakuhenEgara(e)) continue;
    ++symbols;
    if (rules.JitanFor(e) == rules.long_jitan) ++long_ones;
  }
  const double long_share = static_cast<double>(long_ones) / symbols;
  const double miss = 1.0 - p;
  return (1 - long_share) * (1.0 - std::pow(miss, rules.jitan)) +
         long_share * (1.0 - std::pow(miss, rules.long_jitan));
}

}  // namespace

BorderTheory ClosedForm(MachineType genkinki, const Zentei& z) {
  BorderTheory t;
  const double p = NormalHitChance(z);
  t.spins_per_first_hit = 1.0 / p;
  t.kakuhen_chance = KakuhenChance(z);
  t.run_jackpot_chance = RunJackpotChance(RulesOf(genkinki), p);

  // Jackpot j of a chain comes with chance r^(j-1), r the chance that a
  // jackpot continues the run and the run brings the next one.
  const double r = t.kakuhen_chance * t.run_jackpot_chance;
  const double longest = LongestChain(z);
  t.jackpots_per_first_hit = r == 1 ? longest : (1 - std::pow(r, longest)) / (1 - r);
  // Spins in 確変 or 時短 cost nothing, so the chain's payout is all gain.
  t.balls_per_first_hit = z.dedama * t.jackpots_per_first_hit;
  t.border_4yen = t.spins_per_first_hit / (t.balls_per_first_hit / 250);
  t.border_cash = t.border_4yen * 4 / z.kankin;

  // The same expressions as the settlement's, so the float rounding agrees.
  t.yen_per_spin = Int(1000 / z.kaiten + 0.5);
  t.balls_per_spin = Int(250 / z.kaiten + 0.5);
  t.spins_per_1000yen_cash = 1000 / t.yen_per_spin;
  t.spins_per_1000yen_balls = 250 / t.balls_per_spin;
  return t;
}

double MixedBorder(const BorderTheory& t, float kankin, double cash_share) {
  return t.border_4yen * (cash_share * 4 / kankin + 1 - cash_share);
}

}  // namespace pokomaru::analysis
