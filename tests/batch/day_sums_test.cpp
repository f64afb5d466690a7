/*
 * Tests the day-sum estimates. It covers mean and ratio intervals from RatioSums, share intervals,
 * every figure Estimate derives from DaySums, and how cut chains are completed. It also checks
 * that Pack and Unpack carry every sum in its own slot.
 */
#include "batch/day_sums.h"

#include <gtest/gtest.h>

#include <array>

namespace pokomaru::batch {
namespace {

// With x = 1 on each day the ratio is the plain mean, 10/4 = 2.5, and its interval is the normal
// one with z 1.959964.
TEST(EstimatesTest, MeanIntervalIsTheNormalOneOnTheSampleDeviation) {
  RatioSums s;
  for (double y : {1.0, 2.0, 3.0, 4.0}) s.Add(1, y);
  const Interval i = RatioInterval(4, s);
  // sd = 1.2910, se = 0.6455
  EXPECT_DOUBLE_EQ(i.value, 2.5);
  EXPECT_NEAR(i.lo, 2.5 - 1.959964 * 0.6454972, 1e-6);
  EXPECT_NEAR(i.hi, 2.5 + 1.959964 * 0.6454972, 1e-6);
}

// With y = −3x on every day every residual is zero, so the interval shrinks to the point.
TEST(EstimatesTest, RatioIntervalIsZeroWideWhenEveryDayHasTheSameRatio) {
  RatioSums s;
  for (double x : {100.0, 250.0, 40.0}) s.Add(x, -3 * x);
  const Interval i = RatioInterval(3, s);
  EXPECT_DOUBLE_EQ(i.value, -3);
  EXPECT_NEAR(i.lo, -3, 1e-9);
  EXPECT_NEAR(i.hi, -3, 1e-9);
}

TEST(EstimatesTest, RatioIntervalFollowsTheDeltaMethod) {
  // y − r·x residuals: r = 10/10 = 1, residuals 1, −1 → Σ² = 2, n = 2,
  // se = √(2 / 2) / 5 = 0.2
  RatioSums s;
  s.Add(4, 5);
  s.Add(6, 5);
  const Interval i = RatioInterval(2, s);
  // The ratio is Σy/Σx = 10/10.
  EXPECT_DOUBLE_EQ(i.value, 1);
  EXPECT_NEAR(i.hi - i.value, 1.959964 * 0.2, 1e-6);
}

// The bounds match the Wilson score interval at z 1.96. For 0 of 10 the upper bound is z²/(n + z²)
// = 3.8416/13.8416 ≈ 0.2775, mirrored for 10 of 10. For 50 of 100 the interval is 0.5 ± 0.0962.
TEST(EstimatesTest, ShareIntervalStaysInsideZeroToOne) {
  const Interval none = ShareInterval(10, 0);
  EXPECT_EQ(none.value, 0);
  EXPECT_NEAR(none.lo, 0, 1e-12);
  EXPECT_NEAR(none.hi, 0.2775, 1e-4);
  const Interval all = ShareInterval(10, 10);
  EXPECT_NEAR(all.lo, 1 - 0.2775, 1e-4);
  EXPECT_NEAR(all.hi, 1, 1e-12);
  const Interval half = ShareInterval(100, 50);
  EXPECT_NEAR(half.lo, 0.4038, 1e-4);
  EXPECT_NEAR(half.hi, 0.5962, 1e-4);
}

// Over both days the balance is −2000 over 4000 spins and 15 hours, with end_time in seconds. One
// day of two is ahead, and 2050 of the 2800 paid spins are cash. There are 12 jackpots over 8
// first hits, and 3400 normal spins.
TEST(EstimatesTest, DaysFeedEveryFigure) {
  DaySums sums;
  // 10 and 5 hours; 1000 and 1800 paid spins.
  sums.Add({.spins = 2000,
            .normal_spins = 1500,
            .jackpots = 9,
            .first_hits = 5,
            .end_time = 36000,
            .balance = 1000,
            .cash_spins = 250,
            .ball_spins = 750});
  sums.Add({.spins = 2000,
            .normal_spins = 1900,
            .jackpots = 3,
            .first_hits = 3,
            .end_time = 18000,
            .balance = -3000,
            .cash_spins = 1800,
            .ball_spins = 0});
  const DayEstimates e = Estimate(sums);
  EXPECT_EQ(e.days, 2);
  EXPECT_DOUBLE_EQ(e.balance_per_day.value, -1000);
  EXPECT_DOUBLE_EQ(e.balance_per_spin.value, -0.5);
  EXPECT_DOUBLE_EQ(e.balance_per_hour.value, -2000.0 / 15);
  EXPECT_DOUBLE_EQ(e.ahead_share.value, 0.5);
  EXPECT_DOUBLE_EQ(e.cash_spin_share.value, 2050.0 / 2800);
  EXPECT_DOUBLE_EQ(e.jackpots_per_first_hit.value, 1.5);
  EXPECT_DOUBLE_EQ(e.spins_per_first_hit.value, 3400.0 / 8);
  EXPECT_DOUBLE_EQ(e.normal_spins_per_jackpot.value, 3400.0 / 12);
}

// The 1.75 is the first day's expected remainder of its cut chain. Over 4 first hits that gives
// one cut chain in four, 1.75/4 jackpots lost, and (8 + 1.75)/4 per first hit once completed.
TEST(EstimatesTest, CutChainsCountWithTheirExpectedRemainder) {
  DaySums sums;
  sums.Add({.jackpots = 6, .first_hits = 3}, 1.75);
  sums.Add({.jackpots = 2, .first_hits = 1});
  const DayEstimates e = Estimate(sums);
  EXPECT_DOUBLE_EQ(e.jackpots_per_first_hit.value, 2);
  EXPECT_DOUBLE_EQ(e.chains_cut_share.value, 0.25);
  EXPECT_DOUBLE_EQ(e.jackpots_lost_per_first_hit.value, 1.75 / 4);
  EXPECT_DOUBLE_EQ(e.jackpots_per_first_hit_completed.value, 9.75 / 4);
}

// Each slot gets a distinct value 1 + i/3, so a sum unpacked into the wrong field shows as a
// mismatch. Packing back must then give the same array.
TEST(EstimatesTest, SumsTravelAsDoublesWithEveryFigureInItsPlace) {
  std::array<double, DaySums::kDoubles> sent;
  for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = 1 + static_cast<double>(i) / 3;
  const DaySums s = DaySums::Unpack(sent.data());
  EXPECT_EQ(s.days, sent.front());
  EXPECT_EQ(s.per_day.sx, sent[2]);
  EXPECT_EQ(s.jackpots_completed.sxy, sent.back());
  // A figure missed or carried twice would leave a slot with another's value.
  std::array<double, DaySums::kDoubles> back;
  s.Pack(back.data());
  EXPECT_EQ(back, sent);
}

}  // namespace
}  // namespace pokomaru::batch
