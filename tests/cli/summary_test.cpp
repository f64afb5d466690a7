/*
 * Calls SpreadOf and HistogramOf from cli/summary.h directly on small inputs. It then checks that
 * the csv summary printed after a players run agrees with SpreadOf applied to the player rows
 * above it.
 */
#include "cli/summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "cli_test_support.h"

namespace pokomaru::cli {
namespace {

// For 1 to 5 the mean is 3 and the deviation divides by n − 1: 10 / 4 = 2.5. The percentiles
// interpolate between sorted values; the first expected value, 1.2, lies a fifth of the way from 1
// to 2.
TEST(Spread, MeanSampleDeviationAndInterpolatedPercentiles) {
  const std::vector<double> values = {5, 1, 4, 2, 3};
  const Spread s = SpreadOf(values);
  EXPECT_DOUBLE_EQ(s.mean, 3);
  EXPECT_DOUBLE_EQ(s.sd, std::sqrt(2.5));
  const std::array<double, 5> expected = {1.2, 2, 3, 4, 4.8};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(s.percentiles[i], expected[i], 1e-12) << "p" << kPercentiles[i];
  }
}

// With a single value the deviation is 0, not undefined, and every percentile is that value.
TEST(Spread, OnePlayerIsEveryPercentile) {
  const std::vector<double> one = {-7300};
  const Spread s = SpreadOf(one);
  EXPECT_EQ(s.sd, 0);
  for (double p : s.percentiles) EXPECT_EQ(p, -7300);
}

// Bins of 200 from −400 give seven bins up to 1000. −250, −10 and 0 fall one each into the first
// three, and both 990 and 1000 land in the last bin, so the top value adds no eighth bin. Two
// equal values make one bin.
TEST(Histogram, NiceBinsHoldEveryValueOnce) {
  const std::vector<double> values = {-250, -10, 0, 990, 1000};
  const Histogram h = HistogramOf(values, 10);
  EXPECT_EQ(h.width, 200);
  EXPECT_EQ(h.low, -400);
  EXPECT_EQ(h.counts, (std::vector<uint64_t>{1, 1, 1, 0, 0, 0, 2}));

  const std::vector<double> same = {500, 500};
  EXPECT_EQ(HistogramOf(same, 10).counts, std::vector<uint64_t>{2});
}

TEST(Summary, AgreesWithThePlayerLinesAboveIt) {
  const auto r =
      test::Pokosim({"--seed", "3", "--players", "11", "--days", "5", "--format", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = test::Lines(r.out);
  // The rows are the header, 11 players, a blank line, the statistics header, seven statistic rows
  // and the "ahead" row, 22 in all.
  ASSERT_EQ(lines.size(), 1 + 11 + 1 + 1 + 7 + 1u);
  EXPECT_EQ(lines[0], "player,seed,balance,hours,per_hour,first_hits,jackpots");
  std::vector<double> balances;
  std::vector<double> per_hour;
  for (std::size_t i = 1; i <= 11; ++i) {
    const auto cells = test::Split(lines[i], ',');
    balances.push_back(test::Number(cells[2]));
    per_hour.push_back(test::Number(cells[4]));
  }
  EXPECT_EQ(lines[12], "");
  EXPECT_EQ(lines[13], "statistic,balance,per_hour");
  const Spread b = SpreadOf(balances);
  const Spread h = SpreadOf(per_hour);
  // Summary cells are rounded to whole numbers, so the test rounds its own SpreadOf results with
  // lround before comparing.
  EXPECT_EQ(lines[14], "mean," + std::to_string(std::lround(b.mean)) + "," +
                           std::to_string(std::lround(h.mean)));
  EXPECT_EQ(lines[18], "p50," + std::to_string(std::lround(b.percentiles[2])) + "," +
                           std::to_string(std::lround(h.percentiles[2])));
  const auto ahead =
      std::count_if(balances.begin(), balances.end(), [](double x) { return x > 0; });
  char share[16];
  std::snprintf(share, sizeof share, "%.4f", static_cast<double>(ahead) / 11);
  // "ahead" is the share of players with a positive balance, to four decimals, with the per_hour
  // cell left empty.
  EXPECT_EQ(lines[21], std::string("ahead,") + share + ",");
}

}  // namespace
}  // namespace pokomaru::cli
