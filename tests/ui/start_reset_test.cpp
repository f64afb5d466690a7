/*
 * Tests what the main window shows at start-up, on Start (menu a3), on errors during a run and on
 * Reset (menu a4). Each test builds a TestWindow whose argument seeds the run and whose fakes
 * record shown messages, sound calls and random failures. The tests read the MainControls widgets
 * and the simulation's state. Parameterised cases give Start several premises and check the
 * premise panel, the tag and the parlour notices. Other cases check that an error ends a run as
 * Reset does, that Start clears the reach list and Reset does not, and that numbers keep the
 * decimal point under a comma locale.
 */
#include <clocale>
#include <ostream>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include "engine/numbers.h"
#include "engine/panels.h"
#include "fakes.h"
#include "pixels.h"
#include "ui/graph_canvas.h"
#include "ui/image_control.h"
#include "ui/picture_box.h"
#include "ui/reel_window.h"

namespace pokomaru::test {
namespace {

std::string Text(const QLineEdit* box) {
  return box->text().toStdString();
}

// isHidden is true only when the widget itself was hidden, so widgets count as shown even while
// the form is not on screen.
bool Shown(const QWidget* w) {
  return !w->isHidden();
}

// Counts the boxes at indices 1 to 40; index 0 is not looked at.
int BoxesShown(const MainControls& c) {
  int n = 0;
  for (int i = 1; i <= 40; ++i) n += Shown(c.imgdorubako[static_cast<std::size_t>(i)]) ? 1 : 0;
  return n;
}

TEST(StartUp, LeavesTheWindowIdleWithDefaultsAndAZeroReachList) {
  TestWindow w;
  const FormDigi& form = *w.form;
  const MainControls& c = form.controls();
  EXPECT_EQ(form.windowTitle(), "ＣＲぽこ丸シミュレーション");
  // An interval of 0 means the timer is stopped: nothing runs before Start.
  for (int t = 1; t <= 3; ++t) EXPECT_EQ(form.TimerInterval(t), 0);
  EXPECT_EQ(w.form->simulation().zentei(), DefaultZentei(kCrVersion));
  EXPECT_FALSE(Shown(c.picruikei));
  EXPECT_FALSE(Shown(c.PicRireki2));
  EXPECT_FALSE(Shown(c.picgraph2));
  EXPECT_FALSE(Shown(c.fuda[0]) || Shown(c.fuda[1]));
  EXPECT_EQ(BoxesShown(c), 0);
  EXPECT_FALSE(Shown(c.PicTimeService));
  EXPECT_FALSE(Shown(c.Pichakokisei));
  // The box already names day 1 although its list is still empty.
  EXPECT_EQ(c.ComboRireki->currentText(), "     1");
  EXPECT_EQ(Text(c.hyouji[0]), "");
  EXPECT_EQ(Text(c.jikan[0]), "");

  // The reels stand on 12, 10 and 12; the second strips are hidden.
  EXPECT_EQ(c.PictureWaku->top(0), -602);
  EXPECT_EQ(c.PictureWaku->top(1), -74);
  EXPECT_EQ(c.PictureWaku->top(2), -602);
  for (int reel = 3; reel < 6; ++reel) EXPECT_FALSE(c.PictureWaku->reel_visible(reel));

  // One row per reach kind, with 計 at 11 and 殿丸 at 13, all counts at zero.
  ASSERT_EQ(c.ListReach->count(), 14);
  EXPECT_EQ(c.ListReach->item(1)->text(), "普通… 0/ 0");
  EXPECT_EQ(c.ListReach->item(13)->text(), "殿丸… 0/ 0");
  EXPECT_EQ(c.ListReach->currentRow(), -1);

  // The graph box is white with the zero line at y = 100 from x = 0 to 346.67.
  const QImage& graph = c.picgraph1->image();
  // The zero line ends at x 346 because its end at 346.67 is cut to whole pixels; x 347 is white,
  // giving the 347 black pixels counted below.
  EXPECT_EQ(graph.pixel(0, 100) & 0xFFFFFF, 0u);
  EXPECT_EQ(graph.pixel(346, 100) & 0xFFFFFF, 0u);
  EXPECT_EQ(graph.pixel(347, 100) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(CountPixels(c.picgraph1->image(), 0x000000), 347);
}

TEST(StartUp, ZeroLineScalesWithTheScreen) {
  // Built with these arguments, the window draws the zero line at y 125, and y 100 stays white.
  TestWindow w(1, 12);
  const QImage& graph = w.form->controls().picgraph1->image();
  EXPECT_EQ(graph.pixel(0, 125) & 0xFFFFFF, 0u);
  EXPECT_EQ(graph.pixel(0, 100) & 0xFFFFFF, 0xFFFFFFu);
}

// One Start premise: the values set before Start and the texts, shown widgets and notice caption
// expected after it.
struct StartCase {
  const char* name;
  int16_t eigyo, timeservice, hakokisei;
  float limiter, giveup;
  const char* limiter_text;
  const char* giveup_text;
  const char* eigyo_text;
  bool fuda0, time_service;
  // The time service the simulation holds after Start: Defaults keep 2, while AllUnlimited's 2
  // becomes 1.
  int16_t timeservice_after;
  const char* hakokisei_caption;  // nullptr: the notice is hidden
};

void PrintTo(const StartCase& c, std::ostream* os) {
  *os << c.name;
}

class StartWith : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartWith, FillsThePremiseAndParlourPanels) {
  const StartCase& s = GetParam();
  TestWindow w;
  Zentei z = w.form->simulation().zentei();
  z.eigyo = s.eigyo;
  z.timeservice = s.timeservice;
  z.hakokisei = s.hakokisei;
  z.limiter = s.limiter;
  z.giveup = s.giveup;
  w.form->simulation().SetZentei(z);
  w.Trigger(MenuItem::a3);
  const MainControls& c = w.form->controls();
  // Once running, timers 1 and 3 tick every 1 and timer 2 every 10.
  EXPECT_EQ(w.form->TimerInterval(1), 1);
  EXPECT_EQ(w.form->TimerInterval(2), 10);
  EXPECT_EQ(w.form->TimerInterval(3), 1);
  // Entries no case changes keep their default texts.
  EXPECT_EQ(Text(c.zentei[0]), "338");
  EXPECT_EQ(Text(c.zentei[1]), "2300");
  EXPECT_EQ(Text(c.zentei[2]), "2.17");
  EXPECT_EQ(Text(c.zentei[3]), s.limiter_text);
  EXPECT_EQ(Text(c.zentei[4]), "30");
  EXPECT_EQ(Text(c.zentei[5]), "10");
  EXPECT_EQ(Text(c.zentei[6]), "2.27");
  EXPECT_EQ(Text(c.zentei[7]), s.giveup_text);
  EXPECT_EQ(Text(c.zentei[8]), s.eigyo_text);
  EXPECT_EQ(Shown(c.fuda[0]), s.fuda0);
  EXPECT_FALSE(Shown(c.fuda[1]));
  EXPECT_EQ(Shown(c.PicTimeService), s.time_service);
  EXPECT_EQ(w.form->simulation().zentei().timeservice, s.timeservice_after);
  EXPECT_EQ(Shown(c.Pichakokisei), s.hakokisei_caption != nullptr);
  if (s.hakokisei_caption != nullptr) {
    EXPECT_EQ(c.Labelhakokiseisu->text(), s.hakokisei_caption);
  }
}

// A limiter of 999 or 100 shows 無制限 while 99 shows 99; a give-up of 9999999 shows 無制限 while
// 9999998 shows its number.
INSTANTIATE_TEST_SUITE_P(
    Premises, StartWith,
    ::testing::Values(StartCase{"Defaults", 3, 2, 3, 5, 30000, "5", "30000", "確変以降無制限",
                                false, true, 2, "４箱"},
                      StartCase{"AllUnlimited", 2, 2, 1, 999, 9999999, "無制限", "無制限",
                                "オール無制限", true, false, 1, nullptr},
                      StartCase{"SevenBoxes", 1, 1, 6, 99, 9999998, "99", "9999998", "確変中持ち玉",
                                false, false, 1, "７箱"},
                      StartCase{"LimiterAbove99", 8, 4, 2, 100, 50000, "無制限", "50000",
                                "確変→49､37無制限", false, true, 4, "３箱"}),
    [](const auto& info) { return std::string(info.param.name); });

// A random source that fails during a stage gives one error message and leaves the phase at
// kDrawDue.
TEST(Start, ErrorInAStageShowsFormBAndKeepsThePhase) {
  TestWindow w;
  w.Trigger(MenuItem::a3);
  w.random.fail = true;
  w.form->Timer1Tick();
  ASSERT_EQ(w.messages.shown.size(), 1u);
  EXPECT_EQ(w.messages.shown[0].title, "エラー");
  EXPECT_EQ(w.messages.shown[0].text,
            "エラー番号  6pokomaru でエラーが発生しました。 \rオーバーフローしました。");
  EXPECT_EQ(w.messages.shown[0].buttons, MessageButtons::kOk);
  EXPECT_EQ(w.messages.shown[0].icon, MessageIcon::kNone);
  EXPECT_EQ(w.form->simulation().yugi.phase, Phase::kDrawDue);
}

// A fault that comes back at every tick (the overflow of a spin's cost) is
// shown once; the run then ends as Reset ends it, leaving its figures in
// view, and the next Start begins afresh.
TEST(Start, AnErrorInPlayEndsTheRunAndTheNextStartBeginsAfresh) {
  TestWindow w;
  // A cost this small makes a spin's settlement overflow at every tick.
  w.form->simulation().EditZentei()->kaiten = 1e-36f;
  w.Trigger(MenuItem::b4_0);
  w.Trigger(MenuItem::a3);
  const MainControls& c = w.form->controls();
  // At most 20 ticks are allowed for the first message to appear.
  for (int i = 0; i < 20 && w.messages.shown.empty(); ++i) w.Tick();
  ASSERT_EQ(w.messages.shown.size(), 1u);
  const std::string spins = Text(c.hyouji[0]);
  // After the error, all three timers are stopped, Start and the a2 and a6 items are free, Reset
  // is disabled and the sound is stopped.
  for (int t = 1; t <= 3; ++t) EXPECT_EQ(w.form->TimerInterval(t), 0) << t;
  for (const MenuItem free : {MenuItem::a2, MenuItem::a3, MenuItem::a6})
    EXPECT_TRUE(w.Enabled(free));
  EXPECT_FALSE(w.Enabled(MenuItem::a4));
  EXPECT_EQ(w.sound.calls.back(), "stop");
  EXPECT_EQ(Text(c.hyouji[0]), spins);  // the panels as they stand

  // Restoring the defaults keeps the next run from overflowing again.
  w.form->simulation().SetZentei(DefaultZentei(kCrVersion));
  w.Trigger(MenuItem::a3);
  const Yugi& y = w.form->simulation().yugi;
  EXPECT_EQ(y.nichime, 1);
  EXPECT_EQ(y.sokaitensu, 0);
  EXPECT_EQ(Text(c.hyouji[0]), "0");
  EXPECT_EQ(c.PictureWaku->top(0), -602);
  EXPECT_FALSE(w.Enabled(MenuItem::a3));
  EXPECT_TRUE(w.Enabled(MenuItem::a4));
  // Two hundred ticks pass with no second message while the spin panel follows kaitensu.
  for (int i = 0; i < 200; ++i) w.Tick();
  EXPECT_EQ(w.messages.shown.size(), 1u);
  EXPECT_EQ(Text(c.hyouji[0]), FormatFigure(y.kaitensu));
  EXPECT_GT(y.kaitensu, 0);
}

// Premises the check accepts can still overflow a float in play: the spin's
// settlement is the overflow error, and no panel shows an infinite figure.
TEST(Start, AFloatOverflowInPlayIsTheOverflowErrorAndNoPanelShowsIt) {
  TestWindow w;
  w.form->simulation().EditZentei()->kaiten = 1e-36f;
  w.Trigger(MenuItem::b4_0);
  w.Trigger(MenuItem::a3);
  for (int i = 0; i < 20 && w.messages.shown.empty(); ++i) w.Tick();
  ASSERT_FALSE(w.messages.shown.empty());
  EXPECT_EQ(w.messages.shown[0].title, "エラー");
  EXPECT_EQ(w.messages.shown[0].text,
            "エラー番号  6pokomaru でエラーが発生しました。 \rオーバーフローしました。");
  // The phase stays at kSettle, the settlement that failed.
  EXPECT_EQ(w.form->simulation().yugi.phase, Phase::kSettle);
  // Checks every line edit under the form for inf or nan, in any case.
  for (const QLineEdit* box : w.form->findChildren<QLineEdit*>()) {
    EXPECT_FALSE(box->text().contains("inf", Qt::CaseInsensitive)) << Text(box);
    EXPECT_FALSE(box->text().contains("nan", Qt::CaseInsensitive)) << Text(box);
  }
}

// Start clears the statistics, and the list shows it whatever the display
// mode, although hidden spins are not redrawn.
TEST(Start, ClearsTheReachListOnScreenInEveryHideMode) {
  // Each hide mode gets a fresh window with the same seed 3.
  for (const MenuItem mode : {MenuItem::b4_0, MenuItem::b4_1, MenuItem::b4_2}) {
    SCOPED_TRACE(MenuName(mode));
    TestWindow w(3);
    const Yugi& y = w.form->simulation().yugi;
    const MainControls& c = w.form->controls();
    w.Trigger(mode);
    w.Trigger(MenuItem::a3);
    int guard = 0;
    while (y.reachstat[0][1] == 0 && ++guard < 100000) w.Tick();
    w.Trigger(MenuItem::b2);  // a refresh: the list shows the counts
    w.Trigger(mode);
    ASSERT_NE(c.ListReach->item(11)->text(), "計… 0/ 0");
    // Reset alone leaves the list as it is (see ReturnsEveryPanelToItsZeroTexts); only the Start
    // after it clears the counts.
    w.Trigger(MenuItem::a4);
    w.Trigger(MenuItem::a3);
    EXPECT_EQ(c.ListReach->item(11)->text().toStdString(), "計… 0/ 0");
    EXPECT_EQ(c.ListReach->currentRow(), -1);
  }
}

// A list that selects no line keeps none current when it takes the focus
// again, as it does after a menu was used: no focus is drawn on a line.
TEST(Start, ListsWithoutSelectionMakeNoLineCurrentOnFocus) {
  TestWindow w(3);
  w.Trigger(MenuItem::b4_0);
  w.Trigger(MenuItem::a3);
  const MainControls& c = w.form->controls();
  int guard = 0;
  while (c.rireki->count() == 0 && ++guard < 100000) w.Tick();
  w.Trigger(MenuItem::b2);  // a refresh that selects nothing
  for (QListWidget* list : {c.ListReach, c.rireki}) {
    SCOPED_TRACE(list->objectName().toStdString());
    ASSERT_GT(list->count(), 0);
    // Focus arrives with PopupFocusReason, as it does when a menu closes.
    QFocusEvent focus(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(list, &focus);
    EXPECT_FALSE(list->currentIndex().isValid());
    EXPECT_TRUE(list->selectedItems().isEmpty());
  }
}

TEST(Reset, ReturnsEveryPanelToItsZeroTexts) {
  TestWindow w(11);
  Zentei z = w.form->simulation().zentei();
  z.eigyo = 2;  // the tag shows from the start
  // With no give-up, the run reaches day 3 in full.
  z.giveup = 9999999;
  w.form->simulation().SetZentei(z);
  w.Trigger(MenuItem::b4_0);
  w.Trigger(MenuItem::c2);
  w.Trigger(MenuItem::a3);
  w.RunUntilDay(3);
  for (int i = 0; i < 300; ++i) w.Tick();
  const MainControls& c = w.form->controls();
  ASSERT_GT(c.rireki->count(), 0);
  ASSERT_NE(Text(c.rhyouji[0]), "0");
  ASSERT_TRUE(Shown(c.fuda[0]));
  w.Trigger(MenuItem::e2);
  // Fills the replay panel so that Reset can be seen emptying it.
  c.ComboRireki->setEditText("1");
  c.Command_Disp->click();
  ASSERT_GT(c.rireki2->count(), 0);
  // Kept to show that Reset leaves the reach list alone.
  const auto reach_before = c.ListReach->item(11)->text();

  w.Trigger(MenuItem::a4);
  for (int t = 1; t <= 3; ++t) EXPECT_EQ(w.form->TimerInterval(t), 0);
  for (const QLineEdit* box : c.hyouji)
    EXPECT_EQ(Text(box), "0") << box->objectName().toStdString();
  for (const QLineEdit* box : c.rhyouji)
    EXPECT_EQ(Text(box), "0") << box->objectName().toStdString();
  // The clock panel reads day 1, 9, 0 after Reset.
  EXPECT_EQ(Text(c.jikan[0]), "1");
  EXPECT_EQ(Text(c.jikan[1]), "9");
  EXPECT_EQ(Text(c.jikan[2]), "0");
  EXPECT_EQ(c.rireki->count(), 0);
  EXPECT_FALSE(Shown(c.fuda[0]) || Shown(c.fuda[1]));
  EXPECT_EQ(BoxesShown(c), 0);
  EXPECT_FALSE(Shown(c.PicRireki2));
  EXPECT_FALSE(Shown(c.picgraph2));
  EXPECT_EQ(c.ComboRireki->count(), 0);
  EXPECT_EQ(c.ComboRireki->currentText(), "");
  EXPECT_TRUE(Shown(c.picruikei));                         // stays as it was
  EXPECT_EQ(c.ListReach->item(11)->text(), reach_before);  // Start clears it, not Reset
  EXPECT_EQ(c.PictureWaku->top(0), -602);
  EXPECT_EQ(c.PictureWaku->top(1), -74);
  EXPECT_EQ(c.PictureWaku->top(2), -602);
  EXPECT_EQ(w.form->simulation().yugi.phase, Phase::kDrawDue);

  // Today's graph box is as start-up left it.
  TestWindow fresh;
  // A fresh window's graph stands for the start-up image, so any line left over from the run would
  // show as a difference.
  EXPECT_EQ(c.picgraph1->image(), fresh.form->controls().picgraph1->image());
  EXPECT_TRUE(w.messages.shown.empty());
}

}  // namespace
}  // namespace pokomaru::test

namespace pokomaru::test {
namespace {

// The toolkit sets the process's locale from the environment; the premise
// panel still writes its numbers with the decimal point.
TEST(Start, PremisePanelWritesTheDecimalPointUnderACommaLocale) {
  // setlocale returns null when the locale is not installed, and then the test is skipped.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
  }
  TestWindow w;
  w.Trigger(MenuItem::a3);
  const MainControls& c = w.form->controls();
  const std::string kakuhenritu = Text(c.zentei[2]);
  const std::string kankin = Text(c.zentei[6]);
  // The texts are read first; the locale is then set back to C before the checks, so later tests
  // do not run under the comma locale.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(kakuhenritu, "2.17");
  EXPECT_EQ(kankin, "2.27");
}

}  // namespace
}  // namespace pokomaru::test
