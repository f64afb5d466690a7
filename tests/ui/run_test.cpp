#include <string>

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>

#include <gtest/gtest.h>

#include "engine/numbers.h"
#include "engine/panels.h"
#include "fakes.h"
#include "pixels.h"
#include "ui/graph_canvas.h"
#include "ui/image_control.h"
#include "ui/reel_window.h"

namespace pokomaru::test {
namespace {

std::string Text(const QLineEdit* box) {
  return box->text().toStdString();
}

TEST(HiddenRun, FirstSpinGoesStraightToSettlement) {
  TestWindow w;
  w.Trigger(MenuItem::b4_0);
  w.Trigger(MenuItem::a3);
  w.form->Timer1Tick();
  EXPECT_EQ(w.form->simulation().yugi.phase, Phase::kSettle);
  w.form->Timer3Tick();
  EXPECT_EQ(w.form->simulation().yugi.phase, Phase::kDrawDue);
  EXPECT_EQ(Text(w.form->controls().hyouji[0]), "1");
}

// A shown spin is settled only after its animation, and the reel window
// follows the display frame by frame.
TEST(ShownRun, ReelWindowFollowsTheAnimationUntilTheSpinIsSettled) {
  TestWindow w;
  w.Trigger(MenuItem::a3);
  const MainControls& c = w.form->controls();
  const DigitalDisplay& d = w.form->display();
  int ticks = 0;
  bool reels_moved = false;
  while (w.form->simulation().yugi.sokaitensu == 0 && ++ticks < 5000) {
    w.Tick();
    for (int reel = 0; reel < 3; ++reel) {
      ASSERT_EQ(c.PictureWaku->top(reel), d.stage.top[static_cast<std::size_t>(reel)]);
    }
    reels_moved |= c.PictureWaku->top(0) != -602;
  }
  EXPECT_GT(ticks, 250);  // at least the all-reels run, the stops and the closing frames
  EXPECT_TRUE(reels_moved);
  EXPECT_EQ(w.sound.calls.front(), "kaiten.wav/1");
}

// A seeded run with every spin hidden, stepped stage by stage over three
// days: the panels agree with the state and with each other.
TEST(HiddenRun, PanelsGraphAndHistoryFollowTheDays) {
  TestWindow w(2024);
  w.form->simulation().EditZentei()->giveup = 9999999;  // full days
  w.Trigger(MenuItem::b4_0);
  w.Trigger(MenuItem::c2);
  w.Trigger(MenuItem::a3);
  const Yugi& y = w.form->simulation().yugi;
  const MainControls& c = w.form->controls();

  // Day 1, up to its first jackpot: each settled spin shows on the panel.
  int guard = 0;
  while (y.atarisu == 0 && ++guard < 100000) {
    w.Tick();
    ASSERT_EQ(Text(c.hyouji[0]), FormatFigure(y.kaitensu));
  }
  ASSERT_EQ(c.rireki->count(), 1);
  EXPECT_EQ(c.rireki->item(0)->text().toStdString(),
            w.form->simulation()
                .rireki.slot(static_cast<int>(w.form->simulation().rireki.rirekipos))
                .gyou());
  EXPECT_EQ(c.rireki->currentRow(), -1);  // the new line was selected, then nothing
  EXPECT_TRUE(c.rireki->selectedItems().isEmpty());

  w.RunUntilDay(3);
  ASSERT_EQ(y.nichime, 3);
  for (int i = 0; i < 400; ++i) w.Tick();  // well into day 3

  const auto today = TodayPanelTexts(y);
  for (std::size_t i = 0; i < today.size(); ++i) EXPECT_EQ(Text(c.hyouji[i]), today[i]) << i;
  const auto clock = ClockTexts(y);
  EXPECT_EQ(Text(c.jikan[0]), "3");
  EXPECT_EQ(Text(c.jikan[1]), clock[1]);
  EXPECT_EQ(Text(c.jikan[2]), clock[2]);
  EXPECT_EQ(c.rireki->count(), static_cast<int>(y.atarisu));

  // The cumulative panel holds days 1 and 2, its 時給 coloured by the sign.
  const auto total = CumulativePanelTexts(y);
  for (std::size_t i = 0; i < total.size(); ++i) EXPECT_EQ(Text(c.rhyouji[i]), total[i]) << i;
  EXPECT_EQ(Text(c.rhyouji[0]), FormatFigure(y.nobejikan));
  const QColor jikyu = c.rhyouji[10]->palette().color(QPalette::Text);
  EXPECT_EQ(jikyu, y.rshushi < 0 ? QColor(0xFF, 0, 0) : QColor(0, 0, 0xFF));

  // The day list offers the finished days and today.
  ASSERT_GE(c.ComboRireki->count(), 2);
  EXPECT_EQ(c.ComboRireki->itemText(0), "      1 ");
  EXPECT_EQ(c.ComboRireki->itemText(1), "      2 ");
  // The box's text from start-up names day 1, which the table still holds.
  EXPECT_EQ(c.ComboRireki->currentText(), "     1");

  // Red per-day segments up to day 2 (x 23.1), blue for today so far.
  const QImage& graph = c.picgraph1->image();
  EXPECT_GT(CountPixels(graph, 0xFF0000), 0);
  EXPECT_EQ(CountPixels(graph.copy(24, 0, graph.width() - 24, graph.height()), 0xFF0000), 0);
  EXPECT_GT(CountPixels(graph, 0x0000FF), 0);
}

TEST(HiddenRun, ReachListFollowsShownSpinsWithTheirKindSelected) {
  TestWindow w(5);
  w.Trigger(MenuItem::a3);
  const Yugi& y = w.form->simulation().yugi;
  const MainControls& c = w.form->controls();
  int guard = 0;
  while ((y.reach == 0 || y.phase != Phase::kDrawDue) && ++guard < 100000) w.Tick();
  ASSERT_NE(y.reach, 0);
  const auto lines = ReachListLines(y);
  for (int i = 0; i < 14; ++i)
    EXPECT_EQ(c.ListReach->item(i)->text().toStdString(), lines[static_cast<std::size_t>(i)]);
  EXPECT_EQ(c.ListReach->currentRow(), y.kakuhen == 1 ? 13 : y.reach);

  // Hiding all: counting goes on, the list stays until a refresh.
  w.Trigger(MenuItem::b4_0);
  EXPECT_EQ(c.ListReach->currentRow(), -1);
  const QString before = c.ListReach->item(11)->text();
  const double reaches = y.reachstat[0][1];
  guard = 0;
  while (y.reachstat[0][1] == reaches && ++guard < 100000) w.Tick();
  EXPECT_EQ(c.ListReach->item(11)->text(), before);
  w.Trigger(MenuItem::b2);
  EXPECT_EQ(c.ListReach->item(11)->text().toStdString(), ReachListLines(y)[11]);
}

}  // namespace
}  // namespace pokomaru::test

namespace pokomaru::test {
namespace {

// The room a list gives a line's text beside its scroll bar.
double TextRoom(const QListWidget& list) {
  const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  return list.viewport()->width() - 2 * margin;
}

// The counts show whole beside the scroll bar, the face condensed no more
// than it must be.
TEST(ReachList, ShowsEveryCountWhole) {
  TestWindow w;
  w.form->show();
  Simulation& sim = w.form->simulation();
  const QListWidget& list = *w.form->controls().ListReach;
  // Up to five digits a side: a year of days at the defaults, weeks at a
  // probability of 1; the total's reaches to six.
  struct Counts {
    double hits, reaches;
  };
  for (const Counts counts :
       {Counts{0, 0}, Counts{1161, 1161}, Counts{1002, 25038}, Counts{99999, 99999}}) {
    SCOPED_TRACE(counts.reaches);
    for (auto& row : sim.yugi.reachstat) row = {counts.hits, counts.reaches};
    sim.yugi.reachstat[0][1] = 10 * counts.reaches;
    sim.UpdateReachList(ReachListCommand::kRefresh);
    QApplication::processEvents();
    ASSERT_TRUE(list.verticalScrollBar()->isVisible());
    const QFontMetricsF metrics(list.font());
    const auto lines = ReachListLines(sim.yugi);
    for (int i = 0; i < list.count(); ++i) {
      const QString text = list.item(i)->text();
      ASSERT_EQ(text.toStdString(), lines[static_cast<std::size_t>(i)]);
      EXPECT_LE(metrics.horizontalAdvance(text), TextRoom(list)) << text.toStdString();
    }
    EXPECT_TRUE(list.font().stretch() == QFont::AnyStretch || list.font().stretch() >= 75);
  }
  w.form->close();
}

// A refresh keeps where the player scrolled the list and the line made
// current; a line the refresh selects is brought into view.
TEST(ReachList, RefreshKeepsThePlayersScrollAndLine) {
  TestWindow w;
  w.form->show();
  Simulation& sim = w.form->simulation();
  QListWidget& list = *w.form->controls().ListReach;
  QScrollBar& bar = *list.verticalScrollBar();
  QApplication::processEvents();
  bar.setValue(bar.maximum());
  ASSERT_GT(bar.value(), 0);
  list.setCurrentRow(11);  // the player's click on 計
  sim.UpdateReachList(ReachListCommand::kRefresh);
  EXPECT_EQ(bar.value(), bar.maximum());
  EXPECT_EQ(list.currentRow(), 11);
  EXPECT_TRUE(list.selectedItems().isEmpty());

  // A reach spin of kind 2 selects its line and scrolls it into view; the
  // next refresh that selects nothing leaves no line current.
  sim.yugi.reach = 2;
  sim.UpdateReachList(ReachListCommand::kCount, 2);
  EXPECT_EQ(list.currentRow(), 2);
  EXPECT_EQ(list.selectedItems().size(), 1);
  EXPECT_TRUE(list.visualItemRect(list.item(2)).intersects(list.viewport()->rect()));
  const int scrolled = bar.value();
  sim.UpdateReachList(ReachListCommand::kRefresh);
  EXPECT_EQ(list.currentRow(), -1);
  EXPECT_EQ(bar.value(), scrolled);
  w.form->close();
}

}  // namespace
}  // namespace pokomaru::test
