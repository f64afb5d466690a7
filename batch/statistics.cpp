#include "batch/statistics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace pokomaru::batch {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// t(0.975, df) for df 1..30, to four decimals.
constexpr std::array<double, 30> kSmallT = {
    12.7062, 4.3027, 3.1824, 2.7764, 2.5706, 2.4469, 2.3646, 2.3060, 2.2622, 2.2281,
    2.2010,  2.1788, 2.1604, 2.1448, 2.1314, 2.1199, 2.1098, 2.1009, 2.0930, 2.0860,
    2.0796,  2.0739, 2.0687, 2.0639, 2.0595, 2.0555, 2.0518, 2.0484, 2.0452, 2.0423,
};

// The bits of a double as a signed integer, with the bits below the sign
// flipped where it is negative: integers in the total order of the doubles,
// NaNs at either end. The flip undoes itself.
int64_t TotalOrderKey(int64_t bits) {
  return bits ^ static_cast<int64_t>(static_cast<uint64_t>(bits >> 63) >> 1);
}

// Sorts in the total order, so that a value that is not a number cannot
// break the sort. Each value's bits are turned into their key in place and
// compared as integers, then turned back: a quarter less time than comparing by
// std::strong_order, with no second array (the border sorts every day's
// balance). Copies keep a double's bits, so the keys come through the sort.
void SortTotally(std::span<double> values) {
  const auto flip = [](double& v) {
    v = std::bit_cast<double>(TotalOrderKey(std::bit_cast<int64_t>(v)));
  };
  std::ranges::for_each(values, flip);
  std::ranges::sort(values, [](double a, double b) {
    return std::bit_cast<int64_t>(a) < std::bit_cast<int64_t>(b);
  });
  std::ranges::for_each(values, flip);
}

}  // namespace

double StudentT975(uint64_t df) {
  if (df == 0) return std::numeric_limits<double>::quiet_NaN();
  if (df <= kSmallT.size()) return kSmallT[df - 1];
  // Cornish-Fisher expansion around the normal quantile; beyond 30 degrees
  // of freedom it is good to better than 1e-5.
  const double z = kNormal975;
  const double z3 = z * z * z;
  const double z5 = z3 * z * z;
  const double z7 = z5 * z * z;
  const double z9 = z7 * z * z;
  const double g1 = (z3 + z) / 4;
  const double g2 = (5 * z5 + 16 * z3 + 3 * z) / 96;
  const double g3 = (3 * z7 + 19 * z5 + 17 * z3 - 15 * z) / 384;
  const double g4 = (79 * z9 + 776 * z7 + 1482 * z5 - 1920 * z3 - 945 * z) / 92160;
  const auto v = static_cast<double>(df);
  return z + g1 / v + g2 / (v * v) + g3 / (v * v * v) + g4 / (v * v * v * v);
}

Spread SpreadOf(std::span<const double> values) {
  std::vector<double> copy(values.begin(), values.end());
  return SpreadOfInPlace(copy);
}

Spread SpreadOfInPlace(std::span<double> values) {
  Spread s;
  if (values.empty()) return s;
  const auto n = static_cast<double>(values.size());
  double sum = 0;
  for (double v : values) sum += v;
  s.mean = sum / n;
  if (values.size() > 1) {
    double squares = 0;
    for (double v : values) squares += (v - s.mean) * (v - s.mean);
    s.sd = std::sqrt(squares / (n - 1));
    s.se = s.sd / std::sqrt(n);
    const double half = StudentT975(values.size() - 1) * s.se;
    s.ci95_low = s.mean - half;
    s.ci95_high = s.mean + half;
  } else {
    s.sd = s.se = s.ci95_low = s.ci95_high = std::numeric_limits<double>::quiet_NaN();
  }
  SortTotally(values);
  for (std::size_t i = 0; i < kPercentiles.size(); ++i) {
    // The rank p/100 * (n - 1) split in whole numbers, so that no rounding
    // of p/100 moves it.
    const std::size_t scaled = static_cast<std::size_t>(kPercentiles[i]) * (values.size() - 1);
    const std::size_t below = scaled / 100;
    const std::size_t above = std::min(below + 1, values.size() - 1);
    const double part = static_cast<double>(scaled % 100) / 100;
    s.percentiles[i] =
        part == 0 ? values[below] : values[below] + (values[above] - values[below]) * part;
  }
  return s;
}

Histogram HistogramOf(std::span<const double> values, std::size_t max_bins) {
  Histogram h;
  double lo = std::numeric_limits<double>::infinity();
  double hi = -lo;
  for (double v : values) {
    if (!std::isfinite(v)) {
      ++h.not_finite;
      continue;
    }
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  if (lo > hi || max_bins == 0) return h;
  const double span = hi - lo;
  h.width = 1;
  if (span > 0 && std::isfinite(span)) {
    const double raw = span / static_cast<double>(max_bins);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double step : {1.0, 2.0, 5.0, 10.0}) {
      h.width = step * power;
      if (h.width >= raw) break;
    }
  } else if (!std::isfinite(span)) {
    h.width = hi / static_cast<double>(max_bins) - lo / static_cast<double>(max_bins);
  }
  h.low = std::floor(lo / h.width) * h.width;
  // Bounded by max_bins + 1 for any finite span; the clamp keeps a rounding
  // slip from ever asking for more.
  const double raw_bins = std::floor((hi - h.low) / h.width) + 1;
  auto bins = static_cast<std::size_t>(
      std::isfinite(raw_bins) ? std::clamp(raw_bins, 1.0, static_cast<double>(max_bins) + 1)
                              : static_cast<double>(max_bins));
  // The top bound itself belongs to the last bin rather than one of its own.
  if (bins > 1 && h.low + static_cast<double>(bins - 1) * h.width == hi && span > 0) --bins;
  h.counts.assign(bins, 0);
  for (double v : values) {
    if (!std::isfinite(v)) continue;
    const double at = std::floor((v - h.low) / h.width);
    const std::size_t bin =
        std::isfinite(at) && at > 0 ? static_cast<std::size_t>(std::min(at, double(bins - 1))) : 0;
    ++h.counts[bin];
  }
  return h;
}

void RatioSums::Add(double x, double y) {
  sx += x;
  sy += y;
  sxx += x * x;
  syy += y * y;
  sxy += x * y;
}

void RatioSums::Merge(const RatioSums& o) {
  sx += o.sx;
  sy += o.sy;
  sxx += o.sxx;
  syy += o.syy;
  sxy += o.sxy;
}

Interval RatioInterval(double n, const RatioSums& s) {
  if (n < 1 || s.sx == 0) return {kNaN, kNaN, kNaN};
  const double r = s.sy / s.sx;
  if (n < 2) return {r, kNaN, kNaN};
  // Var of the residuals y − r·x, expanded so that the sums suffice.
  const double residual = std::max(0.0, s.syy - 2 * r * s.sxy + r * r * s.sxx);
  const double mean_x = s.sx / n;
  const double se = std::sqrt(residual / (n * (n - 1))) / std::abs(mean_x);
  return {r, r - kNormal975 * se, r + kNormal975 * se};
}

Interval ShareInterval(double n, double k) {
  if (n < 1) return {kNaN, kNaN, kNaN};
  const double p = k / n;
  const double z2 = kNormal975 * kNormal975;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = kNormal975 / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
  return {p, centre - half, centre + half};
}

}  // namespace pokomaru::batch
