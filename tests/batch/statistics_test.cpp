/*
 * Tests SpreadOf's mean, deviation, interval and percentiles, and how it handles a single value
 * and values that are not finite. It also checks the order SpreadOfInPlace leaves, StudentT975's
 * quantiles, and HistogramOf's bins.
 */
#include "batch/statistics.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace pokomaru::batch {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The mean is 3, the sample variance 10/4 = 2.5 and se √(2.5/5). The expected percentiles lie at
// ranks 0.2, 1, 2, 3 and 3.8 of the sorted values 1 to 5, interpolated between neighbours.
TEST(Spread, MeanDeviationErrorIntervalAndInterpolatedPercentiles) {
  const std::vector<double> values = {5, 1, 4, 2, 3};
  const Spread s = SpreadOf(values);
  EXPECT_DOUBLE_EQ(s.mean, 3);
  EXPECT_DOUBLE_EQ(s.sd, std::sqrt(2.5));
  EXPECT_DOUBLE_EQ(s.se, std::sqrt(2.5 / 5));
  // t(0.975, 4) = 2.7764
  EXPECT_NEAR(s.ci95_low, 3 - 2.7764 * std::sqrt(0.5), 1e-4);
  EXPECT_NEAR(s.ci95_high, 3 + 2.7764 * std::sqrt(0.5), 1e-4);
  const std::array<double, 5> expected = {1.2, 2, 3, 4, 4.8};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(s.percentiles[i], expected[i], 1e-12) << "p" << kPercentiles[i];
  }
}

// One value leaves n − 1 = 0, so the deviation and everything built on it are NaN.
TEST(Spread, OnePlayerIsEveryPercentileAndHasNoInterval) {
  const std::vector<double> one = {-7300};
  const Spread s = SpreadOf(one);
  EXPECT_TRUE(std::isnan(s.sd));
  EXPECT_TRUE(std::isnan(s.se));
  EXPECT_TRUE(std::isnan(s.ci95_low));
  for (double p : s.percentiles) EXPECT_EQ(p, -7300);
}

// The NaN carries into the mean, yet the sort must still order the ones so that this percentile
// reads 1.
TEST(Spread, ValuesThatAreNotNumbersDoNotBreakTheSort) {
  std::vector<double> values(50, 1.0);
  values[7] = kNaN;
  values[30] = -kInf;
  const Spread s = SpreadOf(values);
  EXPECT_TRUE(std::isnan(s.mean));
  EXPECT_EQ(s.percentiles[2], 1.0);
}

// Bit patterns are compared, so the order of −0.0 before 0.0 and the sign of each NaN are checked
// too. The expected list runs from negative NaN up to positive NaN.
TEST(Spread, LeavesTheValuesInTheTotalOrderOfDoubles) {
  // The order statistics of the border are read off the values it leaves.
  const std::vector<double> ordered = {-kNaN,  -kInf, -1e300, -1,   -0.0, 0.0,
                                       5e-324, 1,     1e300,  kInf, kNaN};
  std::vector<double> values = {1, kNaN, -0.0, 1e300, -kInf, 0.0, -1, 5e-324, kInf, -kNaN, -1e300};
  SpreadOfInPlace(values);
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    EXPECT_EQ(std::bit_cast<uint64_t>(values[i]), std::bit_cast<uint64_t>(ordered[i])) << i;
  }
}

// Two-sided 95 % quantiles of Student's t, checked to four places; they approach 1.96 as df grows
// large.
TEST(StudentT, KnownQuantiles) {
  struct Case {
    uint64_t df;
    double t;
  };
  for (const Case c :
       {Case{1, 12.7062}, Case{2, 4.3027}, Case{10, 2.2281}, Case{30, 2.0423}, Case{31, 2.0395},
        Case{40, 2.0211}, Case{60, 2.0003}, Case{120, 1.9799}, Case{1000000, 1.9600}}) {
    EXPECT_NEAR(StudentT975(c.df), c.t, 1e-4) << c.df;
  }
}

// The span −250 to 1000 comes out in bins 200 wide starting at −400, which is −250 rounded down to
// a multiple of 200. The top value, 1000, lands in the last bin together with 990.
TEST(Histogram, NiceBinsHoldEveryValueOnce) {
  const std::vector<double> values = {-250, -10, 0, 990, 1000};
  const Histogram h = HistogramOf(values, 10);
  EXPECT_EQ(h.width, 200);
  EXPECT_EQ(h.low, -400);
  EXPECT_EQ(h.counts, (std::vector<uint64_t>{1, 1, 1, 0, 0, 0, 2}));

  // Equal values give a single bin.
  const std::vector<double> same = {500, 500};
  EXPECT_EQ(HistogramOf(same, 10).counts, std::vector<uint64_t>{2});
}

TEST(Histogram, ValuesThatAreNotFiniteAreCountedApart) {
  const std::vector<double> values = {kNaN, 100, kInf, 300, -kInf};
  const Histogram h = HistogramOf(values, 10);
  EXPECT_EQ(h.not_finite, 3u);
  EXPECT_EQ(std::accumulate(h.counts.begin(), h.counts.end(), uint64_t{0}), 2u);

  const std::vector<double> none = {kNaN, kInf};
  EXPECT_TRUE(HistogramOf(none, 10).counts.empty());
  // A span too wide for a double still bins every value, in a bounded number of bins.
  const std::vector<double> extreme = {-1.7e308, 0, 1.7e308};
  const Histogram wide = HistogramOf(extreme, 10);
  EXPECT_LE(wide.counts.size(), 11u);
  EXPECT_EQ(std::accumulate(wide.counts.begin(), wide.counts.end(), uint64_t{0}), 3u);
}
}  // namespace
}  // namespace pokomaru::batch
