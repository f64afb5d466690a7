#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pokomaru::plot {

struct Range {
  double lo = 0, hi = 1;
};

// Round steps of 1, 2 or 5 times a power of ten, about `target` of them, over
// [lo, hi]. With `extend` the ends move outward to the nearest step; without,
// the range stays the data's and the ticks are the steps inside it.
struct Ticks {
  Range range;
  double step = 1;
  std::vector<double> values;
};
Ticks NiceTicks(Range data, int target, bool extend = true);

// A figure as the axes label it: whole numbers with thousands separators,
// a minus sign for the negative, decimals only where the step needs them.
std::string TickText(double value, double step);

struct Rect {
  double left = 0, top = 0, width = 0, height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
};

// Data coordinates to pixels within the plot area.
class Axes {
 public:
  Axes(Ticks x, Ticks y, Rect area) : x_(std::move(x)), y_(std::move(y)), area_(area) {}
  double X(double x) const {
    return area_.left + (x - x_.range.lo) / (x_.range.hi - x_.range.lo) * area_.width;
  }
  double Y(double y) const {
    return area_.bottom() - (y - y_.range.lo) / (y_.range.hi - y_.range.lo) * area_.height;
  }
  const Ticks& x() const { return x_; }
  const Ticks& y() const { return y_; }
  const Rect& area() const { return area_; }

 private:
  Ticks x_, y_;
  Rect area_;
};

}  // namespace pokomaru::plot
