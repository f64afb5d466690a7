/*
 * Computes, for each day, how players' cumulative balances spread: five linearly interpolated
 * quantiles and the mean. BalanceBands gathers day d's value from every player into one column,
 * sorts it and reads Quantile off it, and Quantile requires its input sorted ascending.
 */
#include "analysis/balance_bands.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pokomaru::analysis {

double Quantile(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) throw std::invalid_argument("a quantile of nothing");
  // h is the fractional rank: with 5 values and q = 0.3, h = 1.2, so the result is sorted[1] + 0.2
  // × (sorted[2] − sorted[1]).
  const double h = q * static_cast<double>(sorted.size() - 1);
  const auto i = static_cast<std::size_t>(std::floor(h));
  // At q = 1, i is the last index and has no neighbour, so the last value is returned as is.
  if (i + 1 >= sorted.size()) return sorted.back();
  return sorted[i] + (h - static_cast<double>(i)) * (sorted[i + 1] - sorted[i]);
}

std::vector<Band> BalanceBands(const std::vector<std::vector<double>>& cumulative) {
  if (cumulative.empty()) return {};
  // The first player's length sets the day count that every other player is checked against.
  const std::size_t days = cumulative.front().size();
  std::vector<Band> bands(days);
  std::vector<double> column(cumulative.size());
  for (std::size_t d = 0; d < days; ++d) {
    double sum = 0;
    for (std::size_t p = 0; p < cumulative.size(); ++p) {
      if (cumulative[p].size() != days) throw std::invalid_argument("players of unequal length");
      column[p] = cumulative[p][d];
      sum += column[p];
    }
    std::sort(column.begin(), column.end());
    bands[d] = {Quantile(column, 0.05), Quantile(column, 0.25),
                Quantile(column, 0.5),  Quantile(column, 0.75),
                Quantile(column, 0.95), sum / static_cast<double>(column.size())};
  }
  return bands;
}

}  // namespace pokomaru::analysis
