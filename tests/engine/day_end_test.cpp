/*
 * Checks how the simulation inside ScriptedSim closes a day: GraphSlot's map from day to slot, an
 * END record written after a late jackpot, and the day's sums moved into the r totals while the
 * day's own figures are cleared. It also checks the balance graph redrawn in the view. The tests
 * read the view's records, lines and called hooks.
 */
#include <gtest/gtest.h>

#include "engine/numbers.h"
#include "test_support.h"

namespace pokomaru {
namespace {

using test::ScriptedSim;

// Slots repeat every 30 days, so 9999 = 333 × 30 + 9 lands in slot 9.
TEST(GraphSlot, DayNumberModuloThirty) {
  for (const auto& [day, slot] :
       {std::pair{1.0f, 1}, std::pair{29.0f, 29}, std::pair{30.0f, 0}, std::pair{31.0f, 1},
        std::pair{59.0f, 29}, std::pair{60.0f, 0}, std::pair{9999.0f, 9}}) {
    EXPECT_EQ(GraphSlot(day), slot) << day;
  }
}

// The jackpot starts at 35975 s. Its 20 s reach and 300 s of play end at 36295 s, ten hours and
// four minutes after 9:00, so the line reads 19:04. The same 10.08 hours round to a nobejikan of
// 10.1.
TEST(DayEnd, JackpotNearTheEndClosesAfterItsFiveMinutes) {
  ScriptedSim s;
  Yugi& y = s.sim.yugi;
  s.sim.EditZentei()->eigyo = 2;
  y.keikabyou = 36000 - 5 - 20;  // the jackpot's reach takes 20 s
  y.sokaitensu = 789;
  y.atarikan = {0, 579};
  y.atari = 1;
  y.egara = 4;
  y.reach = 2;
  y.phase = Phase::kSettle;
  s.sim.SettleTick();

  ASSERT_EQ(s.view.records.size(), 2u);
  EXPECT_EQ(s.view.records[1].gyou(), Fit("END  19 :04      0", kRirekiLineChars));
  EXPECT_EQ(s.view.records[1].byou, 36295);
  EXPECT_DOUBLE_EQ(y.nobejikan, 10.1);
  EXPECT_EQ(y.nichime, 2);
  EXPECT_EQ(y.phase, Phase::kDrawDue);
}

// The END line counts sokaitensu minus the last jackpot's count, 1000 − 790 = 210. 36240 s is
// again 19:04.
TEST(DayEnd, EndLineCountsTheSpinsSinceTheLastJackpot) {
  ScriptedSim s;
  Yugi& y = s.sim.yugi;
  y.keikabyou = 36000 + 240;
  y.keikafun = 4;
  y.sokaitensu = 1000;
  y.atarikan = {0, 790};
  s.sim.EndDay();
  EXPECT_EQ(s.view.records.back().gyou(), Fit("END  19 :04    210", kRirekiLineChars));
}

// rmaxhamari keeps its 900 because it is larger than the day's 800. The day's balance of 120000
// goes to rshushi whole but is clipped to 100000 in its graph slot. The cleared copy then shows
// that only the day's own fields were zeroed.
TEST(DayEnd, SumsTheDayAndClearsIt) {
  ScriptedSim s;
  Yugi& y = s.sim.yugi;
  s.sim.EditZentei()->eigyo = 2;
  y.keikabyou = 20000;
  y.keikaji = 5;
  y.keikafun = 33;
  y.sokaitensu = 2000;
  y.kaitensu = 1900;
  y.kakuhenkaitensu = 100;
  y.atarisu = 7;
  y.hatsuatarisu = 3;
  y.maxhamari = 800;
  y.maxrenchan = 4;
  y.kakuhen = 1;
  y.jitan = 100;
  y.mochidamasu = 5000;
  y.kankinmikomi = 150000;
  y.shishutsugaku = 30000;
  y.shushi = 120000;
  y.rmaxhamari = 900;
  s.sim.EndDay();

  EXPECT_DOUBLE_EQ(y.nobejikan, 5.6);
  EXPECT_EQ(y.rsokaitensu, 2000);
  EXPECT_EQ(y.rkaitensu, 1900);
  EXPECT_EQ(y.rkakuhenkaitensu, 100);
  EXPECT_EQ(y.ratarisu, 7);
  EXPECT_EQ(y.rhatsuatarisu, 3);
  EXPECT_EQ(y.rmaxhamari, 900);
  EXPECT_EQ(y.rmaxrenchan, 4);
  EXPECT_EQ(y.rkankingaku, 150000);       // the balls held count at their value
  EXPECT_EQ(y.rshushi, 120000);           // the full amount...
  EXPECT_EQ(y.hibetsushushi[1], 100000);  // ...while the graph is clipped
  EXPECT_EQ(y.maxshushi, 120000);

  const Yugi cleared = [&] {
    Yugi c = y;
    c.keikabyou = c.keikaji = c.keikafun = 0;
    c.kakuhen = c.museigen = c.mochidamayugi = c.jitan = 0;
    c.mochidamasu = c.sokaitensu = c.kaitensu = c.kakuhenkaitensu = 0;
    c.atarisu = c.hatsuatarisu = c.hamarisu = c.maxhamari = 0;
    c.renchansu = c.maxrenchan = c.kankingaku = c.toushigaku = c.shushi = 0;
    c.atarikan = {0, 0};
    return c;
  }();
  EXPECT_TRUE(y == cleared);
  EXPECT_TRUE(s.view.fuda0);  // unlimited play shows its tag from the day's start
  EXPECT_EQ(s.view.boxes, 0);
  EXPECT_TRUE(s.view.Called("ColourJikyu"));
  EXPECT_TRUE(s.view.Called("RefreshDayList"));
  EXPECT_EQ(s.view.reach_selected, -1);
}

// Three days at −5000 each leave the best balance at its starting 0.
TEST(DayEnd, LosingDaysLeaveTheBestBalanceAtZero) {
  ScriptedSim s;
  for (int day = 0; day < 3; ++day) {
    s.sim.yugi.shushi = -5000;
    s.sim.EndDay();
  }
  EXPECT_EQ(s.sim.yugi.maxshushi, 0);
  EXPECT_EQ(s.sim.yugi.rshushi, 0);  // nothing spent or exchanged in this fixture
}

// Day 30's balance is stored in slot 30 and also in slot 0, so day 31's page starts from it.
TEST(DayEnd, ThirtiethDayFillsBothEndsOfThePage) {
  ScriptedSim s;
  s.sim.yugi.nichime = 30;
  s.sim.yugi.shushi = 12345;
  s.sim.EndDay();
  EXPECT_EQ(s.sim.yugi.hibetsushushi[0], 12345);
  EXPECT_EQ(s.sim.yugi.hibetsushushi[30], 12345);
  EXPECT_EQ(s.sim.yugi.graphhi, 1);  // the redraw for day 31: no red segment
  for (const auto& line : s.view.lines) EXPECT_NE(line.pen, Pen::kRed);
}

// A balance b is plotted at y = 1500 − 0.015 b, and each day moves 5200 / 30 across. So 10000
// gives y = 1350 and −20000 gives y = 1800.
TEST(DayEnd, RedrawJoinsThePerDayBalances) {
  ScriptedSim s;
  s.sim.yugi.hibetsushushi[1] = 10000;
  s.sim.yugi.nichime = 2;
  s.sim.yugi.shushi = -20000;
  s.sim.EndDay();  // day 3 begins: slots 0..2 joined by two red segments
  ASSERT_EQ(s.view.lines.size(), 2u);
  const auto& a = s.view.lines[0];
  const auto& b = s.view.lines[1];
  EXPECT_EQ(a.pen, Pen::kRed);
  EXPECT_DOUBLE_EQ(a.x0, 0);
  EXPECT_DOUBLE_EQ(a.y0, 1500);
  EXPECT_DOUBLE_EQ(a.x1, 5200.0 / 30);
  EXPECT_DOUBLE_EQ(a.y1, 1350);
  EXPECT_DOUBLE_EQ(b.x1, 2 * 5200.0 / 30);
  EXPECT_DOUBLE_EQ(b.y1, 1800);
  EXPECT_EQ(s.sim.yugi.graphx0, 0);
  EXPECT_EQ(s.sim.yugi.graphy0, 1500);
}

}  // namespace
}  // namespace pokomaru
