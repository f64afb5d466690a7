/*
 * Checks FindZeroCrossing on short curves. Each curve is given as x positions and y intervals, and
 * each case names the expected crossing and its bounds, any of which may be absent. One
 * parametrised test compares whether each value is present first, then the value.
 */
#include "analysis/sweep.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pokomaru::analysis {
namespace {

struct CrossingCase {
  const char* name;
  std::vector<double> x;
  std::vector<batch::Interval> y;
  std::optional<double> value, lo, hi;
};

// In the interpolated case the estimate is 10 + 10·100/400 = 12.5, taken on the middle values. The
// lower bound comes from the upper values (−50 to 350) and the upper bound from the lower values
// (−150 to 250). Where an edge curve never changes sign, that bound is absent.
const CrossingCase kCrossings[] = {
    {"Straddled",
     {20, 22, 24, 26},
     {{-3000, -4000, -2000}, {-1000, -2000, 0}, {1000, 0, 2000}, {3000, 2000, 4000}},
     23,
     22,
     24},
    {"Interpolated",
     {10, 20},
     {{-100, -150, -50}, {300, 250, 350}},
     12.5,
     10 + 10 * 50.0 / 400,
     10 + 10 * 150.0 / 400},
    {"ExactlyOnAPoint", {1, 2, 3}, {{-5, -6, -4}, {0, -1, 1}, {5, 4, 6}}, 2, 1 + 4.0 / 5, 2.2},
    {"IntervalBeyondTheRange",
     {1, 2, 3},
     {{-1, -5, 3}, {1, -3, 5}, {3, -1, 7}},
     1.5,
     std::nullopt,
     std::nullopt},
    {"NeverCrossed",
     {1, 2},
     {{-9, -10, -8}, {-7, -8, -6}},
     std::nullopt,
     std::nullopt,
     std::nullopt},
};

class ZeroCrossingTest : public testing::TestWithParam<CrossingCase> {};

TEST_P(ZeroCrossingTest, EstimateAndInterval) {
  const CrossingCase& c = GetParam();
  const ZeroCrossing z = FindZeroCrossing(c.x, c.y);
  // Presence is asserted before the value, so an absent optional is never dereferenced.
  ASSERT_EQ(z.value.has_value(), c.value.has_value());
  if (c.value) {
    EXPECT_DOUBLE_EQ(*z.value, *c.value);
  }
  ASSERT_EQ(z.lo.has_value(), c.lo.has_value());
  if (c.lo) {
    EXPECT_DOUBLE_EQ(*z.lo, *c.lo);
  }
  ASSERT_EQ(z.hi.has_value(), c.hi.has_value());
  if (c.hi) {
    EXPECT_DOUBLE_EQ(*z.hi, *c.hi);
  }
}

INSTANTIATE_TEST_SUITE_P(Curves, ZeroCrossingTest, testing::ValuesIn(kCrossings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pokomaru::analysis
