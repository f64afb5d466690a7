#include "batch/points.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <stdexcept>
#include <utility>
#include <vector>

#include "batch/player.h"

namespace pokomaru::batch {
namespace {

// Every bit of the sums, and the balances kept.
std::pair<std::array<double, DaySums::kDoubles>, std::vector<float>> Bits(const DaySums& s) {
  std::array<double, DaySums::kDoubles> sums;
  s.Pack(sums.data());
  return {sums, s.balances};
}

TEST(PointsTest, SumsAreTheSameForAnyThreadCount) {
  PointsRun run;
  run.points = {DefaultZentei(kCrVersion), DefaultZentei(kCrVersion)};
  run.points[1].kaiten = 22;
  run.days = 600;  // three blocks, the last one short
  run.first_seed = 7;
  run.keep_balances = true;
  std::vector<DaySums> reference;
  for (unsigned threads : {1u, 3u, 8u}) {
    run.threads = threads;
    const std::vector<DaySums> sums = SimulatePoints(run);
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(sums[0].days, 600);
    if (reference.empty()) {
      reference = sums;
      continue;
    }
    for (std::size_t p = 0; p < sums.size(); ++p) {
      EXPECT_EQ(Bits(sums[p]), Bits(reference[p])) << threads << " threads";
    }
  }
  // The points share their days' seeds, so they differ only by their premises.
  EXPECT_NE(reference[0].per_day.sy, reference[1].per_day.sy);
}

TEST(PointsTest, ItemsPlayedInSharesMergeToTheSameSums) {
  // How a run spread over processes plays: each takes a contiguous share of
  // the items, and the merged sums must not tell.
  PointsRun run;
  run.points = {DefaultZentei(kCrVersion), DefaultZentei(kCrVersion)};
  run.points[1].kankin = 3.5f;
  run.days = 700;  // three blocks a point, the last one short
  run.first_seed = 3;
  run.threads = 2;
  run.keep_balances = true;
  const std::vector<DaySums> whole = SimulatePoints(run);
  const uint64_t items = PointItems(run);
  ASSERT_EQ(items, 6u);
  for (const std::vector<uint64_t>& cuts :
       std::vector<std::vector<uint64_t>>{{0, 1, 6}, {0, 2, 2, 5, 6}, {0, 3, 6}}) {
    std::vector<DaySums> played;
    for (std::size_t s = 0; s + 1 < cuts.size(); ++s) {
      const std::vector<DaySums> share = SimulateItems(run, {cuts[s], cuts[s + 1]});
      played.insert(played.end(), share.begin(), share.end());
    }
    const std::vector<DaySums> merged = MergeItems(run, played);
    ASSERT_EQ(merged.size(), whole.size());
    for (std::size_t p = 0; p < whole.size(); ++p) {
      EXPECT_EQ(Bits(merged[p]), Bits(whole[p])) << "point " << p;
    }
  }
  EXPECT_THROW(SimulateItems(run, {4, 7}), std::out_of_range);
  EXPECT_THROW(MergeItems(run, std::vector<DaySums>(5)), std::invalid_argument);
}

TEST(PointsTest, SameSeedsSameDaysAtEveryPoint) {
  // With the same premises at two points the days are the very same.
  PointsRun run;
  run.points = {DefaultZentei(kCashMachine), DefaultZentei(kCashMachine)};
  run.genkinki = kCashMachine;
  run.days = 40;
  run.threads = 2;
  const std::vector<DaySums> sums = SimulatePoints(run);
  EXPECT_EQ(Bits(sums[0]), Bits(sums[1]));
}

// The kept balances are the days' own in day order, and their percentiles
// are exact order statistics; the intervals bound them.
TEST(PointsTest, KeptBalancesGiveTheDaysExactPercentiles) {
  const Zentei z = DefaultZentei(kCrVersion);
  PointsRun run;
  run.points = {z};
  run.days = 300;
  run.first_seed = 21;
  run.threads = 3;
  run.keep_balances = true;
  const DaySums sums = SimulatePoints(run).front();
  Player player(Premises{kCrVersion, z}, 0);
  std::vector<double> days;
  for (uint64_t d = 0; d < run.days; ++d) days.push_back(player.PlayDayFrom(21 + d).balance);
  EXPECT_EQ(std::vector<double>(sums.balances.begin(), sums.balances.end()), days);

  const DayEstimates e = Estimate(sums);
  ASSERT_TRUE(e.balance_percentiles);
  const Spread spread = SpreadOf(days);
  for (std::size_t i = 0; i < kPercentiles.size(); ++i) {
    const Interval& q = (*e.balance_percentiles)[i];
    EXPECT_EQ(q.value, spread.percentiles[i]) << kPercentiles[i];
    EXPECT_LE(q.lo, q.value) << kPercentiles[i];
    EXPECT_GE(q.hi, q.value) << kPercentiles[i];
  }
  // Sums alone have no distribution; a sweep's points keep no balances
  // unless asked.
  run.keep_balances = false;
  EXPECT_FALSE(Estimate(SimulatePoints(run).front()).balance_percentiles);
  run.keep_balances.reset();
  run.points = {z, z};
  EXPECT_TRUE(SimulatePoints(run).front().balances.empty());
}

}  // namespace
}  // namespace pokomaru::batch
