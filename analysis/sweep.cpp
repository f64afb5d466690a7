/*
 * Finds where a curve sampled at ascending x crosses zero, and how far that crossing can move
 * within the points' intervals. The estimate is the first linear root between neighbours. The
 * interval is the x range where the linear joins of lo and hi enclose zero, built segment by
 * segment with NonPositive, which gives the part of a segment where a line is at most zero.
 */
#include "analysis/sweep.h"

#include <algorithm>
#include <stdexcept>

namespace pokomaru::analysis {
namespace {

// The t in [0, 1] where a + t·(b − a) <= 0, as an interval; empty when none.
struct Span {
  // from > to marks an empty span, and this is the default.
  double from = 1, to = 0;
  bool empty() const { return from > to; }
};
Span NonPositive(double a, double b) {
  if (a <= 0 && b <= 0) return {0, 1};
  if (a > 0 && b > 0) return {};
  // Example: a = 2, b = −2 gives t = 0.5, and since a > 0 the span is [0.5, 1].
  const double t = a / (a - b);
  return a <= 0 ? Span{0, t} : Span{t, 1};
}

}  // namespace

ZeroCrossing FindZeroCrossing(const std::vector<double>& x, const std::vector<batch::Interval>& y) {
  if (x.size() != y.size()) throw std::invalid_argument("a value for every point");
  ZeroCrossing c;
  // Stops at the first segment that yields a crossing.
  for (std::size_t i = 0; i + 1 < x.size() && !c.value; ++i) {
    const double a = y[i].value;
    const double b = y[i + 1].value;
    if (a == 0) {
      c.value = x[i];
    } else if ((a < 0) != (b < 0) || b == 0) {
      // Example: x from 10 to 20 with a = −3, b = 1 gives 10 + 10 × 0.75 = 17.5.
      c.value = x[i] + (x[i + 1] - x[i]) * a / (a - b);
    }
  }
  // A single point has no segment, so an exact zero there is taken on its own.
  if (x.size() == 1 && y[0].value == 0) c.value = x[0];

  // The set where lo <= 0 <= hi, segment by segment.
  std::optional<double> from;
  std::optional<double> to;
  for (std::size_t i = 0; i + 1 < x.size(); ++i) {
    const Span lo = NonPositive(y[i].lo, y[i + 1].lo);
    // hi ≥ 0 is the same as −hi ≤ 0, so the negated bounds reuse NonPositive.
    const Span hi = NonPositive(-y[i].hi, -y[i + 1].hi);
    const Span both{std::max(lo.from, hi.from), std::min(lo.to, hi.to)};
    if (both.empty()) continue;
    const double a = x[i] + (x[i + 1] - x[i]) * both.from;
    const double b = x[i] + (x[i + 1] - x[i]) * both.to;
    if (!from || a < *from) from = a;
    if (!to || b > *to) to = b;
  }
  // A bound reaching the range's end is left out, because the true bound may lie beyond it.
  if (from && *from > x.front()) c.lo = from;
  if (to && *to < x.back()) c.hi = to;
  return c;
}

}  // namespace pokomaru::analysis
