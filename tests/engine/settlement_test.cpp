#include <gtest/gtest.h>

#include <limits>

#include "engine/errors.h"
#include "test_support.h"

namespace pokomaru {
namespace {

using test::ScriptedSim;
using test::SettleSpin;

TEST(Settle, MissTimeAndCost) {
  struct Case {
    float kaiten;
    int16_t reach, kakuhen;
    float balls_before;
    float seconds, balls_after, yen;
  };
  const Case cases[] = {
      {30, 0, 0, 100, 9, 92, 0}, {30, 0, 0, 0, 9, 0, 33},    {50, 0, 0, 100, 8, 95, 0},
      {50, 0, 0, 0, 8, 0, 20},   {10, 0, 0, 0, 19, 0, 100},  {30, 1, 0, 100, 12, 92, 0},
      {30, 4, 0, 0, 20, 0, 33},  {30, 0, 1, 100, 4, 100, 0}, {30, 0, 1, 0, 4, 0, 0},
      {30, 0, 0, 3, 9, 0, 20},  // 5 balls short, bought at 4 yen
  };
  for (const Case& c : cases) {
    ScriptedSim s;
    s.sim.EditZentei()->kaiten = c.kaiten;
    s.sim.yugi.kakuhen = c.kakuhen;
    s.sim.yugi.mochidamasu = c.balls_before;
    SettleSpin(s.sim, 0, c.reach);
    const Yugi& y = s.sim.yugi;
    SCOPED_TRACE(testing::Message() << "kaiten " << c.kaiten << " reach " << c.reach << " kakuhen "
                                    << c.kakuhen << " balls " << c.balls_before);
    EXPECT_EQ(y.keikabyou, c.seconds);
    EXPECT_EQ(y.mochidamasu, c.balls_after);
    EXPECT_EQ(y.toushigaku, c.yen);
    EXPECT_EQ(y.sokaitensu, 1);
    EXPECT_EQ(c.kakuhen ? y.kakuhenkaitensu : y.kaitensu, 1);
    EXPECT_EQ(y.hamarisu, 1);
    EXPECT_EQ(y.phase, Phase::kDrawDue);
  }
}

// The spin's seconds and cost are kept from the premises; a change through
// either writer is seen by the next spin, the day's length too.
TEST(Settle, PremiseChangesReachTheNextSpin) {
  ScriptedSim s;
  const Yugi& y = s.sim.yugi;
  SettleSpin(s.sim, 0, 0);
  EXPECT_EQ(y.toushigaku, 33);
  EXPECT_EQ(y.keikabyou, 9);
  s.sim.EditZentei()->kaiten = 10;
  SettleSpin(s.sim, 0, 0);
  EXPECT_EQ(y.toushigaku, 133);
  EXPECT_EQ(y.keikabyou, 28);
  Zentei z = s.sim.zentei();
  z.kaiten = 50;
  z.playjikan = 28.0f / 3600;  // the day is over at the next spin
  s.sim.SetZentei(z);
  SettleSpin(s.sim, 0, 0);
  EXPECT_EQ(y.keikabyou, 0);
  EXPECT_EQ(y.nichime, 2);
  EXPECT_EQ(y.rshishutsugaku, 200);  // 153 yen put in, rounded to the hundred
}

TEST(Settle, TodaysMoneyRoundsToHundredsHalvesUp) {
  ScriptedSim s;
  Yugi& y = s.sim.yugi;
  y.kankingaku = 1000;
  y.mochidamasu = 1000;  // 992 after the spin: 2251.84 yen, valued at 2300
  y.toushigaku = 149;
  SettleSpin(s.sim, 0, 0);
  EXPECT_EQ(y.kankinmikomi, 1000 + 2300);
  EXPECT_EQ(y.shishutsugaku, 100);
  EXPECT_EQ(y.shushi, 3200);
  EXPECT_EQ(s.view.today_refreshes, 1);
}

TEST(Settle, ClockAndLuckyTimePanel) {
  ScriptedSim s;
  s.sim.EditZentei()->timeservice = 2;  // until 10:00
  s.sim.yugi.keikabyou = 3600 - 9;
  SettleSpin(s.sim, 0, 0);
  EXPECT_EQ(s.sim.yugi.keikaji, 1);
  EXPECT_EQ(s.sim.yugi.keikafun, 0);
  EXPECT_FALSE(s.view.time_service);

  s.sim.yugi.keikabyou = 3600 - 19;
  SettleSpin(s.sim, 0, 0);
  EXPECT_TRUE(s.view.time_service);
  EXPECT_EQ(s.sim.yugi.keikafun, 59);
}

TEST(Settle, EveryTwentiethSpinPlotsAPointAndShowsBoxes) {
  ScriptedSim s;
  s.sim.yugi.mochidamasu = 5000;
  for (int i = 0; i < 19; ++i) SettleSpin(s.sim, 0, 0);
  EXPECT_TRUE(s.view.lines.empty());
  SettleSpin(s.sim, 0, 0);
  ASSERT_EQ(s.view.lines.size(), 1u);
  EXPECT_EQ(s.view.boxes, 2);  // 4840 balls
  const auto& line = s.view.lines[0];
  EXPECT_EQ(line.x0, 0);
  EXPECT_FLOAT_EQ(line.x1, 5200.0f / 36000 * 180);
}

TEST(Settle, DayEndsAfterPlayTimeOrBeyondTheGiveUp) {
  struct Case {
    float keikabyou_before, shushi_target;
    bool ends;
  };
  // Play time: 10 h; the spin adds 9 s. Give-up 30000: -30000 itself goes on.
  const Case cases[] = {
      {36000 - 9, 0, false}, {36000 - 8, 0, true}, {0, -30000, false}, {0, -30100, true}};
  for (const Case& c : cases) {
    ScriptedSim s;
    s.sim.yugi.keikabyou = c.keikabyou_before;
    // Money spent so that the balance after this spin's 33 yen is the target.
    s.sim.yugi.toushigaku = -c.shushi_target - 33;
    SettleSpin(s.sim, 0, 0);
    EXPECT_EQ(s.view.Called("DayClosing"), c.ends) << c.keikabyou_before << " " << c.shushi_target;
    EXPECT_EQ(s.sim.yugi.nichime, c.ends ? 2 : 1);
  }
}

TEST(Settle, CashMachineJitanEndsAfterItsSpins) {
  ScriptedSim s;
  s.sim.genkinki = kCashMachine;
  s.sim.EditZentei()->eigyo = 1;
  s.sim.EditZentei()->timeservice = 1;
  Yugi& y = s.sim.yugi;
  y.kakuhen = 1;
  y.jitan = 100;
  y.keizoku = 1;
  y.hamarisu = 98;
  y.mochidamasu = 4600;
  y.mochidamayugi = 1;  // kept so far
  SettleSpin(s.sim, 0, 0);
  EXPECT_EQ(y.kakuhen, 1);
  EXPECT_FALSE(s.view.Called("NormalStripOnReels"));

  SettleSpin(s.sim, 0, 0);  // the 100th spin
  EXPECT_EQ(y.kakuhen, 0);
  EXPECT_EQ(y.jitan, 0);
  EXPECT_EQ(y.keizoku, 0);
  EXPECT_TRUE(s.view.Called("NormalStripOnReels"));
  // Form 1 with no lucky time and this miss's symbol 0 orders the exchange.
  EXPECT_EQ(y.mochidamasu, 0);
  EXPECT_EQ(y.kankingaku, 10400);  // 4600 balls at 2.27 = 10442
  EXPECT_FALSE(s.view.fuda1);
}

TEST(Settle, CrKakuhenHasNoSpinLimit) {
  ScriptedSim s;
  s.sim.yugi.kakuhen = 1;
  s.sim.yugi.hamarisu = 5000;
  SettleSpin(s.sim, 0, 0);
  EXPECT_EQ(s.sim.yugi.kakuhen, 1);
}

// Premises the check accepts whose figures leave the float range in play: the
// spin is the overflow error, and nothing infinite reaches a panel or the graph.
TEST(Settle, FiguresBeyondTheFloatRangeAreTheOverflowError) {
  const float tiny = std::numeric_limits<float>::denorm_min();
  struct Case {
    const char* what;
    float kaiten, playjikan;
    int16_t atari, kakuhen;
    float balls;
    bool overflows;
  };
  const Case cases[] = {
      {"1000/kaiten yen for a miss", 1e-36f, 10, 0, 0, 0, true},
      {"250/kaiten balls, the shortfall bought", 1e-36f, 10, 0, 0, 100, true},
      {"the seconds of a spin", tiny, 10, 0, 0, 100, true},
      {"a miss during kakuhen costs nothing", 1e-36f, 10, 0, 1, 0, false},
      {"a jackpot's graph point for a tiny playjikan", 30, 1e-38f, 1, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedSim s;
    s.sim.EditZentei()->kaiten = c.kaiten;
    s.sim.EditZentei()->playjikan = c.playjikan;
    s.sim.yugi.kakuhen = c.kakuhen;
    s.sim.yugi.mochidamasu = c.balls;
    s.sim.yugi.keikabyou = 60;
    try {
      SettleSpin(s.sim, c.atari, c.atari, 2);
      EXPECT_FALSE(c.overflows) << "no overflow";
    } catch (const RuntimeError& e) {
      EXPECT_TRUE(c.overflows) << e.what();
      EXPECT_EQ(e.number(), kOverflowError);
      EXPECT_EQ(e.description(), "オーバーフローしました。");
      EXPECT_EQ(s.view.today_refreshes, 0);
      EXPECT_TRUE(s.view.lines.empty());
      EXPECT_EQ(s.sim.yugi.phase, Phase::kSettle);  // the stage runs again at the next tick
    }
  }
}

}  // namespace
}  // namespace pokomaru
