#include "analysis/border_theory.h"

#include <cmath>

#include "batch/chain_odds.h"
#include "engine/numbers.h"

namespace pokomaru::analysis {
namespace {

// The longest chain: the draw is free while the jackpots already in the chain
// stay below limiter − 1 (as a float), and forced non-確変 from there on.
double LongestChain(const Zentei& z) {
  const float b = z.limiter - 1;
  return (b <= 0 ? 0.0 : std::ceil(static_cast<double>(b))) + 1;
}

}  // namespace

BorderTheory ClosedForm(MachineType genkinki, const Zentei& z) {
  BorderTheory t;
  const batch::ChainOdds odds = batch::ChainOddsOf(genkinki, z);
  t.spins_per_first_hit = 1.0 / odds.hit_chance;
  t.kakuhen_chance = odds.kakuhen_chance;
  t.run_jackpot_chance = odds.run_jackpot_chance;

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
