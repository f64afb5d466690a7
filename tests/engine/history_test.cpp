/*
 * Tests the jackpot history: the fixed-width columns of a record line, spin counts between
 * jackpots, the RirekiTable ring of kRirekiSlots records with its wrap and day list, and the day
 * list text. It also tests ReplayDay, which lists a stored day and draws its balance in the replay
 * box.
 */
#include <gtest/gtest.h>

#include "engine/history_line.h"
#include "engine/numbers.h"
#include "test_support.h"

namespace pokomaru {
namespace {

using test::ScriptedSim;

// Each column is five characters wide: the number, the hour as 9 plus keikaji, the minute, and the
// spins right-aligned. The symbol follows after an ideographic space.
TEST(HistoryLine, ColumnsAreFiveCharactersEach) {
  struct Case {
    float atarisu, keikaji, keikafun, spins;
    int egara;
    const char* line;
  };
  const Case cases[] = {
      {7, 0, 5, 45, 3, "   7    9 :05     45　３   "},
      {12, 5, 30, 345, 10, " 12    14 :30    345　印篭  "},
      {123, 10, 0, 1234, 12, "123    19 :00   1234　殿丸  "},
      {1, 0, 59, 5, 0, "   1    9 :59      5　０   "},
      // Five digits of spins lose the last one to the column width.
      {1, 0, 0, 12345, 11, "   1    9 :00   1234　達磨  "},
  };
  for (const Case& c : cases) {
    const std::string line = RirekiNoColumn(c.atarisu) + RirekiHourColumn(c.keikaji) +
                             RirekiMinuteColumn(c.keikafun) + RirekiSpinsColumn(c.spins) +
                             RirekiSymbolColumn(c.egara);
    EXPECT_EQ(line, c.line);
  }
}

// Characters 15 to 19 are the spins column. Jackpots at 44 and 100 spins show 45 and 56, the
// second counted from the first jackpot.
TEST(HistoryLine, SpinsCountFromThePreviousJackpotOrTheStartOfTheDay) {
  ScriptedSim s;
  s.sim.EditZentei()->eigyo = 2;
  for (float at : {44.0f, 100.0f}) {
    s.sim.yugi.sokaitensu = at;
    test::SettleSpin(s.sim, 1, 1, 3);
  }
  ASSERT_EQ(s.view.today_list.size(), 2u);
  EXPECT_EQ(s.view.today_list[0].substr(15, 5), "   45");
  EXPECT_EQ(s.view.today_list[1].substr(15, 5), "   56");
}

// Day 1 fills the slots up to 9000, day 2 up to 9990, and day 3 the rest. One more day-3 record
// wraps to slot 1 and blanks day 3's older slots, leaving the days in the order 3, 1, 2. Clear
// empties the list but keeps rirekipos and rirekiwrap.
TEST(RirekiTable, WrapsAfterTenThousandWithoutSplittingADay) {
  RirekiTable t;
  const RirekiLine old{.kind = RirekiLine::kEnd};
  const RirekiLine fresh{.kind = RirekiLine::kEnd, .spins = 45};
  for (int i = 1; i <= kRirekiSlots; ++i) t.Add(i <= 9000 ? 1 : (i <= 9990 ? 2 : 3), 0, 0, old);
  EXPECT_EQ(t.rirekiwrap, 0);
  EXPECT_EQ(t.Days(), (std::vector<float>{1, 2, 3}));

  EXPECT_EQ(t.Add(3, 0, 0, fresh), 1);
  EXPECT_EQ(t.rirekiwrap, 1);
  EXPECT_EQ(t.rirekipos, 1);
  // Day 3's earlier records are gone; it begins afresh from slot 1.
  EXPECT_EQ(t.slot(1).hi, 3);
  EXPECT_EQ(t.slot(1).gyou(), Fit("END   9 :00     45", kRirekiLineChars));
  EXPECT_EQ(t.slot(9995).hi, 0);
  EXPECT_EQ(t.slot(9995).gyou(), std::string(kRirekiLineChars, ' '));
  EXPECT_EQ(t.slot(2).hi, 1);  // the oldest day loses its first slot next
  EXPECT_EQ(t.Days(), (std::vector<float>{3, 1, 2}));

  t.Clear();
  EXPECT_TRUE(t.Days().empty());
  EXPECT_EQ(t.rirekipos, 1);
  EXPECT_EQ(t.rirekiwrap, 1);
}

// The day is right-aligned in seven characters and followed by one space.
TEST(RirekiTable, DayListTextEndsTheNumberInTheSeventhCharacter) {
  EXPECT_EQ(DayListText(1), "      1 ");
  EXPECT_EQ(DayListText(10), "     10 ");
  EXPECT_EQ(DayListText(999), "    999 ");
  EXPECT_EQ(DayListText(1000), "   1000 ");
}

// Stores END records for days 1, 2, 2 and 3 in slots 1 to 4, each day adding 3600 s and −10000 to
// the balance.
class Replay : public ::testing::Test {
 protected:
  void SetUp() override {
    for (float day : {1.0f, 2.0f, 2.0f, 3.0f}) {
      s.sim.yugi.nichime = day;
      s.sim.yugi.keikabyou = 3600 * day;
      s.sim.yugi.shushi = -10000 * day;
      s.sim.AddRireki(RirekiEntry::kEnd);
    }
  }
  ScriptedSim s;
};

// x scales seconds by 5200 / 36000, so 7200 s lands at 1040. y = 1500 + 0.015 × 20000 = 1800 for a
// balance of −20000.
TEST_F(Replay, ListsTheDayAndDrawsItsLineFromTheZeroLine) {
  const auto lines = s.sim.ReplayDay(2);
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_TRUE(s.view.Called("ClearGraph(2)"));
  ASSERT_EQ(s.view.lines.size(), 2u);
  const auto& first = s.view.lines[0];
  EXPECT_EQ(first.box, GraphBox::kReplay);
  EXPECT_EQ(first.x0, 0);
  EXPECT_EQ(first.y0, 1500);
  EXPECT_FLOAT_EQ(first.x1, 5200.0f / 36000 * 7200);
  EXPECT_FLOAT_EQ(first.y1, 1500 + 0.015 * 20000);
  EXPECT_EQ(s.view.lines[1].x0, first.x1);
}

// Balances of ±300000 would plot at −3000 and 6000, so the line is clipped to 50 and 3000.
TEST_F(Replay, ClipsTheBalanceToTheBox) {
  s.sim.rireki.slot(4).shushi = -300000;
  s.sim.rireki.slot(1).shushi = 300000;
  s.sim.ReplayDay(3);
  EXPECT_EQ(s.view.lines.back().y1, 3000);
  s.sim.ReplayDay(1);
  EXPECT_EQ(s.view.lines.back().y1, 50);
}

// Days 0, 4, 1e300 and −1 are not stored, so nothing is cleared or drawn.
TEST_F(Replay, AMissingDayDrawsNothing) {
  for (double d : {0.0, 4.0, 1e300, -1.0}) {
    EXPECT_TRUE(s.sim.ReplayDay(d).empty()) << d;
  }
  EXPECT_TRUE(s.view.lines.empty());
  EXPECT_FALSE(s.view.Called("ClearGraph(2)"));
}

TEST_F(Replay, UnwrappedScanStopsAtALaterDay) {
  // A stray record of day 1 after day 3 is not reached while unwrapped...
  s.sim.rireki.slot(10).hi = 1;
  EXPECT_EQ(s.sim.ReplayDay(1).size(), 1u);
  // ...and is once the table has wrapped.
  s.sim.rireki.rirekiwrap = 1;
  EXPECT_EQ(s.sim.ReplayDay(1).size(), 2u);
}

}  // namespace
}  // namespace pokomaru
