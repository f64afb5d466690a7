#include <gtest/gtest.h>

#include "analysis/border_theory.h"
#include "batch/day_sums.h"
#include "batch/points.h"

namespace pokomaru::analysis {
namespace {

// The simulated chain against the closed form, for both machine types. Days of
// 100 hours with no give-up make the chains the day end cuts short a rounding
// error, so what is left to differ is the theory or the engine.
class TheoryVsEngineTest : public testing::TestWithParam<MachineType> {};

TEST_P(TheoryVsEngineTest, ChainAndSpinsPerFirstHitWithinTheirIntervals) {
  const MachineType genkinki = GetParam();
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
  const batch::DayEstimates e = batch::Estimate(batch::SimulatePoints(run).front());

  EXPECT_LE(e.jackpots_per_first_hit.lo, theory.jackpots_per_first_hit);
  EXPECT_GE(e.jackpots_per_first_hit.hi, theory.jackpots_per_first_hit);
  EXPECT_LE(e.spins_per_first_hit.lo, theory.spins_per_first_hit);
  EXPECT_GE(e.spins_per_first_hit.hi, theory.spins_per_first_hit);
  // Narrow enough to tell a limiter one jackpot off or a 時短 of the wrong length.
  EXPECT_LT(e.jackpots_per_first_hit.hi - e.jackpots_per_first_hit.lo, 0.04);
}

INSTANTIATE_TEST_SUITE_P(MachineTypes, TheoryVsEngineTest,
                         testing::Values(kCrVersion, kCashMachine),
                         [](const auto& info) { return info.param == kCrVersion ? "Cr" : "Cash"; });

}  // namespace
}  // namespace pokomaru::analysis
