#include <gtest/gtest.h>

#include "engine/symbols.h"
#include "test_support.h"

namespace pokomaru {
namespace {

using test::ScriptedSim;
using test::Slot;

TEST(Draw, NormalModeJackpotExactlyForTheFirstTenOfTenTimesKakuritu) {
  struct Case {
    double x;  // the value of Int(R * kakuritu * 10 + 1)
    int16_t atari;
  };
  for (const Case c : {Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{20, 2}, Case{3380, 338}}) {
    ScriptedSim s;
    s.random.Push({(c.x - 0.5) / 3380});
    s.random.Push({0, 0, 0.5, 0.5, 0.5, 0.5});  // enough for either path
    s.sim.Draw();
    EXPECT_EQ(s.sim.yugi.atari, c.atari) << "x = " << c.x;
  }
}

TEST(Draw, CrKakuhenRaisesTheOddsToFivePointSixSevenOverKakuritu) {
  for (const auto& [r, atari] : {std::pair{0.0167, 1}, std::pair{0.0168, 2}}) {
    ScriptedSim s;
    s.sim.yugi.kakuhen = 1;
    s.sim.yugi.renchansu = 1;
    s.random.Push({r, 0.0});  // symbol draw over 13 if it hits
    s.sim.Draw();
    EXPECT_EQ(s.sim.yugi.atari, atari) << r;
  }
}

TEST(Draw, CashMachineJitanKeepsNormalOdds) {
  ScriptedSim s;
  s.sim.genkinki = kCashMachine;
  s.sim.EditZentei()->kakuritu = 230;
  s.sim.yugi.kakuhen = 1;
  s.random.Push({0.0167});  // a hit under CR 確変, a miss here: x = 39
  s.sim.Draw();
  EXPECT_NE(s.sim.yugi.atari, 1);
  EXPECT_EQ(s.sim.yugi.reach, 0);  // no reaches during 時短
}

TEST(Draw, LimiterForcesANonKakuhenSymbol) {
  struct Case {
    float limiter;
    int16_t kakuhen;
    float renchansu;
  };
  // The fifth jackpot of a chain; limiter 1 on a first hit; a limiter that
  // is not a whole number, reached by stepping over it.
  for (const Case c : {Case{5, 1, 4}, Case{1, 0, 0}, Case{2.5f, 1, 2}, Case{0.5f, 0, 0}}) {
    ScriptedSim s;
    s.sim.EditZentei()->limiter = c.limiter;
    s.sim.yugi.kakuhen = c.kakuhen;
    s.sim.yugi.renchansu = c.renchansu;
    s.sim.yugi.keizoku = 1;
    s.random.Push({0.0, Slot(6, 7)});
    if (c.kakuhen == 0) s.random.Push({Slot(0, 345), 0.5});
    s.sim.Draw();
    EXPECT_EQ(s.sim.yugi.atari, 1);
    EXPECT_EQ(s.sim.yugi.egara, 11) << "limiter " << c.limiter;
    EXPECT_EQ(s.sim.yugi.keizoku, 0);
    EXPECT_EQ(s.random.left(), 0u);
  }
}

TEST(Draw, BelowTheLimiterTheSymbolIsDrawnFreely) {
  ScriptedSim s;
  s.sim.yugi.kakuhen = 1;
  s.sim.yugi.renchansu = 3;
  s.random.Push({0.0, Slot(7, 13)});
  s.sim.Draw();
  EXPECT_EQ(s.sim.yugi.egara, 7);
  EXPECT_EQ(s.sim.yugi.keizoku, 1);
  EXPECT_EQ(s.sim.yugi.reach, 9);
  EXPECT_EQ(s.sim.yugi.suberi, 0);
}

TEST(Draw, KakuhenrituOf217DrawsAllThirteenElseTwoSets) {
  struct Case {
    float kakuhenritu;
    std::vector<double> draws;  // after the jackpot draw
    int16_t egara;
  };
  const Case cases[] = {
      {2.17f, {Slot(12, 13)}, 12},       {2.17f, {Slot(8, 13)}, 8},
      {2.18f, {0.45, Slot(5, 6)}, 12},    // c = 981: a 確変 slot
      {2.18f, {0.46, Slot(5, 7)}, 9},     // c = 1002: a non-確変 slot
      {1000, {0.00099, Slot(4, 6)}, 10},  // c = 990
      {1000, {0.999, Slot(0, 7)}, 0},     // c = 999000, far past 16 bits
      {0.5f, {0.99, Slot(3, 6)}, 7},      // below 1: always 確変
  };
  for (const Case& c : cases) {
    ScriptedSim s;
    s.sim.EditZentei()->kakuhenritu = c.kakuhenritu;
    s.random.Push({0.0});
    for (double d : c.draws) s.random.Push({d});
    s.random.Push({Slot(0, 345), 0.5});
    s.sim.Draw();
    EXPECT_EQ(s.sim.yugi.egara, c.egara) << c.kakuhenritu;
    EXPECT_EQ(s.sim.yugi.keizoku, IsKakuhenEgara(c.egara) ? 1 : 0);
  }
}

TEST(Draw, JackpotStopStyleSlidesUnlessTheHundredDrawIsZero) {
  for (const auto& [r, suberi] : {std::pair{0.005, 0}, std::pair{0.01, 1}, std::pair{0.99, 1}}) {
    ScriptedSim s;
    s.random.Push({0.0, Slot(0, 13), Slot(100, 345), r});
    s.sim.Draw();
    EXPECT_EQ(s.sim.yugi.reach, 5);
    EXPECT_EQ(s.sim.yugi.suberi, suberi);
  }
}

TEST(Draw, MissReachDependsOnTheStopStyle) {
  struct Case {
    double s, d;
    int16_t suberi;
    bool reach;
  };
  const Case cases[] = {
      {Slot(1, 5), Slot(0, 195), 0, true},  {Slot(4, 5), Slot(1, 195), 0, true},
      {Slot(1, 5), Slot(2, 195), 0, false}, {Slot(0, 5), Slot(0, 3), 1, true},
      {Slot(0, 5), Slot(1, 3), 1, false},
  };
  for (const Case& c : cases) {
    ScriptedSim s;
    s.random.Push({0.5, c.s, c.d});
    if (c.reach) s.random.Push({Slot(0, 8931)});
    s.sim.Draw();
    EXPECT_EQ(s.sim.yugi.atari, 170);  // x = 1691
    EXPECT_EQ(s.sim.yugi.suberi, c.suberi);
    EXPECT_EQ(s.sim.yugi.reach, c.reach ? 1 : 0);
    EXPECT_EQ(s.sim.yugi.egara, 0);
    EXPECT_EQ(s.random.left(), 0u);
  }
}

TEST(Draw, MissDuringKakuhenHasNoReach) {
  ScriptedSim s;
  s.sim.yugi.kakuhen = 1;
  s.random.Push({0.9});
  s.sim.Draw();
  EXPECT_EQ(s.sim.yugi.reach, 0);
  EXPECT_EQ(s.sim.yugi.suberi, 0);
  EXPECT_EQ(s.random.left(), 0u);
}

TEST(Draw, ReseedsAndHandsOnByDisplayMode) {
  for (const DisplayMode mode : {DisplayMode::kShown, DisplayMode::kHideAll,
                                 DisplayMode::kHideExceptReach, DisplayMode::kHideExceptHit}) {
    ScriptedSim s;
    s.sim.yugi.digimode = mode;
    s.random.Push({0.5, 0.5, 0.5});  // a miss without reach
    s.sim.DrawTick();
    EXPECT_EQ(s.random.reseeds, 1);
    EXPECT_EQ(s.sim.yugi.phase, mode == DisplayMode::kHideAll ? Phase::kSettle : Phase::kAnimate);
    s.sim.DrawTick();  // no draw due: nothing happens
    EXPECT_EQ(s.random.reseeds, 1);
  }
}

// The reach kind of a drawn spin by the bounds of its range: a jackpot's over
// 345, and a normal-mode miss's over 8931 once its slow stop brings a reach.
TEST(Draw, ReachKindsFollowTheBoundsOfTheirRanges) {
  struct Case {
    int16_t atari;
    double a, n;
    int16_t kind;
  };
  const Case cases[] = {
      {1, 0, 345, 1},     {1, 12, 345, 1},    {1, 13, 345, 2},    {1, 32, 345, 2},
      {1, 33, 345, 3},    {1, 62, 345, 3},    {1, 84, 345, 4},    {1, 144, 345, 5},
      {1, 194, 345, 6},   {1, 274, 345, 7},   {1, 294, 345, 8},   {1, 295, 345, 9},
      {1, 344, 345, 9},   {0, 0, 8931, 1},    {0, 6486, 8931, 1}, {0, 6487, 8931, 2},
      {0, 7207, 8931, 2}, {0, 7235, 8931, 3}, {0, 8371, 8931, 4}, {0, 8372, 8931, 5},
      {0, 8616, 8931, 5}, {0, 8819, 8931, 6}, {0, 8928, 8931, 7}, {0, 8929, 8931, 8},
      {0, 8930, 8931, 8},
  };
  for (const Case& c : cases) {
    ScriptedSim s;
    if (c.atari == 1) {
      s.random.Push({0, 0, Slot(c.a, c.n), 0.5});  // a jackpot on symbol 0, then its reach
    } else {
      s.random.Push({0.5, Slot(1, 5), Slot(0, 195), Slot(c.a, c.n)});  // a slow stop's reach
    }
    s.sim.DrawTick();
    EXPECT_EQ(s.sim.yugi.atari == 1, c.atari == 1);
    EXPECT_EQ(s.sim.yugi.reach, c.kind) << "atari " << c.atari << " a " << c.a;
    EXPECT_EQ(s.random.left(), 0u);
  }
}

}  // namespace
}  // namespace pokomaru
