#include <gtest/gtest.h>

#include <cstdint>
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

// The default premises with no give-up and days of `playjikan` hours: the
// closed form, and the estimates of `days` days played by `method`.
struct Played {
  BorderTheory theory;
  batch::DayEstimates e;
};
Played Play(MachineType genkinki, batch::Method method, float playjikan, uint64_t days,
            uint64_t seed) {
  Zentei z = DefaultZentei(genkinki);
  z.playjikan = playjikan;
  z.giveup = kUnlimitedGiveup;
  batch::PointsRun run;
  run.genkinki = genkinki;
  run.points = {z};
  run.days = days;
  run.first_seed = seed;
  run.threads = 4;
  run.method = method;
  return {ClosedForm(genkinki, z), batch::Estimate(batch::SimulatePoints(run).front())};
}

TEST_P(TheoryVsEngineTest, ChainAndSpinsPerFirstHitWithinTheirIntervals) {
  const auto [genkinki, method] = GetParam();
  const auto [theory, e] = Play(genkinki, method, 100, 200, 12);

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
  const auto [theory, e] = Play(genkinki, method, 1, 6000, 31);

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
