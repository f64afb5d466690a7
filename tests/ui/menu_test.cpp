/*
 * Checks the menu bar of TestWindow's FormDigi: the label tree with its access keys, the enabled
 * state of each item after a sequence of commands, and what commands do to the simulation, sound
 * calls, window title, message boxes and window visibility. Commands are run by triggering their
 * actions directly. The last test selects an item with a kana key sent to an open menu.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include "fakes.h"

namespace pokomaru::test {
namespace {

// The menu as shown: one line per item, indented by depth; "-" a separator.
void Walk(const QList<QAction*>& actions, int depth, std::vector<std::string>& out) {
  // Depth-first, so each submenu's items follow their parent line at two more spaces of indent.
  for (QAction* action : actions) {
    const std::string text = action->isSeparator() ? "-" : action->text().toStdString();
    out.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + text);
    if (action->menu() != nullptr) Walk(action->menu()->actions(), depth + 1, out);
  }
}

TEST(Menus, TreeShowsEachLabelWithItsLatinAccessKey) {
  TestWindow w;
  std::vector<std::string> shown;
  Walk(w.form->menuBar()->actions(), 0, shown);
  const std::vector<std::string> expected = {
      "実行(&G)",
      "  ﾀｲﾌﾟ(&T)",
      "    CR機版(&C)",
      "    現金機版(&G)",
      "  前提(&Z)",
      "  ｽﾀｰﾄ(&S)",
      "  ﾘｾｯﾄ(&R)",
      "  -",
      "  終了(&Q)",
      "ﾃﾞｼﾞﾀﾙ(&D)",
      "  表示(&O)",
      "  非表示(&C)",
      "    全て(&A)",
      "    ﾘｰﾁ以外(&R)",
      "    当り以外(&H)",
      "累計(&K)",
      "  表示(&O)",
      "  非表示(&C)",
      "履歴(&R)",
      "  表示(&O)",
      "  非表示(&C)",
      "ｻｳﾝﾄﾞ(&S)",
      "  あり(&O)",
      "  なし(&C)",
      "ﾍﾙﾌﾟ(&H)",
      "  ﾍﾙﾌﾟ(&H)",
      "  使い方(&T)",
      "  ぽこ丸について(&P)",
      "    CR機版(&C)",
      "    現金機版(&G)",
      "  -",
      "  作者ｿﾌﾄ紹介(&E)",
      "  -",
      "  ﾊﾞｰｼﾞｮﾝ情報(&A)",
  };
  EXPECT_EQ(shown, expected);
}

// The items whose enable state a command may change.
using enum MenuItem;
// The menu-bar headings and the remaining help items are left out; the enable test checks them
// separately, as always enabled.
const std::vector<MenuItem> kItems = {a6,   a7_0, a7_1, a2, a3, a4, a5, b2, b3,
                                      b4_0, b4_1, b4_2, c2, c3, e2, e3, f2, f3};

std::string Disabled(const TestWindow& w) {
  std::string off;
  for (const MenuItem item : kItems) {
    // Names are appended in kItems order, each followed by a space, so expected strings keep that
    // order and end with a blank.
    if (!w.Enabled(item)) off += std::string(MenuName(item)) + " ";
  }
  return off;
}

TEST(Menus, EnableStatesFollowEveryCommand) {
  TestWindow w;
  struct Step {
    std::optional<MenuItem> command;  // none: start-up
    const char* disabled;
  };
  // Steps run on one window, so each one's state carries into the next. Start (a3) disables a6,
  // a7(0), a2 and itself and enables a4; reset (a4) brings back the start-up set.
  const Step steps[] = {
      {std::nullopt, "a7(0) a4 b2 c3 e3 f2 "}, {a7_1, "a7(1) a4 b2 c3 e3 f2 "},
      {a7_0, "a7(0) a4 b2 c3 e3 f2 "},         {b4_0, "a7(0) a4 b4(0) c3 e3 f2 "},
      {b4_1, "a7(0) a4 b4(1) c3 e3 f2 "},      {b4_2, "a7(0) a4 b4(2) c3 e3 f2 "},
      {b2, "a7(0) a4 b2 c3 e3 f2 "},           {c2, "a7(0) a4 b2 c2 e3 f2 "},
      {e2, "a7(0) a4 b2 c2 e2 f2 "},           {f3, "a7(0) a4 b2 c2 e2 f3 "},
      {a3, "a6 a7(0) a2 a3 b2 c2 e2 f3 "},     {c3, "a6 a7(0) a2 a3 b2 c3 e2 f3 "},
      {a4, "a7(0) a4 b2 c3 e3 f2 "},           {a2, "a7(0) a4 b2 c3 e3 f2 "},
      {a7_1, "a7(1) a4 b2 c3 e3 f2 "},
  };
  for (const Step& step : steps) {
    // The nullopt step only records the start-up state.
    if (step.command) w.Trigger(*step.command);
    EXPECT_EQ(Disabled(w), step.disabled) << (step.command ? MenuName(*step.command) : "start-up");
  }
  for (const MenuItem bar : {a1, b1, c1, e1, f1, d1, d2, d3, d4, d6, d7}) {
    EXPECT_TRUE(w.Enabled(bar)) << MenuName(bar);
  }
}

TEST(Menus, DisplayModesSetDigimodeAndSound) {
  TestWindow w;
  w.Trigger(MenuItem::b4_1);
  // Hiding all but reaches stops the sound once.
  EXPECT_EQ(w.form->simulation().yugi.digimode, DisplayMode::kHideExceptReach);
  EXPECT_EQ(w.sound.calls, std::vector<std::string>{"stop"});
  w.sound.calls.clear();
  w.Trigger(MenuItem::b2);
  EXPECT_EQ(w.form->simulation().yugi.digimode, DisplayMode::kShown);
  // Showing the digits again stops, then starts the spin sound.
  EXPECT_EQ(w.sound.calls, (std::vector<std::string>{"stop", "kaiten.wav/1"}));
}

TEST(Menus, SoundOffSilencesUntilSoundOnOrReset) {
  TestWindow w;
  w.Trigger(MenuItem::f3);
  EXPECT_EQ(w.form->sound().soundoff, 1);
  EXPECT_EQ(w.sound.calls, std::vector<std::string>{"stop"});
  w.sound.calls.clear();
  w.Trigger(MenuItem::b4_0);
  w.Trigger(MenuItem::b2);  // would start the spin sound
  // With sound off, showing the digits gives only a second stop, with no spin sound.
  EXPECT_EQ(w.sound.calls, (std::vector<std::string>{"stop", "stop"}));
  w.Trigger(MenuItem::f2);
  EXPECT_EQ(w.form->sound().soundoff, 0);

  w.Trigger(MenuItem::f3);
  w.Trigger(MenuItem::a3);
  w.Trigger(MenuItem::a4);
  // Reset clears sound-off, which leaves f2 disabled and f3 enabled as at start-up.
  EXPECT_EQ(w.form->sound().soundoff, 0);
  EXPECT_FALSE(w.Enabled(MenuItem::f2));
  EXPECT_TRUE(w.Enabled(MenuItem::f3));
}

TEST(Menus, MachineTypeBringsItsDefaultsOnlyUntilThePremiseCommand) {
  TestWindow w;
  Simulation& sim = w.form->simulation();
  const Zentei before = sim.zentei();
  w.Trigger(MenuItem::a7_1);
  EXPECT_EQ(sim.genkinki, kCashMachine);
  EXPECT_EQ(w.form->windowTitle(), "ぽこ丸現金機版シミュレーション");
  EXPECT_EQ(sim.zentei().kakuritu, 230);
  EXPECT_EQ(sim.zentei().limiter, 999);
  Zentei others = sim.zentei();
  others.kakuritu = before.kakuritu;
  others.limiter = before.limiter;
  // The type brings only kakuritu and limiter; every other premise field is unchanged.
  EXPECT_EQ(others, before);
  w.Trigger(MenuItem::a7_0);
  EXPECT_EQ(w.form->windowTitle(), "ＣＲぽこ丸シミュレーション");
  // Switching back restores the whole premise exactly.
  EXPECT_EQ(sim.zentei(), before);

  w.Trigger(MenuItem::a2);
  EXPECT_EQ(sim.zenteihenkou, 1);
  w.Trigger(MenuItem::a3);
  w.Trigger(MenuItem::a4);
  w.Trigger(MenuItem::a7_1);
  EXPECT_EQ(sim.genkinki, kCashMachine);
  EXPECT_EQ(w.form->windowTitle(), "ぽこ丸現金機版シミュレーション");
  // Once the premise command has run, a type change keeps the current kakuritu instead of the
  // type's 230 default.
  EXPECT_EQ(sim.zentei().kakuritu, 338);
  EXPECT_EQ(sim.zenteihenkou, 1);
}

TEST(Menus, QuitAsksWithTheCrTitleAndNoKeepsEverythingGoing) {
  TestWindow w;
  w.form->show();
  w.Trigger(MenuItem::a7_1);
  w.Trigger(MenuItem::a3);
  // Only one box is expected, so one queued answer suffices.
  w.messages.answers = {MessageAnswer::kNo};
  w.Trigger(MenuItem::a5);
  ASSERT_EQ(w.messages.shown.size(), 1u);
  EXPECT_EQ(w.messages.shown[0], QuitQuestion());
  // The CR title is used even though the cash machine type is selected.
  EXPECT_EQ(w.messages.shown[0].title, "ＣＲぽこ丸シミュレーション");
  EXPECT_EQ(w.messages.shown[0].default_answer, MessageAnswer::kNo);
  EXPECT_TRUE(w.form->isVisible());
  // After No the run goes on: timer 1 still at interval 1 and no sound call made.
  EXPECT_EQ(w.form->TimerInterval(1), 1);
  EXPECT_TRUE(w.sound.calls.empty());

  w.messages.answers = {MessageAnswer::kYes};
  w.Trigger(MenuItem::a5);
  EXPECT_FALSE(w.form->isVisible());
  ASSERT_FALSE(w.sound.calls.empty());
  // After Yes the form is hidden and the first sound call is a stop.
  EXPECT_EQ(w.sound.calls.front(), "stop");
}

TEST(Menus, ClosingTheFrameAsksNothingStopsSoundAndClosesOtherWindows) {
  TestWindow w;
  w.form->show();
  // A separate top-level widget; closing the form must hide it too.
  QWidget other;
  other.show();
  w.form->close();
  EXPECT_TRUE(w.messages.shown.empty());
  EXPECT_EQ(w.sound.calls, std::vector<std::string>{"stop"});
  EXPECT_FALSE(other.isVisible());
}

TEST(Menus, KanaKeyChoosesTheItemOfItsLatinKey) {
  TestWindow w;
  w.form->show();
  QMenu* run = w.form->menuItem(MenuItem::a1)->menu();
  run->popup(QPoint(0, 0));
  QApplication::processEvents();
  // The event carries no key code, only the kana text, so the menu has to match it to the &S item
  // itself.
  QKeyEvent kana(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ﾄ"));  // S in kana mode
  QApplication::sendEvent(run, &kana);
  QApplication::processEvents();
  // A4 enabled and timer 2 at interval 10 show that start ran.
  EXPECT_TRUE(w.Enabled(MenuItem::a4));  // Start ran
  EXPECT_EQ(w.form->TimerInterval(2), 10);
  // Reset, which the enable test shows returns the items to their start-up states.
  w.Trigger(MenuItem::a4);
}

}  // namespace
}  // namespace pokomaru::test
