/*
 * Tests the replay panel, which menu e2 opens over a run played in hidden mode: the day list
 * ComboRireki, the line list rireki2 and the graph picgraph2. Show types a day into the box and
 * presses Command_Disp. Recorded reads the lines the history table holds for a day, so the panel
 * can be compared with the table instead of with fixed texts. The cases cover chosen and typed
 * days, input that names no day (one MissingDayBox message), days absent from the table, the
 * refill at each day end, hiding the panel and a reset.
 */
#include <string>
#include <vector>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include "fakes.h"
#include "pixels.h"
#include "ui/graph_canvas.h"
#include "ui/picture_box.h"

namespace pokomaru::test {
namespace {

// Copies each row's text in order; an empty list gives an empty vector.
std::vector<std::string> Lines(const QListWidget* list) {
  std::vector<std::string> lines;
  lines.reserve(list->count());
  for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  return lines;
}

// Three days played; the replay panel shown.
class Replay : public ::testing::Test {
 protected:
  void SetUp() override {
    // With a give-up this high no day ends early, so each day plays in full.
    w.form->simulation().EditZentei()->giveup = 9999999;
    w.Trigger(MenuItem::b4_0);
    w.Trigger(MenuItem::a3);
    // The panel's day list then holds days 1 to 3, as PanelShowsTheDayListAndAClearedGraph checks.
    w.RunUntilDay(4);
    w.Trigger(MenuItem::e2);
  }

  std::vector<std::string> Recorded(float day) const {
    std::vector<std::string> lines;
    for (const RirekiRec* rec : w.form->simulation().rireki.DayRecords(day)) {
      lines.push_back(rec->gyou());
    }
    return lines;
  }

  void Show(const char* typed) const {
    w.form->controls().ComboRireki->setEditText(QString::fromUtf8(typed));
    w.form->controls().Command_Disp->click();
  }

  // Seed 77 keeps the played days and the pixel counts below the same on every run.
  TestWindow w{77};
  const MainControls& c = w.form->controls();
};

TEST_F(Replay, PanelShowsTheDayListAndAClearedGraph) {
  EXPECT_FALSE(c.PicRireki2->isHidden());
  EXPECT_FALSE(c.picgraph2->isHidden());
  EXPECT_EQ(CountPixels(c.picgraph2->image(), 0x0000FF), 0);
  // 347 black pixels are the zero line alone, drawn from x 0 to 346, as at start-up.
  EXPECT_EQ(CountPixels(c.picgraph2->image(), 0x000000), 347);
  ASSERT_EQ(c.ComboRireki->count(), 3);
  // Day entries are padded on both sides, so day 3 reads "      3 ".
  EXPECT_EQ(c.ComboRireki->itemText(2), "      3 ");
}

TEST_F(Replay, ChosenDayListsItsLinesAndDrawsItsBalance) {
  c.ComboRireki->setCurrentIndex(1);
  c.Command_Disp->click();
  const auto lines = Lines(c.rireki2);
  EXPECT_EQ(lines, Recorded(2));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().substr(0, 3), "END");
  EXPECT_GT(CountPixels(c.picgraph2->image(), 0x0000FF), 50);
  EXPECT_TRUE(w.messages.shown.empty());
}

TEST_F(Replay, TypedDayIsReadUpToItsFirstForeignCharacter) {
  // The number ends at 日, so "   3日目" is read as day 3.
  Show("   3日目");
  EXPECT_EQ(Lines(c.rireki2), Recorded(3));
  EXPECT_TRUE(w.messages.shown.empty());
}

TEST_F(Replay, NoDayAsksForOne) {
  // Each case first shows day 1, so the list that the bad input must empty is known to be full.
  for (const char* typed : {"", "abc", "0", "  -0"}) {
    Show("1");
    ASSERT_FALSE(Lines(c.rireki2).empty());
    w.messages.shown.clear();
    Show(typed);
    EXPECT_TRUE(Lines(c.rireki2).empty()) << typed;
    ASSERT_EQ(w.messages.shown.size(), 1u) << typed;
    EXPECT_EQ(w.messages.shown[0], MissingDayBox());
    EXPECT_EQ(w.messages.shown[0].text, "調査日を選択してから実行して下さい");
    EXPECT_EQ(w.messages.shown[0].title, "調査日未選択エラー");
  }
}

TEST_F(Replay, DayNotInTheTableLeavesListEmptyAndGraphAsItWas) {
  Show("2");
  const QImage drawn = c.picgraph2->image();
  // Day 9 is not played, 1e39 exceeds the range of a float, 1e400 that of a double, and 2.5 is no
  // whole day.
  for (const char* typed : {"9", "1e39", "1e400", "2.5"}) {
    Show(typed);
    EXPECT_TRUE(Lines(c.rireki2).empty()) << typed;
    // The graph stays as day 2 drew it.
    EXPECT_EQ(c.picgraph2->image(), drawn) << typed;
  }
  EXPECT_TRUE(w.messages.shown.empty());
}

// The day end refills the day list; a day chosen or typed stays in the box
// while the table still holds it, and goes when the day has left it.
TEST_F(Replay, ChosenOrTypedDaySurvivesTheDayEndWhileItIsHeld) {
  const Yugi& y = w.form->simulation().yugi;
  struct Case {
    const char* typed;  // none: the list's second item is chosen
    bool kept;
  };
  // A typed "   3日目" and "3" name a held day; day 9 is not held and "abc" names none.
  for (const Case& t : {Case{nullptr, true}, Case{"   3日目", true}, Case{"3", true},
                        Case{"9", false}, Case{"abc", false}}) {
    SCOPED_TRACE(t.typed != nullptr ? t.typed : "chosen");
    if (t.typed != nullptr) {
      c.ComboRireki->setEditText(QString::fromUtf8(t.typed));
    } else {
      c.ComboRireki->setCurrentIndex(1);
    }
    const QString shown = c.ComboRireki->currentText();
    const int index = c.ComboRireki->currentIndex();
    const int days = c.ComboRireki->count();
    // Plays through exactly one day end, which refills the list with one more day.
    w.RunUntilDay(y.nichime + 1);
    ASSERT_EQ(c.ComboRireki->count(), days + 1);  // refilled
    if (!t.kept) {
      // A day the table does not hold leaves the box empty after the refill.
      EXPECT_EQ(c.ComboRireki->currentText(), "");
      continue;
    }
    EXPECT_EQ(c.ComboRireki->currentText(), shown);
    if (t.typed == nullptr) {
      EXPECT_EQ(c.ComboRireki->currentIndex(), index);
    }
    c.Command_Disp->click();
    // Every kept typed case names day 3; the chosen index 1 is day 2.
    EXPECT_EQ(Lines(c.rireki2), Recorded(t.typed != nullptr ? 3 : 2));
    EXPECT_TRUE(w.messages.shown.empty());
  }

  // Day 1 leaves the table (the wrap empties its slots): the box lets it go.
  c.ComboRireki->setCurrentIndex(0);
  RirekiTable& table = w.form->simulation().rireki;
  // Slots run from 1 to kRirekiSlots; setting hi to 0 on day 1's slots stands for the wrap
  // overwriting them.
  for (int i = 1; i <= kRirekiSlots; ++i) {
    if (table.slot(i).hi == 1) table.slot(i).hi = 0;
  }
  w.RunUntilDay(y.nichime + 1);
  EXPECT_EQ(c.ComboRireki->currentText(), "");
  // With day 1 gone, the first entry is day 2.
  EXPECT_EQ(c.ComboRireki->itemText(0), "      2 ");
}

TEST_F(Replay, HidingEmptiesThePanel) {
  Show("1");
  // Menu e3 hides the panel and empties its box, list and text.
  w.Trigger(MenuItem::e3);
  EXPECT_TRUE(c.PicRireki2->isHidden());
  EXPECT_TRUE(c.picgraph2->isHidden());
  EXPECT_EQ(c.ComboRireki->count(), 0);
  EXPECT_EQ(c.ComboRireki->currentText(), "");
  EXPECT_EQ(c.rireki2->count(), 0);
}

TEST_F(Replay, PreviousRunStaysReplayableAfterReset) {
  const auto day2 = Recorded(2);
  // Reset (a4) and then reopening the panel: the table still offers the three days, and day 2
  // gives the lines recorded before the reset.
  w.Trigger(MenuItem::a4);
  w.Trigger(MenuItem::e2);
  EXPECT_EQ(c.ComboRireki->count(), 3);
  Show("2");
  EXPECT_EQ(Lines(c.rireki2), day2);
}

}  // namespace
}  // namespace pokomaru::test
