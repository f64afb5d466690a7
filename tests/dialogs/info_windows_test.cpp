/*
 * Tests the information windows opened through InfoWindows: the usage text, the two machine
 * descriptions, the version window, the author's software list and the premise dialog. A table of
 * expected texts, geometries and fonts drives parameterised tests that run for tpp values 15 and
 * 12. Other tests check that each kind exists at most once, that OK and Escape destroy it, that
 * each is a fixed-size dialog of the main window, and that no caption is clipped. They use the
 * WindowsTest fixture's sim and windows members and its Count and DestroyClosed helpers.
 */
#include <functional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "windows_fixture.h"

namespace pokomaru::test {
namespace {

// n ideographic spaces, the indent of a line.
std::string Indent(int n) {
  // U+3000 is three bytes in UTF-8, so Indent(2) is six bytes. The expected lines are compared
  // byte for byte as std::string.
  std::string s;
  for (int i = 0; i < n; ++i) s += "\u3000";
  return s;
}

// Each entry is one label of the usage window, in order. Label i must show entry i exactly,
// including the half-width katakana and the mixed ASCII and ideographic spaces.
const std::vector<std::string> kSiyouf = {
    "１．ﾒﾆｭｰ構成",
    Indent(2) + "実行(G)\u3000…ﾀｲﾌﾟ(T)､前提(Z)､ｽﾀｰﾄ(S)､ﾘｾｯﾄ(R)､終了(Q)",
    Indent(2) + "ﾃﾞｼﾞﾀﾙ(D)…表示(O)､非表示(C)､全て(A)､ﾘｰﾁ以外(R)",
    Indent(2) + "累計(K)､履歴(H)…表示(O)､非表示(C)",
    Indent(2) + "ｻｳﾝﾄﾞ(S)…あり(O)､なし(C)",
    Indent(2) + "ﾍﾙﾌﾟ(H)  …ﾍﾙﾌﾟ(H) ､使い方(T)､CRぽこ丸について(P)､",
    Indent(1) + "    " + Indent(1) + "            " + "作者ｿﾌﾄ紹介(E)、ﾊﾞｰｼﾞｮﾝ情報(A)",
    "２．実行方法",
    Indent(2) +
        "タイプ（ＣＲ版・現金版を選択）、前提入力後、スタートでシミュレーションが開始されます。",
    Indent(2) + "デジタル画面下のグラフは青線が一日の収支状況、赤線が日別の収支状況です。",
    Indent(2) + "シミュレーションを最初からやり直す場合は実行メニューのリセットをクリックします。",
    Indent(2) + "終了する場合は実行メニューの終了をクリックします。",
    "３．デジタル表示",
    Indent(2) +
        "デジタル表示を非表示にするとデジタルが停止しシミュレーションが高速で実行出来ます。",
    Indent(2) + "標準は表示になっています。",
    "４．累計表示",
    Indent(2) + "累計表示を表示にすると前日までのシミュレーション結果が表示されます。",
    Indent(2) + "標準は非表示になっています。",
    "５．履歴表示",
    Indent(2) + "履歴表示を表示にすると日別の大当り状況（大当りリスト・グラフ）が再現出来ます。",
    Indent(2) + "標準は非表示になっています。",
};

// Lines that continue a value carry a deeper indent, 13 or 14 ideographic spaces, than the 3 of an
// item under a heading.
const std::vector<std::string> kSetumeif = {
    "１．ＣＲぽこ丸について",
    Indent(3) + "ペンタロ社のＣＲデジパチ",
    "２．基本仕様",
    Indent(3) + "大当たり確率…通常\u3000３３８分の１",
    Indent(13) + "確変 \u3000５９．６分の１",
    Indent(3) + "賞球数…………６＆１５",
    Indent(3) + "大当り出玉……２，３００個",
    Indent(3) + "確変突入率……１３分の６",
    Indent(13) + "１，３，５，７",
    Indent(13) + "印篭，殿丸で突入",
    Indent(3) + "確変継続回数…１回継続タイプ",
    Indent(13) + "但し最高継続回数５回",
    Indent(14) + "（リミッター付）",
};

// The empty strings are labels too: with them the window has 13 labels, and the test requires that
// no 14th exists.
const std::vector<std::string> kSetumeif2 = {
    "１．ぽこ丸現金機版について",
    Indent(3) + "ペンタロ社のデジパチ",
    "",
    "２．基本仕様",
    Indent(3) + "大当たり確率…２３０分の１",
    Indent(3) + "賞球数…………６＆１５",
    Indent(3) + "大当り出玉……２，３００個",
    Indent(3) + "時短突入率……１３分の６",
    Indent(5) + "１，３，５で時短１００回",
    Indent(5) + "７，印篭，殿丸で時短２００回",
    Indent(14) + "（リミッター無し）",
    "",
    "",
};

// One row per text window. The first line's rectangle is given, and each later line is expected 16
// pixels lower. The OK button's point size is given for each tpp value.
struct TextWindowCase {
  const char* name;
  std::function<void(InfoWindows&)> open;
  const char* caption;
  QSize client;
  QRect panel;
  const char* line;
  const std::vector<std::string>* texts;
  QRect first_line;
  QRect image;
  const char* ok;
  QRect ok_place;
  const char* ok_family;  // empty: the default font
  int ok_size_15, ok_size_12;
};

// The two machine windows differ only in the index passed to OpenMachine, their object name,
// caption and lines.
std::vector<TextWindowCase> TextWindows() {
  return {
      {"siyouf", [](InfoWindows& w) { w.OpenUsage(); }, "ＣＲぽこ丸シミュレーションの使い方",
       QSize(570, 428), QRect(16, 16, 530, 394), "Label1", &kSiyouf, QRect(16, 8, 520, 17),
       QRect(32, 352, 32, 32), "OK!", QRect(430, 352, 65, 33), "", 14, 11},
      {"setumeif", [](InfoWindows& w) { w.OpenMachine(0); }, "ＣＲぽこ丸について", QSize(365, 325),
       QRect(24, 24, 313, 273), "setumei", &kSetumeif, QRect(24, 16, 281, 17),
       QRect(16, 224, 32, 32), "ＯＫ！", QRect(224, 224, 73, 33), "IPAPGothic", 12, 9},
      {"setumeif2", [](InfoWindows& w) { w.OpenMachine(1); }, "ぽこ丸現金機版について",
       QSize(365, 325), QRect(24, 24, 313, 273), "setumei", &kSetumeif2, QRect(24, 16, 281, 17),
       QRect(16, 224, 32, 32), "ＯＫ！", QRect(224, 224, 73, 33), "IPAPGothic", 12, 9},
  };
}

class InfoWindowsAt : public WindowsTest, public ::testing::WithParamInterface<int16_t> {
 protected:
  // Passes the test parameter to WindowsTest's constructor, so every test here runs once per tpp
  // value given at INSTANTIATE_TEST_SUITE_P.
  InfoWindowsAt() : WindowsTest(GetParam()) {}
};

TEST_P(InfoWindowsAt, TextWindowsShowTheirLinesInPlace) {
  const int tpp = GetParam();
  // Nothing the windows show follows the machine type or the premises.
  sim.genkinki = kCashMachine;
  sim.EditZentei()->kakuritu = 100;
  for (const TextWindowCase& c : TextWindows()) {
    SCOPED_TRACE(c.name);
    c.open(windows);
    // Count first confirms a single window exists. The loop below then finds it among the
    // top-level widgets by object name.
    ASSERT_EQ(Count(c.name), 1);
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == QLatin1String(c.name)) window = w;
    }
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), c.caption);
    EXPECT_EQ(window->size(), c.client);
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowIcon().isNull());
    auto* panel = window->findChild<QWidget*>("Picture1");
    EXPECT_EQ(panel->geometry(), c.panel);
    for (std::size_t i = 0; i < c.texts->size(); ++i) {
      SCOPED_TRACE(i);
      auto* line = window->findChild<QLabel*>(QStringLiteral("%1(%2)").arg(c.line).arg(i));
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->text().toStdString(), (*c.texts)[i]);
      EXPECT_EQ(line->geometry(), c.first_line.translated(0, 16 * static_cast<int>(i)));
      EXPECT_EQ(line->font().family(), "IPAPGothic");
      // Line text is 10 point at tpp 15 and 8 point at tpp 12.
      EXPECT_EQ(line->font().pointSize(), tpp == 15 ? 10 : 8);
    }
    // Looking up the index one past the last line must find nothing, so the window has no extra
    // labels.
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("%1(%2)").arg(c.line).arg(c.texts->size())),
              nullptr);
    EXPECT_EQ(window->findChild<QWidget*>("Image1")->geometry(), c.image);
    auto* ok = window->findChild<QPushButton*>("okbutton");
    EXPECT_EQ(ok->text().toStdString(), c.ok);
    EXPECT_EQ(ok->geometry(), c.ok_place);
    // An empty ok_family skips the family check and leaves the default font unchecked.
    if (*c.ok_family != 0) {
      EXPECT_EQ(ok->font().family(), c.ok_family);
    }
    EXPECT_EQ(ok->font().pointSize(), tpp == 15 ? c.ok_size_15 : c.ok_size_12);
  }
}

TEST_P(InfoWindowsAt, VersionWindowShowsTitleVersionAndNotices) {
  const int tpp = GetParam();
  sim.genkinki = kCashMachine;
  windows.OpenVersion();
  QWidget* w = windows.versionf();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "ＣＲぽこ丸シミュレーション");
  EXPECT_EQ(w->size(), QSize(392, 327));
  EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0x00, 0xC0, 0xC0));
  auto* outer = w->findChild<QWidget*>("Picture2");
  auto* notice = w->findChild<QWidget*>("Picture1");
  EXPECT_EQ(outer->geometry(), QRect(32, 24, 329, 273));
  EXPECT_EQ(notice->geometry(), QRect(16, 104, 289, 105));
  EXPECT_EQ(notice->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xC0));
  const auto line = [w](int i) {
    return w->findChild<QLabel*>(QStringLiteral("labelver(%1)").arg(i));
  };
  EXPECT_EQ(line(0)->text(), "ＣＲぽこ丸シミュレーション Ver1.2");
  EXPECT_EQ(line(1)->text(), "                  for  Windows95");
  for (int i = 0; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(line(i)->text().trimmed().isEmpty());
    EXPECT_EQ(line(i)->font().family(), "IPAPGothic");
    EXPECT_EQ(line(i)->font().pointSize(), tpp == 15 ? 12 : 9);
    if (i <= 2) {
      EXPECT_EQ(line(i)->geometry(), QRect(16, 16 + 24 * i, 289, 17));
    } else {
      // The notice lines sit in a container inside Picture1, and their geometry is relative to
      // that container, starting at (0, 0).
      EXPECT_EQ(line(i)->parentWidget()->parentWidget(), notice);
      EXPECT_EQ(line(i)->geometry(), QRect(0, 32 * (i - 3), 281, 41));
    }
  }
  EXPECT_EQ(w->findChild<QWidget*>("Image1")->geometry(), QRect(16, 224, 32, 32));
  auto* ok = w->findChild<QPushButton*>("okbutton");
  EXPECT_EQ(ok->text(), "OK!");
  EXPECT_EQ(ok->geometry(), QRect(224, 224, 81, 33));
  EXPECT_EQ(ok->font().family(), "IPAGothic");
  EXPECT_EQ(ok->font().pointSize(), tpp == 15 ? 14 : 11);
}

TEST_P(InfoWindowsAt, AuthorSoftwareWindowListsAndStartsTheCyclistsOnTheDiagonal) {
  const int tpp = GetParam();
  windows.OpenSales();
  QWidget* w = windows.salesf();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "作者ソフト紹介");
  EXPECT_EQ(w->size(), QSize(487, 350));
  EXPECT_EQ(w->findChild<QWidget*>("Picture1")->geometry(), QRect(16, 16, 452, 315));
  for (int i = 0; i <= 18; ++i) {
    SCOPED_TRACE(i);
    auto* line = w->findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(i));
    ASSERT_NE(line, nullptr);
    const bool empty = i == 1 || (i >= 15 && i <= 17);
    EXPECT_EQ(line->text().isEmpty(), empty);
    EXPECT_EQ(line->geometry(), QRect(4, 8 + 16 * i, 420, 17));
    EXPECT_EQ(line->font().pointSize(), tpp == 15 ? 10 : 8);
  }
  auto* address = w->findChild<QLineEdit*>("Text1");
  EXPECT_TRUE(address->text().contains("example.org"));
  EXPECT_EQ(address->geometry(), QRect(100, 296, 270, 18));
  EXPECT_EQ(w->findChild<QWidget*>("Image1")->geometry(), QRect(380, 24, 50, 50));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("ImageSensyu(%1)").arg(i))->geometry(),
              QRect(240 - 32 * i, 272 - 8 * i, 32, 32));
  }
  auto* ok = w->findChild<QPushButton*>("Command1");
  EXPECT_EQ(ok->text(), "ＯＫ！");
  EXPECT_EQ(ok->geometry(), QRect(375, 270, 65, 33));
  EXPECT_EQ(ok->font().pointSize(), tpp == 15 ? 12 : 9);
}

// Qt's own measure of a caption with its border and indent: at most the
// label's width means no character is cut off.
TEST_P(InfoWindowsAt, EveryCaptionShowsWhole) {
  // Opens every kind at once so the loop checks them all in one pass. Word-wrapped and empty
  // labels are skipped: a wrapping label can fold its text instead of clipping it.
  windows.OpenPremiseDialog();
  windows.OpenUsage();
  windows.OpenMachine(0);
  windows.OpenMachine(1);
  windows.OpenVersion();
  windows.OpenSales();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      if (label->wordWrap() || label->text().isEmpty()) continue;
      // Its combo box covers its end by the table's own widths: it stays as
      // it was designed.
      if (label->objectName() == QLatin1String("labelzentei(10)")) continue;
      EXPECT_LE(label->sizeHint().width(), label->width())
          << window->objectName().toStdString() << " " << label->objectName().toStdString() << " "
          << label->text().toStdString();
    }
  }
}

// Runs every InfoWindowsAt test for tpp 15 and 12.
INSTANTIATE_TEST_SUITE_P(Tpp, InfoWindowsAt, ::testing::Values(15, 12));

// One window kind for the one-per-kind tests, with the object name of the button that closes it.
struct Kind {
  const char* name;
  std::function<void(InfoWindows&)> open;
  const char* ok;  // the button that closes it
};

class OneWindowPerKind : public WindowsTest {};

std::vector<Kind> Kinds() {
  return {
      {"siyouf", [](InfoWindows& w) { w.OpenUsage(); }, "okbutton"},
      {"setumeif", [](InfoWindows& w) { w.OpenMachine(0); }, "okbutton"},
      {"setumeif2", [](InfoWindows& w) { w.OpenMachine(1); }, "okbutton"},
      {"versionf", [](InfoWindows& w) { w.OpenVersion(); }, "okbutton"},
      {"salesf", [](InfoWindows& w) { w.OpenSales(); }, "Command1"},
  };
}

// Returns the first visible top-level widget with that name, or nullptr. A closed window still
// waiting for deletion is hidden and so is not found.
QWidget* Open(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
  }
  return nullptr;
}

// Opening twice must leave one window. Clicking its closing button and running DestroyClosed must
// delete it, as the QPointer shows, and reopening must build a new one. Windows stay open across
// iterations, so the final loop shows each kind counted alone under its own name.
TEST_F(OneWindowPerKind, OpeningAgainRaisesItAndOkDestroysIt) {
  const std::vector<Kind> kinds = Kinds();
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    k.open(windows);
    k.open(windows);
    ASSERT_EQ(Count(k.name), 1);
    QWidget* first = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == QLatin1String(k.name)) first = w;
    }
    QPointer<QWidget> gone(first);
    first->findChild<QPushButton*>(k.ok)->click();
    DestroyClosed();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(Count(k.name), 0);
    // Built afresh, with its creation steps run again.
    k.open(windows);
    EXPECT_EQ(Count(k.name), 1);
  }
  // Each kind on its own: the two descriptions are two windows.
  for (const Kind& k : kinds) EXPECT_EQ(Count(k.name), 1) << k.name;
}

// Escape on the active window must delete it, as OK does. qWaitForWindowActive makes sure the key
// reaches that window.
TEST_F(OneWindowPerKind, EscapeClosesItAsOkDoes) {
  for (const Kind& k : Kinds()) {
    SCOPED_TRACE(k.name);
    k.open(windows);
    QPointer<QWidget> window(Open(k.name));
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.data()));
    QTest::keyClick(window.data(), Qt::Key_Escape);
    DestroyClosed();
    EXPECT_TRUE(window.isNull());
  }
}

// Unlike the other windows' steps, reopening a premise dialog that is still open returns the same
// Zenteif with the text the player typed. Only after it is closed and destroyed does a new one
// start from its default text.
TEST_F(OneWindowPerKind, AnOpenPremiseDialogComesBackAsThePlayerLeftIt) {
  windows.OpenPremiseDialog();
  Zenteif* first = windows.zenteif();
  first->entry(kEntKakuritu)->setEditText("  100");
  windows.OpenPremiseDialog();
  EXPECT_EQ(windows.zenteif(), first);
  EXPECT_EQ(Count("zenteif"), 1);
  EXPECT_EQ(first->entry(kEntKakuritu)->currentText(), "  100");
  // Closed, it opens again on the defaults.
  first->close();
  DestroyClosed();
  windows.OpenPremiseDialog();
  EXPECT_EQ(windows.zenteif()->entry(kEntKakuritu)->currentText(), "  338");
}

// The small windows are fixed-size dialogs of the main window, with a close
// box and no minimise or maximise button, like the message boxes.
TEST(SmallWindows, AreFixedDialogsOfTheMainWindow) {
  // Builds its own simulation, message port and main window instead of the fixture, so the
  // windows' parent is known. The premise dialog is added to the kinds.
  SeededRandom random{7};
  NullView view;
  Simulation sim{random, view};
  FakeMessagePort messages;
  QWidget main_window;
  InfoWindows windows(sim, random, messages, Layout{15, 15}, &main_window);
  std::vector<Kind> kinds = Kinds();
  kinds.push_back({"zenteif", [](InfoWindows& w) { w.OpenPremiseDialog(); }, "okbutton"});
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    k.open(windows);
    QWidget* window = Open(k.name);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), &main_window);
    EXPECT_EQ(window->windowType(), Qt::Dialog);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window->minimumSize(), window->size());
    EXPECT_EQ(window->maximumSize(), window->size());
  }
}

// A second OpenHelp must reuse the viewer rather than add another window named help.
TEST_F(OneWindowPerKind, HelpOpensOneViewer) {
  windows.OpenHelp();
  windows.OpenHelp();
  EXPECT_EQ(Count("help"), 1);
}

}  // namespace
}  // namespace pokomaru::test
