#pragma once

#include <optional>
#include <vector>

#include "batch/statistics.h"

namespace pokomaru::analysis {

// Where a curve that is known at ascending x crosses zero.
struct ZeroCrossing {
  std::optional<double> value;  // the estimate, linear between the straddling points
  // The x at which zero lies inside the points' intervals, joined linearly:
  // the interval of the crossing. Missing where that set reaches the end of
  // the range, for the bound then lies beyond it.
  std::optional<double> lo;
  std::optional<double> hi;
};

ZeroCrossing FindZeroCrossing(const std::vector<double>& x, const std::vector<batch::Interval>& y);

}  // namespace pokomaru::analysis
