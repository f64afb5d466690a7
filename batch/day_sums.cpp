#include "batch/day_sums.h"

#include <algorithm>
#include <cmath>

namespace pokomaru::batch {

void DaySums::Add(const DayRecord& d, std::optional<double> cut_remainder) {
  days += 1;
  if (d.balance > 0) ahead += 1;
  per_day.Add(1, d.balance);
  per_spin.Add(d.spins, d.balance);
  // The exact clock, not the panel's tenths.
  per_hour.Add(d.end_time / 3600.0, d.balance);
  jackpots.Add(d.first_hits, d.jackpots);
  spins_per_hit.Add(d.first_hits, d.normal_spins);
  spins_per_jackpot.Add(d.jackpots, d.normal_spins);
  // Normal-mode misses are the only spins that cost anything.
  cash_share.Add(d.cash_spins + d.ball_spins, d.cash_spins);
  // A cut chain counts with what it would still have brought: dropping it
  // would drop the long chains most, and the cut ones alone understate it.
  const double lost = cut_remainder.value_or(0);
  chains_cut.Add(d.first_hits, cut_remainder ? 1 : 0);
  jackpots_lost.Add(d.first_hits, lost);
  jackpots_completed.Add(d.first_hits, d.jackpots + lost);
}

void DaySums::Merge(const DaySums& o) {
  days += o.days;
  ahead += o.ahead;
  per_day.Merge(o.per_day);
  per_spin.Merge(o.per_spin);
  per_hour.Merge(o.per_hour);
  jackpots.Merge(o.jackpots);
  spins_per_hit.Merge(o.spins_per_hit);
  spins_per_jackpot.Merge(o.spins_per_jackpot);
  cash_share.Merge(o.cash_share);
  chains_cut.Merge(o.chains_cut);
  jackpots_lost.Merge(o.jackpots_lost);
  jackpots_completed.Merge(o.jackpots_completed);
  balances.insert(balances.end(), o.balances.begin(), o.balances.end());
}

namespace {

// Every double of the sums, in the order they travel.
template <typename Sums, typename Visit>
void ForEachDouble(Sums& s, Visit visit) {
  static_assert(sizeof(DaySums) == DaySums::kDoubles * sizeof(double) + sizeof(std::vector<float>),
                "a new sum must travel");
  visit(s.days);
  visit(s.ahead);
  for (auto* r :
       {&s.per_day, &s.per_spin, &s.per_hour, &s.jackpots, &s.spins_per_hit, &s.spins_per_jackpot,
        &s.cash_share, &s.chains_cut, &s.jackpots_lost, &s.jackpots_completed}) {
    for (auto* x : {&r->sx, &r->sy, &r->sxx, &r->syy, &r->sxy}) visit(*x);
  }
}

// The order statistic of rank k (from 0), k clamped to the days.
double Ranked(const std::vector<double>& sorted, double k) {
  const double last = static_cast<double>(sorted.size() - 1);
  return sorted[static_cast<std::size_t>(std::clamp(k, 0.0, last))];
}

std::array<Interval, kPercentiles.size()> BalancePercentiles(const std::vector<float>& balances) {
  std::vector<double> sorted(balances.begin(), balances.end());
  // The same interpolation as the players' percentiles.
  const Spread spread = SpreadOfInPlace(sorted);
  const auto n = static_cast<double>(sorted.size());
  std::array<Interval, kPercentiles.size()> out;
  for (std::size_t i = 0; i < kPercentiles.size(); ++i) {
    // The count of days below the p-quantile is binomial (n, p): its 95 %
    // range of ranks bounds the quantile.
    const double p = kPercentiles[i] / 100.0;
    const double half = kNormal975 * std::sqrt(n * p * (1 - p));
    out[i] = {spread.percentiles[i], Ranked(sorted, std::floor(n * p - half) - 1),
              Ranked(sorted, std::ceil(n * p + half) - 1)};
  }
  return out;
}

}  // namespace

void DaySums::Pack(double* out) const {
  ForEachDouble(*this, [&out](double x) { *out++ = x; });
}

DaySums DaySums::Unpack(const double* in) {
  DaySums s;
  ForEachDouble(s, [&in](double& x) { x = *in++; });
  return s;
}

DayEstimates Estimate(const DaySums& s) {
  DayEstimates e;
  e.days = s.days;
  e.balance_per_spin = RatioInterval(s.days, s.per_spin);
  e.balance_per_day = RatioInterval(s.days, s.per_day);
  e.balance_per_hour = RatioInterval(s.days, s.per_hour);
  e.ahead_share = ShareInterval(s.days, s.ahead);
  e.cash_spin_share = RatioInterval(s.days, s.cash_share);
  e.jackpots_per_first_hit = RatioInterval(s.days, s.jackpots);
  e.spins_per_first_hit = RatioInterval(s.days, s.spins_per_hit);
  e.normal_spins_per_jackpot = RatioInterval(s.days, s.spins_per_jackpot);
  e.chains_cut_share = RatioInterval(s.days, s.chains_cut);
  e.jackpots_lost_per_first_hit = RatioInterval(s.days, s.jackpots_lost);
  e.jackpots_per_first_hit_completed = RatioInterval(s.days, s.jackpots_completed);
  if (!s.balances.empty() && static_cast<double>(s.balances.size()) == s.days) {
    e.balance_percentiles = BalancePercentiles(s.balances);
  }
  return e;
}

}  // namespace pokomaru::batch
