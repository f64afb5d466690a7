#include "batch/day_sums.h"

namespace pokomaru::batch {

void DaySums::Add(const DayRecord& d) {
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
}

namespace {

// Every double of the sums, in the order they travel.
template <typename Sums, typename Visit>
void ForEachDouble(Sums& s, Visit visit) {
  static_assert(sizeof(DaySums) == DaySums::kDoubles * sizeof(double), "a new sum must travel");
  visit(s.days);
  visit(s.ahead);
  for (auto* r : {&s.per_day, &s.per_spin, &s.per_hour, &s.jackpots, &s.spins_per_hit,
                  &s.spins_per_jackpot, &s.cash_share}) {
    for (auto* x : {&r->sx, &r->sy, &r->sxx, &r->syy, &r->sxy}) visit(*x);
  }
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
  return e;
}

}  // namespace pokomaru::batch
