#pragma once

#include <vector>

namespace pokomaru::analysis {

// How the players' cumulative balances spread at the end of one day.
struct Band {
  double p5 = 0, p25 = 0, median = 0, p75 = 0, p95 = 0, mean = 0;
};

// One band a day, from each player's cumulative balance by day (all players
// the same number of days). Quantiles interpolate linearly between order
// statistics, the common default of statistics packages.
std::vector<Band> BalanceBands(const std::vector<std::vector<double>>& cumulative);

// The q-quantile, 0 <= q <= 1, of values already sorted ascending.
double Quantile(const std::vector<double>& sorted, double q);

}  // namespace pokomaru::analysis
