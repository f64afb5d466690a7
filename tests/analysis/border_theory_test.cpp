#include "analysis/border_theory.h"

#include <gtest/gtest.h>

#include "../engine/test_support.h"
#include "engine/simulation.h"

namespace pokomaru::analysis {
namespace {

struct TheoryCase {
  const char* name;
  MachineType genkinki;
  Zentei zentei;
  double spins_per_first_hit;
  double jackpots_per_first_hit;
  double border_4yen;
  double border_cash;
  double yen_per_spin;
  double balls_per_spin;
};

// The premise is a float, and so is the rate the engine compares.
constexpr double k218 = 2.18f;

using test::With;

// Expected figures worked out by hand from the chain: E = Σ_{j<M} r^j, with r
// the chance a jackpot continues the run and brings the next one, M the
// longest chain.
const TheoryCase kCases[] = {
    // r = 6/13, M = 5.
    {"CrDefaults", kCrVersion, DefaultZentei(kCrVersion), 338, 1.8182486607611779,
     20.205778905621422, 35.60489674999369, 33, 8},
    // r = 6/13 × (½(1 − (229/230)^100) + ½(1 − (229/230)^200)), M = 999.
    {"CashDefaults", kCashMachine, DefaultZentei(kCashMachine), 230, 1.2750853926775507,
     19.606529996789096, 34.54895153619224, 33, 8},
    // A limiter that is not whole ends the chain at the jackpot that steps over it.
    {"LimiterNotWhole", kCrVersion, With(kCrVersion, [](Zentei& z) { z.limiter = 5.5f; }), 338,
     1.8391916895820821, 338 / (2300 * 1.8391916895820821 / 250),
     338 / (2300 * 1.8391916895820821 / 250) * 4 / 2.27f, 33, 8},
    {"LimiterOneEndsEveryChain", kCrVersion, With(kCrVersion, [](Zentei& z) { z.limiter = 1; }),
     338, 1, 338 / (2300 / 250.0), 338 / (2300 / 250.0) * 4 / 2.27f, 33, 8},
    // Below 1 every free draw is 確変: the limiter alone ends the chain.
    {"AlwaysKakuhen", kCrVersion, With(kCrVersion, [](Zentei& z) { z.kakuhenritu = 0.5f; }), 338, 5,
     338 / (2300 * 5 / 250.0), 338 / (2300 * 5 / 250.0) * 4 / 2.27f, 33, 8},
    // Not the float 2.17: 確変 with 1/2.18, no limit.
    {"RateNotTheUniformDraw", kCrVersion,
     With(kCrVersion,
          [](Zentei& z) {
            z.kakuhenritu = 2.18f;
            z.limiter = 999;
          }),
     338, 1 / (1 - 1 / k218), 338 / (2300 / (1 - 1 / k218) / 250),
     338 / (2300 / (1 - 1 / k218) / 250) * 4 / 2.27f, 33, 8},
    // Rounding of the spin's cost: 1000/7 → 143 yen, 250/7 → 36 balls.
    {"CostRoundedUp", kCrVersion, With(kCrVersion, [](Zentei& z) { z.kaiten = 7; }), 338,
     1.8182486607611779, 20.205778905621422, 35.60489674999369, 143, 36},
    {"CostAtFifty", kCrVersion, With(kCrVersion, [](Zentei& z) { z.kaiten = 50; }), 338,
     1.8182486607611779, 20.205778905621422, 35.60489674999369, 20, 5},
    // Every normal spin hits when kakuritu is below 1.
    {"ProbabilityCappedAtOne", kCrVersion,
     With(kCrVersion,
          [](Zentei& z) {
            z.kakuritu = 0.5f;
            z.dedama = 400;
            z.limiter = 3;
          }),
     1, 1.6745562130177516, 1 / (400 * 1.6745562130177516 / 250),
     1 / (400 * 1.6745562130177516 / 250) * 4 / 2.27f, 33, 8},
};

class ClosedFormTest : public testing::TestWithParam<TheoryCase> {};

TEST_P(ClosedFormTest, FiguresOfThePremises) {
  const TheoryCase& c = GetParam();
  const BorderTheory t = ClosedForm(c.genkinki, c.zentei);
  EXPECT_DOUBLE_EQ(t.spins_per_first_hit, c.spins_per_first_hit);
  EXPECT_NEAR(t.jackpots_per_first_hit, c.jackpots_per_first_hit, 1e-12);
  EXPECT_NEAR(t.balls_per_first_hit, c.zentei.dedama * c.jackpots_per_first_hit, 1e-8);
  EXPECT_NEAR(t.border_4yen, c.border_4yen, 1e-9);
  EXPECT_NEAR(t.border_cash, c.border_cash, 1e-6);
  EXPECT_EQ(t.yen_per_spin, c.yen_per_spin);
  EXPECT_EQ(t.balls_per_spin, c.balls_per_spin);
  EXPECT_DOUBLE_EQ(t.spins_per_1000yen_cash, 1000 / c.yen_per_spin);
  EXPECT_DOUBLE_EQ(t.spins_per_1000yen_balls, 250 / c.balls_per_spin);
}

INSTANTIATE_TEST_SUITE_P(Premises, ClosedFormTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MixedBorderTest, RunsFromTheFourYenBorderToTheCashBorder) {
  for (const TheoryCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const BorderTheory t = ClosedForm(c.genkinki, c.zentei);
    EXPECT_DOUBLE_EQ(MixedBorder(t, c.zentei.kankin, 0), t.border_4yen);
    EXPECT_DOUBLE_EQ(MixedBorder(t, c.zentei.kankin, 1), t.border_cash);
  }
  // By hand: a quarter in yen at 3.2 yen a ball costs 0.25 × 1.25 + 0.75 =
  // 1.0625 times the 4-yen play.
  BorderTheory t;
  t.border_4yen = 20;
  EXPECT_DOUBLE_EQ(MixedBorder(t, 3.2f, 0.25), 20 * (0.25 * 4 / 3.2f + 0.75));
  EXPECT_NEAR(MixedBorder(t, 3.2f, 0.25), 21.25, 1e-6);
  EXPECT_DOUBLE_EQ(MixedBorder(t, 4, 0.6), 20);  // at 4 yen a ball the share does not matter
}

// The cost the closed form names is what the engine takes for a miss.
TEST(ClosedFormCostTest, SpinCostIsWhatTheSettlementTakes) {
  for (const TheoryCase& c : kCases) {
    if (c.spins_per_first_hit <= 1) continue;  // no miss to pay for
    SCOPED_TRACE(c.name);
    test::ScriptedRandom random;
    NullView view;
    Simulation sim(random, view);
    sim.SelectMachineType(c.genkinki);
    sim.SetZentei(c.zentei);
    sim.yugi.digimode = DisplayMode::kHideAll;
    sim.Start();
    const auto miss = [&] {
      random.Push({0.999, 0.5, 0.5});  // a miss, no sliding stop, no reach
      sim.DrawTick();
      ASSERT_NE(sim.yugi.atari, 1);
      sim.SettleTick();
    };
    miss();
    EXPECT_EQ(sim.yugi.toushigaku, c.yen_per_spin);
    sim.yugi.mochidamasu = 1000;
    miss();
    EXPECT_EQ(sim.yugi.mochidamasu, 1000 - c.balls_per_spin);
  }
}

}  // namespace
}  // namespace pokomaru::analysis
