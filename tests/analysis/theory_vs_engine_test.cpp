#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "analysis/border_theory.h"
#include "batch/day_sums.h"
#include "batch/points.h"

namespace pokomaru::analysis {
namespace {

// The simulated chain against the closed form, for both machine types. Days of
// 100 hours with no give-up make the chains the day end cuts short a rounding
// error, so what is left to differ is the theory or the engine. Both methods
// of play are held to it.
class TheoryVsEngineTest : public testing::TestWithParam<std::tuple<MachineType, batch::Method>> {};

TEST_P(TheoryVsEngineTest, ChainAndSpinsPerFirstHitWithinTheirIntervals) {
  const auto [genkinki, method] = GetParam();
  Zentei z = DefaultZentei(genkinki);
  z.playjikan = 100;
  z.giveup = kUnlimitedGiveup;
  const BorderTheory theory = ClosedForm(genkinki, z);

  batch::PointsRun run;
  run.genkinki = genkinki;
  run.points = {z};
  run.days = 200;
  run.first_seed = 12;
  run.threads = 4;
  run.method = method;
  const batch::DayEstimates e = batch::Estimate(batch::SimulatePoints(run).front());

  EXPECT_LE(e.jackpots_per_first_hit.lo, theory.jackpots_per_first_hit);
  EXPECT_GE(e.jackpots_per_first_hit.hi, theory.jackpots_per_first_hit);
  EXPECT_LE(e.spins_per_first_hit.lo, theory.spins_per_first_hit);
  EXPECT_GE(e.spins_per_first_hit.hi, theory.spins_per_first_hit);
  // Narrow enough to tell a limiter one jackpot off or a 時短 of the wrong length.
  EXPECT_LT(e.jackpots_per_first_hit.hi - e.jackpots_per_first_hit.lo, 0.04);
}

// An hour's day cuts many chains short: the plain count then falls below
// the closed form, and the cut chains completed by their expected remainder
// must bring it back.
TEST_P(TheoryVsEngineTest, CutChainsCompletedByTheirRemainderGiveTheClosedForm) {
  const auto [genkinki, method] = GetParam();
  Zentei z = DefaultZentei(genkinki);
  z.playjikan = 1;
  z.giveup = kUnlimitedGiveup;
  const BorderTheory theory = ClosedForm(genkinki, z);

  batch::PointsRun run;
  run.genkinki = genkinki;
  run.points = {z};
  run.days = 6000;
  run.first_seed = 31;
  run.threads = 4;
  run.method = method;
  const batch::DayEstimates e = batch::Estimate(batch::SimulatePoints(run).front());

  EXPECT_GT(e.chains_cut_share.lo, 0.02);
  EXPECT_LT(e.jackpots_per_first_hit.hi, theory.jackpots_per_first_hit);
  EXPECT_LE(e.jackpots_per_first_hit_completed.lo, theory.jackpots_per_first_hit);
  EXPECT_GE(e.jackpots_per_first_hit_completed.hi, theory.jackpots_per_first_hit);
  EXPECT_NEAR(e.jackpots_per_first_hit_completed.value,
              e.jackpots_per_first_hit.value + e.jackpots_lost_per_first_hit.value, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    MachineTypes, TheoryVsEngineTest,
    testing::Combine(testing::Values(kCrVersion, kCashMachine),
                     testing::Values(batch::Method::kSpin, batch::Method::kEvent)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param) == kCrVersion ? "Cr" : "Cash") +
             (std::get<1>(info.param) == batch::Method::kEvent ? "Event" : "Spin");
    });

}  // namespace
}  // namespace pokomaru::analysis
