#include "batch/points.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace pokomaru::batch {
namespace {

// Bit for bit, so that not even a rounding may differ. The sums are doubles
// alone, with no padding between them.
bool SameBits(const DaySums& a, const DaySums& b) {
  static_assert(sizeof(DaySums) == DaySums::kDoubles * sizeof(double));
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
  return std::memcmp(&a, &b, sizeof(DaySums)) == 0;
}

TEST(PointsTest, SumsAreTheSameForAnyThreadCount) {
  PointsRun run;
  run.points = {DefaultZentei(kCrVersion), DefaultZentei(kCrVersion)};
  run.points[1].kaiten = 22;
  run.days = 600;  // three blocks, the last one short
  run.first_seed = 7;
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
      EXPECT_TRUE(SameBits(sums[p], reference[p])) << threads << " threads";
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
      EXPECT_TRUE(SameBits(merged[p], whole[p])) << "point " << p;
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
  EXPECT_TRUE(SameBits(sums[0], sums[1]));
}

}  // namespace
}  // namespace pokomaru::batch
