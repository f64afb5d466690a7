/*
 * Computes statistics over the players' values. SpreadOf gives the mean, the sample standard
 * deviation and the kPercentiles, taken from a sorted copy. HistogramOf counts values into equal
 * bins, with the width rounded up to 1, 2 or 5 times a power of ten.
 */
#include "cli/summary.h"

#include <algorithm>
#include <cmath>

namespace pokomaru::cli {

Spread SpreadOf(std::span<const double> values) {
  Spread s;
  // Empty input returns all zeros.
  if (values.empty()) return s;
  const auto n = static_cast<double>(values.size());
  double sum = 0;
  for (double v : values) sum += v;
  s.mean = sum / n;
  if (values.size() > 1) {
    double squares = 0;
    for (double v : values) squares += (v - s.mean) * (v - s.mean);
    s.sd = std::sqrt(squares / (n - 1));
  }
  std::vector<double> sorted(values.begin(), values.end());
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t i = 0; i < kPercentiles.size(); ++i) {
    // With 5 values, the 95th percentile has rank 3.8, so it is sorted[3] + 0.8 × (sorted[4] −
    // sorted[3]).
    const double rank = kPercentiles[i] / 100.0 * (n - 1);
    const auto below = static_cast<std::size_t>(rank);
    // Clamping keeps `above` in range when `below` is the last index, as with a single value.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double part = rank - static_cast<double>(below);
    s.percentiles[i] = sorted[below] + (sorted[above] - sorted[below]) * part;
  }
  return s;
}

Histogram HistogramOf(std::span<const double> values, std::size_t max_bins) {
  Histogram h;
  if (values.empty() || max_bins == 0) return h;
  const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
  const double span = *hi - *lo;
  // Equal values keep width 1, which gives one bin starting at floor(value).
  h.width = 1;
  if (span > 0) {
    const double raw = span / static_cast<double>(max_bins);
    // For a span of 730 and 10 bins, raw is 73 and power is 10; steps 10, 20 and 50 fall short, so
    // the width is 100.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double step : {1.0, 2.0, 5.0, 10.0}) {
      h.width = step * power;
      if (h.width >= raw) break;
    }
  }
  h.low = std::floor(*lo / h.width) * h.width;
  auto bins = static_cast<std::size_t>(std::floor((*hi - h.low) / h.width)) + 1;
  // The top bound itself belongs to the last bin rather than one of its own.
  if (bins > 1 && h.low + static_cast<double>(bins - 1) * h.width == *hi && span > 0) --bins;
  h.counts.assign(bins, 0);
  for (double v : values) {
    const auto bin = static_cast<std::size_t>(std::floor((v - h.low) / h.width));
    // The clamp puts the top value into the last bin after the decrement above.
    ++h.counts[std::min(bin, bins - 1)];
  }
  return h;
}

}  // namespace pokomaru::cli
