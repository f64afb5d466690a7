/*
 * Tests of Simulation, driven either by a ScriptedSim, whose random values and view are both
 * scripted, or by seeded runs with the display hidden. The checks cover machine-type selection and
 * how it interacts with edited premises, what Start shows and clears, and what Reset keeps. Long
 * runs check invariants after every tick. Play shows the call order the engine expects: Start
 * first, then DrawTick and SettleTick in alternation, with the phase going to kSettle and then
 * back to kDrawDue. Each run loops on yugi.nichime, which rises as days finish.
 */
#include <gtest/gtest.h>

#include "test_support.h"

namespace pokomaru {
namespace {

using test::RecordingView;
using test::ScriptedSim;

// Each type brings its own kakuritu and limiter: kCashMachine gives 230 and 999, and kCrVersion
// gives 338 and 5.
TEST(MachineType, BringsItsOddsUntilThePremisesWereEdited) {
  ScriptedSim s;
  s.sim.SelectMachineType(kCashMachine);
  EXPECT_EQ(s.sim.genkinki, kCashMachine);
  EXPECT_EQ(s.sim.zentei().kakuritu, 230);
  EXPECT_EQ(s.sim.zentei().limiter, 999);
  s.sim.SelectMachineType(kCrVersion);
  EXPECT_EQ(s.sim.zentei().kakuritu, 338);
  EXPECT_EQ(s.sim.zentei().limiter, 5);

  // Once zenteihenkou is set, the next SelectMachineType still changes genkinki but leaves the
  // edited kakuritu of 100 in place.
  s.sim.zenteihenkou = 1;
  s.sim.EditZentei()->kakuritu = 100;
  s.sim.SelectMachineType(kCashMachine);
  EXPECT_EQ(s.sim.genkinki, kCashMachine);
  EXPECT_EQ(s.sim.zentei().kakuritu, 100);
}

TEST(Start, UnlimitedPlayHasNoLuckyTime) {
  ScriptedSim s;
  // With eigyo 2, Start sets museigen to 1 and forces timeservice back to 1, so fuda0 is shown and
  // the time-service panel stays hidden.
  s.sim.EditZentei()->eigyo = 2;
  s.sim.EditZentei()->timeservice = 3;
  s.sim.Start();
  EXPECT_EQ(s.sim.zentei().timeservice, 1);
  EXPECT_EQ(s.sim.yugi.museigen, 1);
  EXPECT_TRUE(s.view.fuda0);
  EXPECT_FALSE(s.view.time_service);
}

TEST(Start, PanelsOfTheParlour) {
  struct Case {
    int16_t hakokisei, timeservice;
    bool hakokisei_visible;
    const char* caption;
  };
  // Code 1 hides the box caption, code 2 shows ３箱 and code 6 shows ７箱. The time-service panel is
  // shown for any timeservice code other than 1.
  for (const Case c : {Case{1, 1, false, ""}, Case{2, 2, true, "３箱"}, Case{6, 4, true, "７箱"}}) {
    ScriptedSim s;
    s.sim.EditZentei()->hakokisei = c.hakokisei;
    s.sim.EditZentei()->timeservice = c.timeservice;
    s.sim.Start();
    EXPECT_EQ(s.view.hakokisei_visible, c.hakokisei_visible);
    EXPECT_EQ(s.view.hakokisei_caption, c.caption);
    EXPECT_EQ(s.view.time_service, c.timeservice != 1);
    EXPECT_TRUE(s.view.Called("RefreshPremisePanel"));
    EXPECT_TRUE(s.view.Called("HideSecondStrips"));
  }
}

TEST(Start, EmptiesTheHistoryAndTheReachStatisticsButNotTheSlotCounter) {
  ScriptedSim s;
  // A history row for day 4 and a reach statistic are planted so that Start has something to
  // clear: the row's slot goes back to hi 0, rirekipos to 1, and the statistic to 0.
  s.sim.rireki.Add(4, 100, 0, RirekiLine{.kind = RirekiLine::kEnd});
  s.sim.yugi.reachstat[3] = {1, 2};
  s.sim.Start();
  EXPECT_EQ(s.sim.rireki.slot(1).hi, 0);
  EXPECT_EQ(s.sim.rireki.rirekipos, 1);
  EXPECT_EQ(s.sim.yugi.reachstat[3][1], 0);
  EXPECT_EQ(s.sim.yugi.graphy0, 1500);
  EXPECT_EQ(s.view.reach_selected, -1);
}

// Plays a seeded run with the display hidden.
void Play(Simulation& sim, float days) {
  sim.yugi.digimode = DisplayMode::kHideAll;
  sim.Start();
  while (sim.yugi.nichime <= days) {
    sim.DrawTick();
    // ASSERT only returns from Play, so a caller goes on after a phase mismatch unless it checks
    // for fatal failures.
    ASSERT_EQ(sim.yugi.phase, Phase::kSettle);
    sim.SettleTick();
    ASSERT_EQ(sim.yugi.phase, Phase::kDrawDue);
  }
}

TEST(Run, ResetReturnsToTheEmptyStateButKeepsHistoryAndStatistics) {
  SeededRandom random(5);
  RecordingView view;
  Simulation sim(random, view);
  Play(sim, 3);
  const auto stats = sim.yugi.reachstat;
  const float pos = sim.rireki.rirekipos;
  // keizoku is set just before Reset, and expected copies it back from after Reset, so this test
  // leaves that value unpinned.
  sim.yugi.keizoku = 1;
  sim.Reset();

  // Expected is a default Yugi plus what Reset must keep (digimode and reachstat). The remaining
  // fields are copied from sim, so their values after Reset are not checked here.
  Yugi expected;
  expected.digimode = DisplayMode::kHideAll;
  expected.reachstat = stats;
  expected.keizoku = sim.yugi.keizoku;
  expected.jitan = sim.yugi.jitan;
  expected.graphhi = sim.yugi.graphhi;
  expected.rirekiran = sim.yugi.rirekiran;
  expected.rgraphx = sim.yugi.rgraphx;
  expected.rgraphy = sim.yugi.rgraphy;
  expected.rgraphx0 = sim.yugi.rgraphx0;
  expected.rgraphy0 = sim.yugi.rgraphy0;
  EXPECT_TRUE(sim.yugi == expected);
  EXPECT_EQ(sim.rireki.rirekipos, pos);
  EXPECT_FALSE(sim.ListRirekiDays().empty());  // replayable until the next Start
  EXPECT_FALSE(view.fuda0 || view.fuda1);
  EXPECT_EQ(view.boxes, 0);
  EXPECT_TRUE(view.today_list.empty());
}

TEST(Run, LongCrRunKeepsItsInvariants) {
  SeededRandom random(2024);
  NullView view;
  Simulation sim(random, view);
  sim.yugi.digimode = DisplayMode::kHideAll;
  sim.Start();
  float longest_chain = 0;
  while (sim.yugi.nichime <= 200) {
    sim.DrawTick();
    sim.SettleTick();
    const Yugi& y = sim.yugi;
    longest_chain = std::max(longest_chain, y.maxrenchan);
    // renchansu stays within the kCrVersion limiter of 5 on every tick, and keikabyou stays within
    // 10 * 3600 + 320 = 36320 seconds.
    ASSERT_LE(y.renchansu, 5);
    ASSERT_GE(y.mochidamasu, 0);
    ASSERT_LE(y.mochidamasu, 10000);  // four boxes under the default regulation
    ASSERT_LE(y.keikabyou, 10 * 3600 + 320);
  }
  const Yugi& y = sim.yugi;
  // Over 200 days the limiter is reached exactly and never passed.
  EXPECT_EQ(longest_chain, 5);
  // About one first hit in 338 normal spins over some 800,000 spins.
  EXPECT_NEAR(y.rkaitensu / y.rhatsuatarisu, 338, 15);
  // 確変 on 6 of 13 first hits: each first hit averages well over one jackpot.
  EXPECT_GT(y.ratarisu / y.rhatsuatarisu, 1.5);
  EXPECT_EQ(y.rsokaitensu, y.rkaitensu + y.rkakuhenkaitensu);
  EXPECT_DOUBLE_EQ(y.rshushi, y.rkankingaku - y.rshishutsugaku);
  double reaches = 0;
  // The second column of rows 1 to 9 must add up to row 0, which holds the total.
  for (int k = 1; k <= 9; ++k) reaches += y.reachstat[static_cast<std::size_t>(k)][1];
  EXPECT_EQ(reaches, y.reachstat[0][1]);
}

TEST(Run, CashMachineJitanEndsWithinItsLength) {
  SeededRandom random(77);
  NullView view;
  Simulation sim(random, view);
  sim.SelectMachineType(kCashMachine);
  sim.yugi.digimode = DisplayMode::kHideAll;
  sim.Start();
  while (sim.yugi.nichime <= 50) {
    sim.DrawTick();
    sim.SettleTick();
    if (sim.yugi.kakuhen == 1) {
      ASSERT_TRUE(sim.yugi.jitan == 100 || sim.yugi.jitan == 200);
      ASSERT_LT(sim.yugi.hamarisu, sim.yugi.jitan);
    }
  }
  EXPECT_GT(sim.yugi.rkakuhenkaitensu, 0);
}

}  // namespace
}  // namespace pokomaru
