#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pokomaru::cli {

inline constexpr std::array<int, 5> kPercentiles = {5, 25, 50, 75, 95};

// How one figure is spread over the players.
struct Spread {
  double mean = 0;
  double sd = 0;  // sample standard deviation; 0 for a single player
  std::array<double, kPercentiles.size()> percentiles{};
};

// Linear interpolation between the closest ranks; `values` in any order.
Spread SpreadOf(std::span<const double> values);

// Equal bins on "nice" bounds (1, 2 or 5 times a power of ten) covering all
// values; the last bin also holds its upper bound.
struct Histogram {
  double low = 0;
  double width = 0;
  std::vector<uint64_t> counts;
};
Histogram HistogramOf(std::span<const double> values, std::size_t max_bins);

}  // namespace pokomaru::cli
