#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pokomaru::batch {

// The normal distribution's 97.5 % point, for every 95 % interval.
inline constexpr double kNormal975 = 1.959963984540054;

inline constexpr std::array<int, 5> kPercentiles = {5, 25, 50, 75, 95};

// How one figure is spread over the players.
struct Spread {
  double mean = 0;
  double sd = 0;  // sample standard deviation
  // Standard error of the mean and its two-sided 95 % confidence interval
  // from Student's t. None of the four is a number for a single player: one
  // value says nothing of the spread.
  double se = 0;
  double ci95_low = 0;
  double ci95_high = 0;
  std::array<double, kPercentiles.size()> percentiles{};
};

// Linear interpolation between the closest ranks; `values` in any order.
Spread SpreadOf(std::span<const double> values);
// The same, sorting `values` in place rather than a copy of them.
Spread SpreadOfInPlace(std::span<double> values);

// The 97.5 % quantile of Student's t with `df` degrees of freedom (df >= 1).
double StudentT975(uint64_t df);

// Equal bins on "nice" bounds (1, 2 or 5 times a power of ten) covering all
// finite values; the last bin also holds its upper bound. Values that are
// not finite are counted apart, never binned.
struct Histogram {
  double low = 0;
  double width = 0;
  std::vector<uint64_t> counts;
  uint64_t not_finite = 0;
};
Histogram HistogramOf(std::span<const double> values, std::size_t max_bins);

// An estimate with its 95 % confidence interval.
struct Interval {
  double value = 0;
  double lo = 0;
  double hi = 0;
};

// Sums over days of y and of x for a ratio Σy / Σx; with x = 1 a plain mean.
struct RatioSums {
  double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  void Add(double x, double y);
  void Merge(const RatioSums& other);
};

// Σy / Σx over n days with the delta method's normal interval, which fits
// because the days are independent and each sum is over thousands of them.
Interval RatioInterval(double n, const RatioSums& sums);

// A share of successes with the Wilson score interval, which stays inside
// [0, 1] and holds up for shares near either end.
Interval ShareInterval(double n, double k);

}  // namespace pokomaru::batch
