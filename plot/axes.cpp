/*
 * Picks round tick steps for an axis and formats tick figures as the axis labels show them.
 */
#include "plot/axes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pokomaru::plot {

Ticks NiceTicks(Range data, int target, bool extend) {
  // A range whose hi is not above lo is widened around lo: 0..0 becomes -1..1, and 200..200
  // becomes 180..220.
  if (!(data.hi > data.lo)) {
    const double pad = data.lo == 0 ? 1 : std::abs(data.lo) * 0.1;
    data = {data.lo - pad, data.hi + pad};
  }
  const double rough = (data.hi - data.lo) / std::max(target, 1);
  // E.g. 0..1000 with 6 ticks gives rough 166.7 and power 100; of 100, 200, 500 and 1000, 200 lies
  // nearest on a log scale.
  const double power = std::pow(10, std::floor(std::log10(rough)));
  // The nice step nearest the rough one, on a log scale.
  double step = power;
  for (double m : {2.0, 5.0, 10.0}) {
    if (std::abs(std::log(m * power / rough)) < std::abs(std::log(step / rough))) step = m * power;
  }
  Ticks t;
  t.step = step;
  // The 1e-9 nudges keep a bound that lies on a step from being pushed a step out or in by
  // rounding error.
  const double first =
      extend ? std::floor(data.lo / step + 1e-9) : std::ceil(data.lo / step - 1e-9);
  const double last = extend ? std::ceil(data.hi / step - 1e-9) : std::floor(data.hi / step + 1e-9);
  t.range = extend ? Range{first * step, last * step} : data;
  for (double k = first; k <= last + 0.5; k += 1) t.values.push_back(k * step);
  return t;
}

std::string TickText(double value, double step) {
  int decimals = 0;
  // The fewest decimals, up to six, that make the step a whole number: step 0.25 gives 2, step 200
  // gives 0.
  while (decimals < 6 && std::abs(step * std::pow(10, decimals) -
                                  std::round(step * std::pow(10, decimals))) > 1e-9) {
    ++decimals;
  }
  // A tick within rounding error of zero prints as 0, with no stray minus sign.
  if (std::abs(value) < step * 1e-9) value = 0;
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.*f", decimals, std::abs(value));
  std::string whole(digits);
  std::string fraction;
  if (const auto dot = whole.find('.'); dot != std::string::npos) {
    fraction = whole.substr(dot);
    whole.resize(dot);
  }
  std::string grouped;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  return (value < 0 ? "\u2212" : "") + grouped + fraction;
}

}  // namespace pokomaru::plot
