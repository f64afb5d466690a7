/*
 * Checks the main window built by TestWindow at 15 and 12 twips per pixel. Each control's
 * rectangle and font are compared with a hand-written table, and captions and history lines are
 * checked to show whole. Grabbed images are used to inspect borders, banners, sprite remains, ink
 * alignment and entry colours. Other tests cover twips rounding, centring and resizing, focus and
 * selection on read-only values, and the day box. Each test builds its own TestWindow and shares
 * no state with the others.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "engine/history_line.h"
#include "fakes.h"
#include "ui/image_control.h"
#include "ui/layout.h"
#include "ui/picture_box.h"
#include "ui/reel_stage.h"
#include "ui/reel_window.h"

namespace pokomaru::test {
namespace {

// Where each control lies, in pixels within the area inside its container,
// and its font as a face letter and nominal size (none: 0).
struct Place {
  std::string name;
  std::string container;
  // Coordinates are relative to the container's inner area, so a bordered container's border is
  // not counted.
  int left, top, width, height;
  // Family maps each letter to a face; 0 means the font is not checked.
  char face = 0;  // G, g (fixed gothic), P (proportional mincho), M (mincho), d (default)
  // Nominal size at 15 tpp; ExpectedPointSize turns it into the size expected at the tested tpp.
  double size = 0;
};

// Builds the object name used for a control array element, e.g. At("zentei", 3) gives "zentei(3)".
std::string At(const char* name, int i) {
  return std::string(name) + "(" + std::to_string(i) + ")";
}

// Fixed rows come first; the loops below add array elements whose positions follow a step. A few
// elements of those arrays appear in the fixed rows because they break the pattern.
std::vector<Place> LayoutTable() {
  std::vector<Place> t = {
      {"PictureDigi", "client", 8, 8, 137, 177},
      {"picrireki", "client", 152, 8, 163, 177},
      {"PicRireki2", "client", 152, 8, 163, 177},
      {"pictennai", "client", 320, 8, 137, 177},
      {"piczentei", "client", 463, 8, 160, 178},
      {"picgraph(0)", "client", 8, 193, 448, 226},
      {"pichyouji", "client", 464, 192, 161, 225},
      {"picruikei", "client", 464, 192, 161, 225},
      {"PictureWaku", "PictureDigi", 10, 6, 115, 96},
      {"LabelReach", "PictureDigi", 10, 108, 115, 17, 'G', 8},
      {"ListReach", "PictureDigi", 10, 120, 115, 48, 'G', 8},
      {"ImageLucky(0)", "PictureWaku", 4, 2, 66, 22},
      {"ImageLucky(1)", "PictureWaku", 4, 2, 66, 22},
      {"ImageLucky(2)", "PictureWaku", 4, 70, 66, 22},
      {"ImageLucky(3)", "PictureWaku", 4, 70, 66, 22},
      {"ImageSuper(0)", "PictureWaku", 8, 56, 50, 50},
      {"ImageSuper(1)", "PictureWaku", 8, 56, 50, 50},
      {"ImageKakuhen", "PictureWaku", 0, 0, 115, 96},
      {"LabelSerifu", "PictureWaku", 5, 8, 100, 25, 'M', 8},
      {"picjikan(0)", "picrireki", 8, 8, 147, 17},
      {"rirekimei", "picrireki", 8, 32, 143, 17, 'G', 8},
      {"rireki", "picrireki", 8, 45, 143, 125, 'G', 8},
      {"jikan(0)", "picjikan(0)", 0, 0, 41, 15, 'G', 8},
      {"jikanmei(0)", "picjikan(0)", 48, 0, 25, 17, 'G', 8},
      {"jikan(1)", "picjikan(0)", 80, 0, 17, 15, 'G', 8},
      {"jikanmei(2)", "picjikan(0)", 96, 0, 25, 17, 'g', 8},
      {"jikan(2)", "picjikan(0)", 104, 0, 17, 15, 'G', 8},
      {"Command_Disp", "PicRireki2", 112, 8, 39, 19, 'd', 9},
      {"rirekimei2", "PicRireki2", 8, 32, 143, 17, 'G', 8},
      {"rireki2", "PicRireki2", 8, 45, 143, 125, 'G', 8},
      {"Label2", "pictennai", 0, 8, 89, 17, 'G', 8},
      {"fuda(0)", "pictennai", 88, 0, 32, 32},
      {"fuda(1)", "pictennai", 88, 0, 32, 32},
      {"PicTimeService", "pictennai", 5, 27, 125, 17},
      {"Pichakokisei", "pictennai", 40, 48, 89, 73},
      {"Label4", "PicTimeService", 8, 0, 97, 25, 'd', 9},
      {"Label3", "Pichakokisei", 0, 0, 81, 73, 'G', 10},
      {"Labelhakokiseisu", "Pichakokisei", 59, 26, 25, 17, 'G', 10},
      {"Picture3", "piczentei", 8, 8, 142, 161},
      {"zenteimei(9)", "Picture3", 0, 0, 140, 16, 'G', 8},
      {"zentei(8)", "Picture3", 32, 144, 101, 16, 'G', 8},
      {"Picture4", "pichyouji", 8, 8, 142, 201},
      {"hyoujimei(13)", "Picture4", 0, 0, 142, 15, 'G', 8},
      {"Picture5", "picruikei", 8, 8, 142, 209},
      {"rhyoujimei(14)", "Picture5", 0, 0, 140, 14, 'P', 8},
      {"rhyoujimei(1)", "Picture5", 0, 32, 65, 17, 'G', 8},
      {"rhyouji(1)", "Picture5", 64, 32, 72, 17, 'G', 8},
      {"picgraph(1)", "picgraph(0)", 80, 8, 353, 209},
      {"picgraph(2)", "picgraph(0)", 80, 8, 353, 209},
      {"graphmei(1)", "picgraph(0)", 8, 8, 49, 17, 'P', 10},
      {"graphmei(0)", "picgraph(0)", 8, 104, 49, 17, 'P', 10},
      {"graphmei(2)", "picgraph(0)", 8, 200, 49, 17, 'P', 10},
      {"Picture6", "picgraph(0)", 8, 133, 68, 47},
      {"graphmei(5)", "Picture6", 0, 3, 70, 25, 'P', 9},
      {"graphmei(6)", "Picture6", 0, 27, 70, 25, 'P', 9},
  };
  for (int i = 0; i < 4; ++i) {
    // Four columns 32 px apart but 33 px wide, so neighbours overlap by one pixel: i = 2 sits at
    // left 64.
    t.push_back({At("picdorubako", i), "pictennai", 32 * i, 24, 33, 153});
    for (int j = 1; j <= 10; ++j) {
      // Ten pieces stack upward 12 px apart in each column, numbered 10*i+j: j = 1 is at top 120
      // and j = 10 at top 12, and i = 1, j = 3 is imgdorubako(13).
      t.push_back({At("imgdorubako", 10 * i + j), At("picdorubako", i), 0, 132 - 12 * j, 32, 32});
    }
  }
  for (int i = 0; i <= 8; ++i)
    t.push_back({At("zenteimei", i), "Picture3", 0, 16 + 16 * i, 81, 16, 'G', 8});
  for (int i = 0; i <= 7; ++i)
    t.push_back({At("zentei", i), "Picture3", 80, 16 + 16 * i, 53, 16, 'G', 8});
  for (int i = 0; i <= 10; ++i) {
    t.push_back({At("hyoujimei", i), "Picture4", 0, 16 + 16 * i, 65, 17, 'G', 8});
    // Each caption is 65 wide from left 0 and its value starts at 64, so the two overlap by one
    // pixel.
    t.push_back({At("hyouji", i), "Picture4", 64, 16 + 16 * i, 70, 17, 'G', 8});
  }
  for (int i = 0; i <= 11; ++i) {
    // Row 1 is skipped because rhyoujimei(1) and rhyouji(1) use other widths and offsets (65 and
    // 72 from 0 and 64 instead of 57 and 80 from 0 and 56), listed above.
    if (i == 1) continue;
    t.push_back({At("rhyoujimei", i), "Picture5", 0, 16 + 16 * i, 57, 17, 'G', 8});
    t.push_back({At("rhyouji", i), "Picture5", 56, 16 + 16 * i, 80, 17, 'G', 8});
  }
  return t;
}

// 'd' and any unknown letter expect the application's default family.
QString Family(char face) {
  switch (face) {
    case 'G':
      return "IPAPGothic";
    case 'g':
      return "IPAGothic";
    case 'P':
      return "IPAPMincho";
    case 'M':
      return "IPAMincho";
    default:
      return QApplication::font().family();
  }
}

// The point sizes a 120-dpi screen gets, worked out by hand.
int ExpectedPointSize(double nominal, int tpp) {
  // At 15 tpp the nominal size is expected unchanged (as an int). Any other tpp is treated as the
  // 12 tpp case.
  if (tpp == 15) return static_cast<int>(nominal);
  if (nominal == 8) return 6;
  if (nominal == 9) return 7;
  // Every other nominal size (in the table only 10) expects 8 points.
  return 8;  // 10
}

class LayoutAt : public ::testing::TestWithParam<int> {};

// The same pixel rectangles are expected at both tpp values; only the expected point sizes change.
TEST_P(LayoutAt, EveryControlHasItsPlaceAndFont) {
  const int tpp = GetParam();
  TestWindow w(1, static_cast<int16_t>(tpp));
  FormDigi& form = *w.form;
  for (const Place& p : LayoutTable()) {
    SCOPED_TRACE(p.name);
    // findChild searches all descendants by object name, so nested panels are found from the form.
    auto* control = form.findChild<QWidget*>(QString::fromStdString(p.name));
    ASSERT_NE(control, nullptr);
    // "client" in the table stands for the form's client area rather than a named widget.
    auto* container = p.container == "client"
                          ? form.client()
                          : form.findChild<QWidget*>(QString::fromStdString(p.container));
    ASSERT_NE(container, nullptr);
    // A bordered panel holds its controls in the area within its border.
    QWidget* parent = control->parentWidget();
    // A control may sit in an inner widget one level down; that widget must then exactly fill the
    // container's contents rectangle, which is why table positions are measured inside the border.
    EXPECT_TRUE(parent == container || parent->parentWidget() == container);
    if (parent != container) {
      EXPECT_EQ(parent->geometry(), container->contentsRect());
    }
    EXPECT_EQ(control->geometry(), QRect(p.left, p.top, p.width, p.height));
    if (p.face != 0) {
      EXPECT_EQ(control->font().family(), Family(p.face));
      // For example a 'G' 8 caption expects 8 points at 15 tpp and 6 at 12.
      EXPECT_EQ(control->font().pointSize(), ExpectedPointSize(p.size, tpp));
    }
  }
  const auto* serifu = form.findChild<QWidget*>("LabelSerifu");
  // LabelSerifu's table row gives face and size; boldness is checked here because Place has no
  // field for it.
  EXPECT_TRUE(serifu->font().bold());

  // The combo box's height follows its font.
  const auto* combo = form.findChild<QComboBox*>("ComboRireki");
  // Only the position and width are fixed; the height is whatever the combo's size hint gives for
  // its current font.
  EXPECT_EQ(combo->geometry(), QRect(48, 8, 65, combo->sizeHint().height()));
  EXPECT_EQ(combo->font().family(), "IPAPGothic");
  // Nominal 10: 10 points at 15 tpp, 8 at 12.
  EXPECT_EQ(combo->font().pointSize(), ExpectedPointSize(10, tpp));

  // Not laid out: its designed size and font stay on every screen.
  const auto* hizuke = form.findChild<QWidget*>("labelhizuke(7)");
  EXPECT_EQ(hizuke->geometry(), QRect(8, 8, 43, 21));
  // The fractional 9.75 is expected at both tpp values, unlike the laid-out controls.
  EXPECT_EQ(hizuke->font().pointSizeF(), 9.75);
}

// Qt's own measure of a caption with its border and indent: at most the
// label's width means no character is cut off.
TEST_P(LayoutAt, EveryCaptionShowsWhole) {
  TestWindow w(1, static_cast<int16_t>(GetParam()));
  for (const QLabel* label : w.form->findChildren<QLabel*>()) {
    // Wrapping labels may spread text over lines and empty ones show nothing, so neither is
    // measured.
    if (label->wordWrap() || label->text().isEmpty()) continue;
    EXPECT_LE(label->sizeHint().width(), label->width())
        << label->objectName().toStdString() << " " << label->text().toStdString();
  }
}

// Every line the engine can write, with the scroll bar in view: the list never
// elides, and its widest line still fits beside the scroll bar.
TEST_P(LayoutAt, HistoryListsShowEveryLineWhole) {
  TestWindow w(1, static_cast<int16_t>(GetParam()));
  std::vector<QString> lines;
  // Values sit on digit-count boundaries (9/10, 99/100, ...) so every column width is reached. The
  // product is 6*3*4*9*13 = 8424 lines.
  for (float no : {1.f, 9.f, 10.f, 99.f, 100.f, 999.f}) {
    for (float hour : {0.f, 1.f, 14.f}) {
      for (float minute : {0.f, 9.f, 10.f, 59.f}) {
        for (float spins : {0.f, 9.f, 10.f, 99.f, 100.f, 999.f, 1000.f, 9999.f, 12345.f}) {
          for (int egara = 0; egara <= 12; ++egara) {
            // The columns are joined the same way as a history line written by the engine.
            const std::string line = RirekiNoColumn(no) + RirekiHourColumn(hour) +
                                     RirekiMinuteColumn(minute) + RirekiSpinsColumn(spins) +
                                     RirekiSymbolColumn(egara);
            // Trailing blanks only pad the columns.
            lines.push_back(QString::fromStdString(line.substr(0, line.find_last_not_of(' ') + 1)));
          }
        }
      }
    }
  }
  // Showing the form makes the scroll bar's visibility and the viewport width real values.
  w.form->show();
  for (const char* name : {"rireki", "rireki2"}) {
    SCOPED_TRACE(name);
    auto* list = w.form->findChild<QListWidget*>(name);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
    // Each ancestor is shown as well, since rireki2's panel shares its place with rireki's and may
    // start hidden, and isVisible needs every ancestor shown.
    for (QWidget* p = list; p != w.form.get(); p = p->parentWidget()) p->show();
    // Thirty rows force the vertical scroll bar. The last line generated (999, 14, 59, 12345,
    // symbol 12) is used as the filler.
    for (int i = 0; i < 30; ++i) list->addItem(lines.back());
    QApplication::processEvents();
    // If no scroll bar appeared, the width measured below would be too generous, so the test stops
    // here.
    ASSERT_TRUE(list->verticalScrollBar()->isVisible());
    // One focus-frame margin plus one pixel is taken off each side of the viewport.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const double room = list->viewport()->width() - 2 * margin;
    const QFontMetricsF metrics(list->font());
    double widest = 0;
    // The widest advance is taken over all 8424 lines, not only the filler row.
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    EXPECT_LE(widest, room);
  }
  w.form->close();
}

// Runs every LayoutAt test at 15 tpp (96 dpi) and 12 tpp (120 dpi), per the TwipsPerPixel cases
// below.
INSTANTIATE_TEST_SUITE_P(Tpp, LayoutAt, ::testing::Values(15, 12));

bool Dark(QRgb pixel) {
  // Grey level on 0..255; below 64 counts as border ink.
  return qGray(pixel) < 64;
}

// A single border is one dark line round the control, also on a white or
// grey one, and nothing of the border's kind lies inside it.
TEST(Look, SingleBordersAreOneDarkLineOnAllFourSides) {
  TestWindow w;
  const char* bordered[] = {"PictureDigi",    "picrireki",    "PicRireki2",    "pictennai",
                            "piczentei",      "picgraph(0)",  "pichyouji",     "picruikei",
                            "LabelReach",     "LabelSerifu",  "rirekimei",     "rirekimei2",
                            "labelhizuke(7)", "zenteimei(9)", "hyoujimei(13)", "rhyoujimei(14)",
                            "graphmei(0)",    "graphmei(1)",  "graphmei(2)"};
  for (const char* name : bordered) {
    SCOPED_TRACE(name);
    auto* control = w.form->findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr);
    // grab renders the control as it is drawn, border included.
    const QImage image = control->grab().toImage();
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    int dark_within = 0;
    for (int x = 0; x <= right; ++x) {
      // The whole top and bottom rows must be dark; the ASSERT stops at the first failing column.
      ASSERT_TRUE(Dark(image.pixel(x, 0)) && Dark(image.pixel(x, bottom))) << "x " << x;
      // Counts dark pixels in the row just above the bottom edge, corners excluded. With width
      // 137, right is 136 and there are 135 inner columns.
      dark_within += x > 0 && x < right && Dark(image.pixel(x, bottom - 1)) ? 1 : 0;
    }
    for (int y = 0; y <= bottom; ++y) {
      ASSERT_TRUE(Dark(image.pixel(0, y)) && Dark(image.pixel(right, y))) << "y " << y;
    }
    // A full second line would fill all right-1 inner columns (135 in the example), so anything
    // short of that passes.
    EXPECT_LT(dark_within, right - 1) << "a second line";
  }
}

// The banners' 64 x 20 pictures lie inside their one-pixel border: no column
// or row of the reels shows through inside the frame.
TEST(Look, BannerPicturesLieInsideTheirBorder) {
  TestWindow w;
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ImageControl& banner = *w.form->controls().ImageLucky[i];
    const QImage picture = banner.picture().toImage();
    // A 64 x 20 picture in a 66 x 22 control leaves exactly one pixel of border on each side.
    ASSERT_EQ(picture.size(), QSize(64, 20));
    const QImage shown = banner.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(66, 22));
    for (int y = 0; y < 22; ++y) {
      for (int x = 0; x < 66; ++x) {
        const bool border = x == 0 || y == 0 || x == 65 || y == 21;
        // Inner pixel (x, y) must equal picture pixel (x-1, y-1): shifted by one on both axes,
        // with no scaling or cropping.
        const QRgb expected = border ? qRgb(0, 0, 0) : picture.pixel(x - 1, y - 1);
        // Only the RGB bytes are compared; the alpha byte is masked off.
        ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, expected & 0xFFFFFF) << x << ", " << y;
      }
    }
  }
}

TEST(Layout, TwipsPerPixelRoundsHalvesToEven) {
  struct Case {
    double dpi;
    int16_t tpp;
  };
  // At 1440 twips to an inch, 115.2 dpi gives 12.5 and must become 12, while 1440/13.5 dpi gives
  // 13.5 and must become 14. Halves go to the even neighbour, not always up.
  for (const Case c : {Case{96, 15}, Case{120, 12}, Case{144, 10}, Case{115.2, 12},
                       Case{1440.0 / 13.5, 14}, Case{72, 20}}) {
    EXPECT_EQ(TwipsPerPixel(c.dpi), c.tpp) << c.dpi;
  }
}

TEST(Layout, TheDesignedFacesAreInstalled) {
  // These are the four families that Family maps the table's face letters to.
  const QStringList families = QFontDatabase::families();
  for (const char* family : {"IPAPGothic", "IPAGothic", "IPAPMincho", "IPAMincho"}) {
    EXPECT_TRUE(families.contains(family)) << family;
  }
}

TEST(Layout, ClientAreaIsExactCentredAndResizingMovesNothing) {
  TestWindow w;
  FormDigi& form = *w.form;
  form.show();
  QApplication::processEvents();
  // The client area is exactly 632 x 430 pixels. Its top is one below the menu bar's bottom,
  // because QRect::bottom is inclusive.
  EXPECT_EQ(form.client()->size(), QSize(632, 430));
  EXPECT_EQ(form.client()->y(), form.menuBar()->geometry().bottom() + 1);
  const QRect screen = form.screen()->geometry();
  // Centred as far as the frame was known before the window was shown.
  const int frame = form.geometry().left() - form.frameGeometry().left();
  EXPECT_NEAR(form.frameGeometry().center().x(), screen.center().x(), frame + 1);
  EXPECT_NEAR(form.frameGeometry().center().y(), screen.center().y(), frame + 1);

  auto* digi = form.findChild<QWidget*>("PictureDigi");
  auto* hyouji = form.findChild<QWidget*>("hyouji(10)");
  const QRect digi_before = digi->geometry();
  const QRect hyouji_before = hyouji->geometry();
  // After growing the window, the geometry of controls in two panels must not change, so nothing
  // stretches or re-anchors.
  form.resize(900, 700);
  QApplication::processEvents();
  EXPECT_EQ(digi->geometry(), digi_before);
  EXPECT_EQ(hyouji->geometry(), hyouji_before);
  form.close();
}

// After his last hop the running soldier waits at left 106, top -20 until he
// is placed again: the nine columns of his picture still in the window must
// show nothing of him.
TEST(Look, TheSoldierLeavesNoFleckAfterHisHop) {
  TestWindow w;
  const MainControls& c = w.form->controls();
  // A copy of the form's stage, so the sprite set below reaches the screen only through ShowStage.
  Stage stage = w.form->display().stage;
  // The picture without the sprite, used as the reference for each pixel.
  const QImage without = c.PictureWaku->grab().toImage();
  // At left 106 the 50-wide sprite overlaps only columns 106..114 of the 115-wide frame. At top
  // -20 it covers rows 0..29.
  stage.super[0] = Sprite{.visible = true,
                          .left = 106,
                          .top = -20,
                          .width = 50,
                          .height = 50,
                          .character = Character::kJyubei,
                          .picture = 4};
  ShowStage(c, stage);
  const QImage with = c.PictureWaku->grab().toImage();
  ASSERT_EQ(with.size(), QSize(115, 96));
  for (int y = 0; y < 96; ++y) {
    // Each pixel in those nine columns must be unchanged, for every row.
    for (int x = 106; x < 115; ++x)
      ASSERT_EQ(with.pixel(x, y), without.pixel(x, y)) << x << ", " << y;
  }
}

}  // namespace
}  // namespace pokomaru::test

namespace pokomaru::test {
namespace {

// The first and last rows and columns holding dark ink inside `area`.
struct Ink {
  // -1 means no ink was found; InkIn leaves every field at -1 for a blank area.
  int top = -1, bottom = -1, left = -1, right = -1;
};

Ink InkIn(const QImage& image, const QRect& area) {
  Ink ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      // Only pixels with grey below 128 count as ink. Rows are scanned top-down, so top is set
      // once and bottom keeps moving down.
      if (qGray(image.pixel(x, y)) >= 128) continue;
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
      if (ink.left < 0 || x < ink.left) ink.left = x;
      ink.right = std::max(ink.right, x);
    }
  }
  return ink;
}

// A caption and its value stand on one line, and the values of a panel end
// at one right edge, whatever the row.
TEST(Look, PanelValuesStandLevelWithTheirCaptionsAndEndAtOneEdge) {
  TestWindow w;
  const MainControls& c = w.form->controls();
  struct Panel {
    QWidget* inside;
    std::vector<QLabel*> captions;
    std::vector<QLineEdit*> values;
  };
  // Panels of 8, 11 and 12 rows: zentei 0..7, hyouji 0..10 and rhyouji 0..11.
  std::vector<Panel> panels(3);
  panels[0].inside = c.Picture3->inside();
  for (int i = 0; i <= 7; ++i) {
    panels[0].captions.push_back(c.zenteimei[static_cast<std::size_t>(i)]);
    panels[0].values.push_back(c.zentei[static_cast<std::size_t>(i)]);
  }
  panels[1].inside = c.Picture4->inside();
  for (int i = 0; i <= 10; ++i) {
    panels[1].captions.push_back(c.hyoujimei[static_cast<std::size_t>(i)]);
    panels[1].values.push_back(c.hyouji[static_cast<std::size_t>(i)]);
  }
  panels[2].inside = c.Picture5->inside();
  for (int i = 0; i <= 11; ++i) {
    panels[2].captions.push_back(c.rhyoujimei[static_cast<std::size_t>(i)]);
    panels[2].values.push_back(c.rhyouji[static_cast<std::size_t>(i)]);
  }
  // Three rounds give each panel its nth text in turn, so alignment is checked at short, medium
  // and widest values.
  for (std::size_t n = 0; n < 3; ++n) {
    for (Panel& p : panels) {
      // The widest texts each panel is given.
      const char* text = &p == panels.data() ? std::array{"0", "2.17", "9999999"}[n]
                                             : std::array{"0", "12,050", "-1,234,567"}[n];
      SCOPED_TRACE(p.inside->parentWidget()->objectName().toStdString() + " " + text);
      // The same text as caption and value, so that their ink compares.
      for (QLabel* caption : p.captions) caption->setText(QString::fromLatin1(text));
      for (QLineEdit* value : p.values) value->setText(QString::fromLatin1(text));
      // The grab is in the inner widget's coordinates, which are the coordinates of the captions'
      // and values' geometry.
      const QImage image = p.inside->grab().toImage();
      int right = -1;
      for (std::size_t i = 0; i < p.values.size(); ++i) {
        const Ink caption = InkIn(image, p.captions[i]->geometry());
        const Ink value = InkIn(image, p.values[i]->geometry());
        // A value with no ink would make the comparisons meaningless, so the test stops.
        ASSERT_GE(value.top, 0) << i;
        EXPECT_EQ(value.top, caption.top) << i;
        EXPECT_EQ(value.bottom, caption.bottom) << i;
        // The first row sets the right edge, and each later row's value ink must end in the same
        // column.
        if (right < 0) right = value.right;
        EXPECT_EQ(value.right, right) << i;
      }
    }
  }
}

}  // namespace
}  // namespace pokomaru::test

namespace pokomaru::test {
namespace {

// Every read-only value on the panels plus the time fields, in one list for the focus and
// selection checks.
std::vector<QLineEdit*> PanelValues(const MainControls& c) {
  std::vector<QLineEdit*> values(c.zentei.begin(), c.zentei.end());
  values.insert(values.end(), c.hyouji.begin(), c.hyouji.end());
  values.insert(values.end(), c.rhyouji.begin(), c.rhyouji.end());
  values.insert(values.end(), c.jikan.begin(), c.jikan.end());
  return values;
}

// The read-only values take no focus, neither by Tab nor when the focused
// control is hidden, and a click or a drag over one selects nothing.
TEST(Look, ReadOnlyValuesTakeNoFocusNorShowASelection) {
  TestWindow w;
  const MainControls& c = w.form->controls();
  w.form->show();
  w.form->activateWindow();
  // Three commands (including start) and 50 timer passes put the window in a running state before
  // focus is probed.
  w.Trigger(MenuItem::b4_0);
  w.Trigger(MenuItem::c2);
  w.Trigger(MenuItem::a3);
  for (int i = 0; i < 50; ++i) w.Tick();
  const std::vector<QLineEdit*> values = PanelValues(c);
  const auto focused_value = [&] {
    QWidget* focus = QApplication::focusWidget();
    return std::find(values.begin(), values.end(), focus) != values.end();
  };

  w.Trigger(MenuItem::e2);
  c.ComboRireki->setFocus();
  // Focus sits on the day box when e3 runs; wherever Qt moves focus next, it must not be a panel
  // value.
  w.Trigger(MenuItem::e3);
  QApplication::processEvents();
  EXPECT_FALSE(focused_value()) << QApplication::focusWidget()->objectName().toStdString();

  // Each of 60 Tab presses is checked, so any single step that lands on a value fails. The key
  // goes to the form when nothing has focus.
  for (int i = 0; i < 60; ++i) {
    QWidget* focus = QApplication::focusWidget();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(focus != nullptr ? focus : w.form.get(), &tab);
    ASSERT_FALSE(focused_value()) << QApplication::focusWidget()->objectName().toStdString();
  }

  // Through the window, as a real mouse is: it finds the control under the
  // pointer itself.
  QLineEdit& value = *c.zentei[0];
  QWindow& window = *w.form->windowHandle();
  // The form is top-level, so form coordinates are also the window coordinates the events need.
  const QPointF left = value.mapTo(w.form.get(), QPointF(2, 5));
  const QPointF right = value.mapTo(w.form.get(), QPointF(value.width() - 2, 5));
  const auto mouse = [&](QEvent::Type type, QPointF at, Qt::MouseButton button,
                         Qt::MouseButtons held) {
    QMouseEvent event(type, at, window.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
  };
  // A drag across the value from x = 2 to width - 2 with the button held.
  mouse(QEvent::MouseButtonPress, left, Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseMove, right, Qt::NoButton, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, right, Qt::LeftButton, Qt::NoButton);
  // The press, double-click, release order Qt delivers for a double click, which on an editable
  // entry would select a word.
  mouse(QEvent::MouseButtonPress, left, Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseButtonDblClick, left, Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, left, Qt::LeftButton, Qt::NoButton);
  // Every value is checked, in case the events reached some other value than zentei[0].
  for (const QLineEdit* v : values) {
    EXPECT_FALSE(v->hasSelectedText()) << v->objectName().toStdString();
    EXPECT_FALSE(v->hasFocus()) << v->objectName().toStdString();
  }
  w.form->close();
}

}  // namespace
}  // namespace pokomaru::test

namespace pokomaru::test {
namespace {

// The day box of the replay panel is an entry like any other, white where
// it is typed in, on the panel's grey.
TEST(Look, TheDayBoxIsDrawnAsAnEnabledEntry) {
  TestWindow w;
  QComboBox& combo = *w.form->controls().ComboRireki;
  // With the text cleared, no glyph covers the pixels probed below.
  combo.clearEditText();
  const QColor entry = QApplication::palette().color(QPalette::Base);
  // The colour checks assume the application palette's Base is white.
  ASSERT_EQ(entry, QColor(Qt::white));
  EXPECT_TRUE(combo.isEnabled());
  EXPECT_EQ(combo.lineEdit()->palette().color(QPalette::Base), entry);
  EXPECT_EQ(combo.view()->palette().color(QPalette::Base), entry);
  const QImage image = combo.grab().toImage();
  const QRect text = combo.lineEdit()->geometry();
  EXPECT_EQ(QColor(image.pixel(text.center())), entry);
  // Both the centre and a point 2 px inside the left edge of the text area must show the entry
  // colour.
  EXPECT_EQ(QColor(image.pixel(text.left() + 2, text.center().y())), entry);
}

}  // namespace
}  // namespace pokomaru::test
