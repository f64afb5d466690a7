/*
 * Parses sweep axes from option text, either as A:B:STEP ranges or as comma lists, and caps each
 * axis and the whole grid at kMaxSweepPoints. Parse failures throw std::invalid_argument with a
 * message that names the bad part. GridTooLarge returns its message as a string instead.
 * ParseShare reads a share from 0 to 1, and PremiseText turns a swept value back into premise
 * text.
 */
#include "cli/sweep_axes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace pokomaru::cli {
namespace {

// A double copy of the limit, compared against counts that are computed as doubles.
constexpr double kMaxPoints = kMaxSweepPoints;

double Number(std::string_view text, std::string_view what) {
  double x = 0;
  // from_chars skips no blanks and takes no leading '+'. The end check rejects trailing text such
  // as "3x", and isfinite rejects "inf" and "nan", which from_chars accepts.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), x);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(x)) {
    throw std::invalid_argument(std::string(what) + ": '" + std::string(text) +
                                "' is not a number");
  }
  return x;
}

// Empty parts are kept, so "1,,2" gives three parts and Number rejects the empty one. Text without
// the separator gives one part.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto at = text.find(sep);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

}  // namespace

std::vector<double> ParseSteps(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, ':');
  if (parts.size() != 3) {
    throw std::invalid_argument("'" + std::string(text) + "' is not A:B:STEP");
  }
  const double a = Number(parts[0], "A");
  const double b = Number(parts[1], "B");
  const double step = Number(parts[2], "STEP");
  // A zero or negative step would never reach B.
  if (!(step > 0)) throw std::invalid_argument("STEP must be above 0");
  if (b < a) throw std::invalid_argument("B must not be below A");
  // For 0:1:0.1, (1 − 0) / 0.1 may come out just under 10; the 1e-6 lifts it so floor gives 10,
  // which makes 11 points.
  const double count = std::floor((b - a) / step + 1e-6) + 1;
  if (count > kMaxPoints) {
    throw std::invalid_argument("'" + std::string(text) + "' makes more than 10000 points");
  }
  std::vector<double> values;
  // Each value is computed as A + i × STEP rather than by repeated addition, so rounding errors do
  // not build up along the axis.
  for (double i = 0; i < count; ++i) values.push_back(a + i * step);
  return values;
}

std::vector<double> ParseList(std::string_view text) {
  // Counted before anything is kept, so that a huge list costs no memory.
  if (static_cast<double>(std::count(text.begin(), text.end(), ',')) >= kMaxPoints) {
    throw std::invalid_argument("more than 10000 values");
  }
  std::vector<double> values;
  for (std::string_view part : Split(text, ',')) values.push_back(Number(part, "value"));
  if (values.size() > kMaxPoints) throw std::invalid_argument("more than 10000 values");
  return values;
}

std::vector<double> ParseAxis(std::string_view text) {
  // "1:2:0.5" is a range and "1,2" is a list; a lone "3" is a one-value list.
  return text.find(':') == std::string_view::npos ? ParseList(text) : ParseSteps(text);
}

double ParseShare(std::string_view text) {
  double x = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), x);
  // Written as negated comparisons so that "nan", which parses, fails both checks.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !(x >= 0) ||
      !(x <= 1)) {
    throw std::invalid_argument("'" + std::string(text) + "' is not a share from 0 to 1");
  }
  return x == 0 ? 0.0 : x;  // no "-0" in the run's record
}

std::string GridTooLarge(std::span<const SweepAxis> axes) {
  std::string names;
  uint64_t points = 1;
  bool over = false;
  for (const SweepAxis& axis : axes) {
    // Axes with no values are neither named nor counted.
    if (axis.values == 0) continue;
    names += (names.empty() ? "" : " x ") + std::string(axis.option) + " (" +
             std::to_string(axis.values) + (axis.values == 1 ? " value)" : " values)");
    // Each factor is checked before it multiplies, so the product never wraps.
    over = over || axis.values > kMaxSweepPoints || points * axis.values > kMaxSweepPoints;
    // Names are still added after the grid is over the limit, so the message lists every swept
    // axis. For example, 101 × 100 = 10100 fails.
    if (!over) points *= axis.values;
  }
  if (!over) return {};
  return "sweep: " + names + " make more than " + std::to_string(kMaxSweepPoints) + " points";
}

std::string PremiseText(double value) {
  // Ten significant digits drop the binary residue of A + i × STEP.
  char text[32];
  // For example, 0.1 × 3 is 0.30000000000000004 as a double and is written as 0.3.
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

}  // namespace pokomaru::cli
