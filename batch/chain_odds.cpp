#include "batch/chain_odds.h"

#include <algorithm>
#include <cmath>

#include "engine/symbols.h"

namespace pokomaru::batch {
namespace {

// A normal-mode spin hits when Int(R × kakuritu × 10 + 1) is at most 10.
double NormalHitChance(const Zentei& z) {
  return std::min(1.0, 1.0 / z.kakuritu);
}

double KakuhenChance(const Zentei& z) {
  if (z.kakuhenritu == 2.17f) return 6.0 / 13.0;
  return std::min(1.0, 1.0 / z.kakuhenritu);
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

ChainOdds ChainOddsOf(MachineType genkinki, const Zentei& z) {
  const MachineRules& rules = RulesOf(genkinki);
  ChainOdds odds;
  odds.hit_chance = NormalHitChance(z);
  odds.kakuhen_chance = KakuhenChance(z);
  odds.run_jackpot_chance = RunJackpotChance(rules, odds.hit_chance);
  odds.free_below = z.limiter - 1;
  odds.ends_by_spins = rules.ends_by_spins();
  return odds;
}

double ChainOdds::Remainder(double in_chain, double spins_left) const {
  // The run in force brings the next jackpot within its spins left.
  const double next = ends_by_spins ? 1 - std::pow(1 - hit_chance, spins_left) : 1.0;
  // Jackpot in_chain + 1 + k continues the chain freely while in_chain + k
  // stays below free_below, each time with chance r.
  const double margin = static_cast<double>(free_below) - in_chain;
  const double free_draws = margin > 0 ? std::ceil(margin) : 0;
  const double r = kakuhen_chance * run_jackpot_chance;
  const double further = r == 1 ? free_draws + 1 : (1 - std::pow(r, free_draws + 1)) / (1 - r);
  return next * further;
}

}  // namespace pokomaru::batch
