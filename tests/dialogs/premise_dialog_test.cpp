/*
 * Tests Zenteif, the premise dialog. It checks the lists and opening texts of its eleven editable
 * entries for each machine type, and how OK checks the texts: each failure appears as a box on the
 * fixture's message port, and the simulation's premises are written only when all checks pass. It
 * also checks the keys that act as OK or as the close box, the layout and fonts at each tpp, and
 * reading decimals under a comma locale. The PremiseDialog fixture wraps opening, typing and
 * clicking OK; IsOpen runs DestroyClosed first, so a closed dialog counts as gone.
 */
#include <clocale>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "engine/errors.h"
#include "ui/qt_message_port.h"
#include "windows_fixture.h"

namespace pokomaru::test {
namespace {

// Right-aligns each number from first to last in width characters with leading blanks, so
// Numbers(10, 50, 5) runs from "   10" to "   50". width must be at least the number of digits.
std::vector<std::string> Numbers(int first, int last, int width) {
  std::vector<std::string> items;
  for (int n = first; n <= last; ++n) {
    const std::string digits = std::to_string(n);
    items.push_back(std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits);
  }
  return items;
}

// Expected contents of one combo box. Opening picks cr for kCrVersion and cash for any other type.
struct Entry {
  const char* name;
  std::vector<std::string> items;
  std::string cr;    // text at opening, CR version
  std::string cash;  // cash-machine version
  const std::string& Opening(MachineType type) const { return type == kCrVersion ? cr : cash; }
};

// Listed in ZenteiEntry order: entry i here must be dialog.entry(i). The CR and cash opening texts
// differ only for the probability (338 against 230) and the limiter (5 against unlimited).
std::vector<Entry> Entries() {
  return {
      {"entkakuritu",
       {"    1", "    3", "    5", "   10", "   20", "   30", "   40", "   50", "  100", "  150",
        "  200", "  230", "  250", "  300", "  338", "  350", "  400", "  450", "  500"},
       "  338",
       "  230"},
      {"entdedama",
       {"  1800", "  1900", "  2000", "  2100", "  2200", "  2300", "  2400", "  2500"},
       "  2300",
       "  2300"},
      {"entkakuhenritu",
       {" 1", " 2", " 2.17", " 2.5", " 3", " 4", " 5", " 6", " 7", " 8"},
       " 2.17",
       " 2.17"},
      {"entlimiter",
       {"     2", "     3", "     4", "     5", "     6", "     7", "     8", "     9", "    10",
        "無制限"},
       "     5",
       "無制限"},
      {"entkaiten", Numbers(10, 50, 5), "   30", "   30"},
      {"entjikan", Numbers(1, 14, 5), "   10", "   10"},
      {"entkankin",
       {" 2.00", " 2.10", " 2.20", " 2.27", " 2.30", " 2.40", " 2.50", " 2.60", " 2.70", " 2.80",
        " 2.90", " 3.00", " 3.10", " 3.20", " 3.30", " 3.40", " 3.50", " 4.00"},
       " 2.27",
       " 2.27"},
      {"entgiveup",
       {"  5000", " 10000", " 20000", " 25000", " 30000", " 35000", " 40000", " 45000", " 50000",
        "無制限"},
       " 30000",
       " 30000"},
      {"enteigyo",
       {"確変中持玉", "オール無制限", "確変後無制限", "3\uFF657無制限",
        "3\uFF657\u21924\uFF659交換", "確変\u21924\uFF659交換", "確変\u21924\uFF656\uFF659交換",
        "確変\u219249\uFF6437無制限"},
       "確変後無制限",
       "確変後無制限"},
      {"enttimeservice",
       {"なし", "9:00-10:00", "9:00-11:00", "9:00-12:00"},
       "9:00-10:00",
       "9:00-10:00"},
      {"enthakokisei",
       {"規制なし", " \uFF13箱", " \uFF14箱", " \uFF15箱", " \uFF16箱", " \uFF17箱"},
       " \uFF14箱",
       " \uFF14箱"},
  };
}

// The label texts in the same order, shown by labelzentei(0) to labelzentei(10).
const char* kLabels[11] = {"大当たり確率 (1/?)",
                           "大当たり出玉",
                           "確変・時短率 (1/?)",
                           "最高継続回数（リミッター）",
                           "千円あたり回転率",
                           "一日あたりﾌﾟﾚｲ時間",
                           "換金率（円／個）",
                           "ｷﾞﾌﾞｱｯﾌﾟ金額",
                           "営業形態",
                           "ﾗｯｷｰﾀｲﾑｻｰﾋﾞｽ",
                           "ﾄﾞﾙ箱規制（2,500個/箱）"};

// The box every failed check shows: the fixed caption, one OK button, the exclamation icon and kOk
// as its answer.
MessageBox InputError(const char* text) {
  return MessageBox{text, "入力エラー", MessageButtons::kOk, MessageIcon::kExclamation,
                    MessageAnswer::kOk};
}

class PremiseDialog : public WindowsTest {
 protected:
  // tpp defaults to 15; PremiseDialogLayout passes its own parameter instead.
  explicit PremiseDialog(int16_t tpp = 15) : WindowsTest(tpp) {}

  // Sets the machine type before opening, because the dialog reads its entries at that moment.
  Zenteif& Open(MachineType genkinki = kCrVersion) {
    sim.genkinki = genkinki;
    windows.OpenPremiseDialog();
    return *windows.zenteif();
  }
  // setEditText puts text in the edit field without choosing a list item, as typing would.
  void Type(ZenteiEntry e, const char* text) {
    windows.zenteif()->entry(e)->setEditText(QString::fromUtf8(text));
  }
  QString Text(ZenteiEntry e) const { return windows.zenteif()->entry(e)->currentText(); }
  void Ok() { windows.zenteif()->okbutton()->click(); }
  bool IsOpen() {
    DestroyClosed();
    return windows.zenteif() != nullptr;
  }
};

class PremiseDialogOfType : public PremiseDialog,
                            public ::testing::WithParamInterface<MachineType> {};

// The premises are set away from their defaults first; every entry must still show its type's
// default text, its full list in order, and the label with the same index.
TEST_P(PremiseDialogOfType, OpensWithEveryListAndTheTypesDefaultTexts) {
  // What the premises hold does not matter: the dialog shows the defaults.
  sim.EditZentei()->kakuritu = 300;
  sim.EditZentei()->eigyo = 1;
  Zenteif& dialog = Open(GetParam());
  EXPECT_EQ(dialog.windowTitle(), "前提入力");
  const std::vector<Entry> entries = Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    SCOPED_TRACE(e.name);
    auto* box = dialog.findChild<QComboBox*>(e.name);
    // Each box is matched both by object name and by index, which ties the order of Entries to
    // ZenteiEntry.
    ASSERT_EQ(box, dialog.entry(static_cast<ZenteiEntry>(i)));
    EXPECT_TRUE(box->isEditable());
    std::vector<std::string> items;
    items.reserve(box->count());
    for (int k = 0; k < box->count(); ++k) items.push_back(box->itemText(k).toStdString());
    EXPECT_EQ(items, e.items);
    EXPECT_EQ(box->currentText().toStdString(), e.Opening(GetParam()));
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("labelzentei(%1)").arg(i));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), kLabels[i]);
  }
}

TEST_P(PremiseDialogOfType, OkAtOnceStoresTheTypesDefaultsAndCloses) {
  // Every premise starts at 1, so any field that OK fails to write still reads 1 and differs from
  // DefaultZentei. The type is switched after opening, and the stored premises must still be the
  // opening type's defaults.
  sim.SetZentei(Zentei{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  Open(GetParam());
  // The entries were read at opening; a later switch of type changes nothing.
  sim.genkinki = GetParam() == kCrVersion ? kCashMachine : kCrVersion;
  Ok();
  EXPECT_EQ(sim.zentei(), DefaultZentei(GetParam()));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Types, PremiseDialogOfType, ::testing::ValuesIn(kMachineTypes));

// The entries are typed in the reverse of the check order. The boxes still come as probability,
// exchange rate, then box limit, one for each failure instead of stopping at the first. The dialog
// stays open with the typed texts, and the premises are unchanged.
TEST_F(PremiseDialog, ThreeBadEntriesGiveThreeBoxesInCheckOrderAndChangeNothing) {
  const Zentei before = sim.zentei();
  Open();
  Type(kEntHakokisei, "\uFF14箱");  // without its leading blank
  Type(kEntKankin, "4.01");
  Type(kEntKakuritu, "abc");
  Ok();
  EXPECT_EQ(messages.shown, (std::vector<MessageBox>{InputError("確率入力エラーです。"),
                                                     InputError("換金率入力エラーです。"),
                                                     InputError("ドル箱規制選択エラー")}));
  EXPECT_EQ(sim.zentei(), before);
  ASSERT_TRUE(IsOpen());
  EXPECT_EQ(Text(kEntKankin), "4.01");  // as the player left it
}

// Choosing the unlimited item turns its text into 9999999 when OK runs, before any check, so the
// text is still changed after the probability check fails on 1001. A second OK with 300 then
// stores kUnlimitedGiveup and 300 without another box.
TEST_F(PremiseDialog, UnlimitedGiveupBecomesItsNumberInTheBoxBeforeTheCheck) {
  const Zentei before = sim.zentei();
  Open();
  windows.zenteif()->entry(kEntGiveup)->setCurrentIndex(9);
  ASSERT_EQ(Text(kEntGiveup), "無制限");
  Type(kEntKakuritu, "1001");
  Ok();
  EXPECT_EQ(messages.shown, std::vector<MessageBox>{InputError("確率は１０００分の１以下です。")});
  EXPECT_EQ(sim.zentei(), before);
  ASSERT_TRUE(IsOpen());
  EXPECT_EQ(Text(kEntGiveup), "9999999");

  Type(kEntKakuritu, "300");
  Ok();
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(sim.zentei().giveup, kUnlimitedGiveup);
  EXPECT_EQ(sim.zentei().kakuritu, 300);
  EXPECT_EQ(messages.shown.size(), 1u);
}

// After a failed OK has shown its box, closing by the close box must write nothing of what the
// check read.
TEST_F(PremiseDialog, CloseBoxAfterAFailedOkWritesNothing) {
  sim.EditZentei()->kakuritu = 123;
  const Zentei before = sim.zentei();
  Open();
  Type(kEntDedama, "0");
  Type(kEntJikan, "3");
  Ok();
  ASSERT_EQ(messages.shown.size(), 1u);
  windows.zenteif()->close();
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(sim.zentei(), before);
}

// The overflow while reading 1E39 is shown as the engine's error box for OverflowError, not as an
// input error, and the dialog stays open.
TEST_F(PremiseDialog, AnOverflowIsAnErrorBoxAndWritesNothing) {
  const Zentei before = sim.zentei();
  Open();
  Type(kEntDedama, "1E39");
  Ok();
  EXPECT_EQ(messages.shown, std::vector<MessageBox>{ErrorBox(ErrorTextFormA(OverflowError()))});
  EXPECT_EQ(sim.zentei(), before);
  EXPECT_TRUE(IsOpen());
}

// Enter in an entry is the OK button; Escape is the close box, which stores
// nothing.
TEST_F(PremiseDialog, EnterIsOkAndEscapeIsTheCloseBox) {
  // Each case reopens the dialog from kakuritu 123 and types 300, so the stored value alone tells
  // whether the key stored the premises: 300 for Return and Enter, 123 for Escape.
  const struct {
    Qt::Key key;
    bool stored;
  } cases[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Escape, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    sim.EditZentei()->kakuritu = 123;
    Zenteif& dialog = Open();
    Type(kEntKakuritu, "300");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(dialog.entry(kEntKakuritu), c.key);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(sim.zentei().kakuritu, c.stored ? 300 : 123);
  }
  EXPECT_TRUE(messages.shown.empty());
}

// Escape with an entry's list open closes the list alone; the dialog and
// what was typed stay. The key reaches the open list, or on some platforms
// the entry's text box first.
TEST_F(PremiseDialog, EscapeInAnOpenListClosesTheListOnly) {
  Zenteif& dialog = Open();
  Type(kEntDedama, "  2100");
  QComboBox& entry = *dialog.entry(kEntGiveup);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  entry.setFocus();
  // The key goes first to the list view, then to the edit field. After each, the dialog must still
  // be open with its typed text; hidePopup closes the list if the key did not.
  for (QWidget* target :
       {static_cast<QWidget*>(entry.view()), static_cast<QWidget*>(entry.lineEdit())}) {
    SCOPED_TRACE(target->metaObject()->className());
    entry.showPopup();
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    QTest::keyClick(target, Qt::Key_Escape);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(dialog.entry(kEntDedama)->currentText(), "  2100");
    entry.hidePopup();
  }
  // With no list open, Escape is the close box again.
  QTest::keyClick(&entry, Qt::Key_Escape);
  EXPECT_FALSE(IsOpen());
}

// A seven-digit amount, and a default with its leading blank, show whole in
// the entries of the numbers, at their designed width: nothing scrolls out.
TEST_F(PremiseDialog, SevenDigitAmountsShowWhole) {
  Zenteif& dialog = Open();
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  for (ZenteiEntry e : {kEntKakuritu, kEntDedama, kEntKakuhenritu, kEntLimiter, kEntKaiten,
                        kEntJikan, kEntKankin, kEntGiveup}) {
    QComboBox& entry = *dialog.entry(e);
    // 65 is the designed width of every numeric entry.
    ASSERT_EQ(entry.width(), 65);
    // As it opens, on its default.
    entry.lineEdit()->end(false);
    entry.lineEdit()->grab();
    // cursorPositionAt at x 1 gives the character position at the left edge, and 0 means the first
    // character is still in view.
    EXPECT_EQ(entry.lineEdit()->cursorPositionAt(QPoint(1, entry.lineEdit()->height() / 2)), 0)
        << entry.objectName().toStdString();
    // 9999999 is the text an unlimited give-up amount becomes; the others are defaults with
    // leading blanks and the unlimited item's text.
    for (const char* text : {"9999999", " 30000", "  2300", "無制限"}) {
      SCOPED_TRACE(entry.objectName().toStdString() + " \"" + text + "\"");
      QLineEdit& box = *entry.lineEdit();
      entry.setEditText(QString::fromUtf8(text));
      box.end(false);  // the cursor after the last character, as typing leaves it
      box.grab();      // a line edit scrolls its text when it paints
      // Nothing scrolled out on the left: the text begins at the left edge.
      EXPECT_EQ(box.cursorPositionAt(QPoint(1, box.height() / 2)), 0);
    }
  }
}

// Places within the panel's inside, and the nominal font size (0: none).
struct Place {
  QString name;
  int left, top, width, height;
  double size;
};

// Worked out by hand: on a 120-dpi screen 10 becomes 8 and 14 becomes 11.
int PointSize(double nominal, int tpp) {
  // tpp 15 keeps the nominal size. Any other tpp maps 10 to 8 and every other size to 11, so only
  // 10 and 14 are passed with tpp 12.
  if (tpp == 15) return static_cast<int>(nominal);
  return nominal == 10 ? 8 : 11;
}

class PremiseDialogLayout : public PremiseDialog, public ::testing::WithParamInterface<int16_t> {
 protected:
  PremiseDialogLayout() : PremiseDialog(GetParam()) {}
};

// Expected places are the picture and OK button, the eleven labels at x 40 and y 24 + 32 * i, and
// the eleven entries on the same rows, for example row 10 at y 344. Entry heights come from each
// box's own size hint. Every control must be a grandchild of Picture1, placed relative to the
// container between them.
TEST_P(PremiseDialogLayout, EveryControlHasItsPlaceAndScaledFont) {
  const int tpp = GetParam();
  Zenteif& dialog = Open();
  EXPECT_EQ(dialog.size(), QSize(433, 416));
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  auto* panel = dialog.findChild<QWidget*>("Picture1");
  EXPECT_EQ(panel->geometry(), QRect(24, 16, 385, 377));

  std::vector<Place> places = {{"Image1", 312, 24, 32, 32, 0}, {"okbutton", 288, 320, 73, 33, 14}};
  const int label_widths[11] = {153, 153, 153, 153, 153, 153, 153, 153, 65, 97, 145};
  for (int i = 0; i < 11; ++i) {
    places.push_back(
        {QStringLiteral("labelzentei(%1)").arg(i), 40, 24 + 32 * i, label_widths[i], 21, 10});
  }
  const std::vector<Entry> entries = Entries();
  const int lefts[11] = {191, 191, 191, 191, 191, 191, 191, 191, 104, 136, 176};
  const int widths[11] = {65, 65, 65, 65, 65, 65, 65, 65, 152, 121, 81};
  for (int i = 0; i < 11; ++i) {
    auto* box = dialog.findChild<QComboBox*>(entries[static_cast<std::size_t>(i)].name);
    places.push_back(
        {box->objectName(), lefts[i], 24 + 32 * i, widths[i], box->sizeHint().height(), 10});
    EXPECT_EQ(box->font().family(), "IPAPGothic");
  }
  for (const Place& p : places) {
    SCOPED_TRACE(p.name.toStdString());
    auto* control = dialog.findChild<QWidget*>(p.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget()->parentWidget(), panel);
    EXPECT_EQ(control->geometry(), QRect(p.left, p.top, p.width, p.height));
    if (p.size > 0) {
      EXPECT_EQ(control->font().pointSize(), PointSize(p.size, tpp));
    }
  }
}

// Runs the layout test for tpp 15 and 12.
INSTANTIATE_TEST_SUITE_P(Tpp, PremiseDialogLayout, ::testing::Values(15, 12));

}  // namespace
}  // namespace pokomaru::test

namespace pokomaru::test {
namespace {

// The boxes of a failed OK are dialogs of the premise dialog, every one of
// them, even when the window manager hands the activation to the main window
// between two boxes; and a box offers no minimise or maximise button.
TEST(PremiseDialogBoxes, AreDialogsOfThePremiseDialogWithoutMinimiseOrMaximise) {
  SeededRandom random{7};
  NullView view;
  Simulation sim{random, view};
  // A real QtMessagePort, not the fake, so each box is a real modal widget with a parent and
  // window flags to inspect.
  QtMessagePort messages;
  QWidget main_window;
  main_window.show();
  messages.SetOwner(&main_window);
  auto* dialog = new Zenteif(sim, messages, Layout{15, 15}, &main_window);
  QPointer<Zenteif> alive(dialog);
  dialog->show();
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  // Three entries are set to 0, so one OK shows three boxes in turn.
  dialog->entry(kEntKakuritu)->setEditText("0");
  dialog->entry(kEntDedama)->setEditText("0");
  dialog->entry(kEntKaiten)->setEditText("0");

  std::vector<QWidget*> parents;
  std::vector<Qt::WindowFlags> flags;
  // click() does not return while a modal box runs, so timers answer the boxes. Each tick finds
  // the active modal box, records its parent and flags, closes it, moves activation to the main
  // window and rearms until three are seen. With no box yet, it retries after 10 ms.
  std::function<void()> answer = [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) {
      QTimer::singleShot(10, answer);
      return;
    }
    parents.push_back(box->parentWidget());
    flags.push_back(box->windowFlags());
    box->close();
    main_window.activateWindow();  // as a window manager may do meanwhile
    if (parents.size() < 3) QTimer::singleShot(10, answer);
  };
  QTimer::singleShot(10, answer);
  dialog->okbutton()->click();

  ASSERT_EQ(parents.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(parents[i], alive.data());
    EXPECT_EQ(flags[i] & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(flags[i] & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags[i] & Qt::CustomizeWindowHint);
  }
  delete alive.data();
}

}  // namespace
}  // namespace pokomaru::test

namespace pokomaru::test {
namespace {

// The dialog reads its entries alike under every locale: the defaults with
// their decimal points, and a decimal comma as the end of the number.
TEST_F(PremiseDialog, ReadsTheDecimalPointUnderACommaLocale) {
  // setlocale changes the locale for the whole process, so it is set back to C before the checks
  // and is not left for later tests.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
  }
  // Under the comma locale, the first OK must store the defaults 2.17 and 2.27 as written with a
  // point. The typed 2,27 must read as 2, the comma ending the number, with no box shown.
  Open();
  Ok();
  const Zentei defaults = sim.zentei();
  Open();
  Type(kEntKankin, "2,27");
  Ok();
  const Zentei comma = sim.zentei();
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(defaults.kakuhenritu, 2.17f);
  EXPECT_EQ(defaults.kankin, 2.27f);
  EXPECT_EQ(comma.kankin, 2.0f);
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace pokomaru::test
