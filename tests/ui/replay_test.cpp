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

std::vector<std::string> Lines(const QListWidget* list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  return lines;
}

// Three days played; the replay panel shown.
class Replay : public ::testing::Test {
 protected:
  void SetUp() override {
    w.form->simulation().EditZentei()->giveup = 9999999;
    w.Trigger(MenuItem::b4_0);
    w.Trigger(MenuItem::a3);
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

  void Show(const char* typed) {
    w.form->controls().ComboRireki->setEditText(QString::fromUtf8(typed));
    w.form->controls().Command_Disp->click();
  }

  TestWindow w{77};
  const MainControls& c = w.form->controls();
};

TEST_F(Replay, PanelShowsTheDayListAndAClearedGraph) {
  EXPECT_FALSE(c.PicRireki2->isHidden());
  EXPECT_FALSE(c.picgraph2->isHidden());
  EXPECT_EQ(CountPixels(c.picgraph2->image(), 0x0000FF), 0);
  EXPECT_EQ(CountPixels(c.picgraph2->image(), 0x000000), 347);
  ASSERT_EQ(c.ComboRireki->count(), 3);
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
  Show("   3日目");
  EXPECT_EQ(Lines(c.rireki2), Recorded(3));
  EXPECT_TRUE(w.messages.shown.empty());
}

TEST_F(Replay, NoDayAsksForOne) {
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
  for (const char* typed : {"9", "1e39", "1e400", "2.5"}) {
    Show(typed);
    EXPECT_TRUE(Lines(c.rireki2).empty()) << typed;
    EXPECT_EQ(c.picgraph2->image(), drawn) << typed;
  }
  EXPECT_TRUE(w.messages.shown.empty());
}

TEST_F(Replay, HidingEmptiesThePanel) {
  Show("1");
  w.Trigger(MenuItem::e3);
  EXPECT_TRUE(c.PicRireki2->isHidden());
  EXPECT_TRUE(c.picgraph2->isHidden());
  EXPECT_EQ(c.ComboRireki->count(), 0);
  EXPECT_EQ(c.ComboRireki->currentText(), "");
  EXPECT_EQ(c.rireki2->count(), 0);
}

TEST_F(Replay, PreviousRunStaysReplayableAfterReset) {
  const auto day2 = Recorded(2);
  w.Trigger(MenuItem::a4);
  w.Trigger(MenuItem::e2);
  EXPECT_EQ(c.ComboRireki->count(), 3);
  Show("2");
  EXPECT_EQ(Lines(c.rireki2), day2);
}

}  // namespace
}  // namespace pokomaru::test
