#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include "fakes.h"
#include "ui/layout.h"

namespace pokomaru::test {
namespace {

// Where each control lies, in pixels within the area inside its container,
// and its font as a face letter and nominal size (none: 0).
struct Place {
  std::string name;
  std::string container;
  int left, top, width, height;
  char face = 0;  // G, g (fixed gothic), P (proportional mincho), M (mincho), d (default)
  double size = 0;
};

std::string At(const char* name, int i) {
  return std::string(name) + "(" + std::to_string(i) + ")";
}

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
    t.push_back({At("picdorubako", i), "pictennai", 32 * i, 24, 33, 153});
    for (int j = 1; j <= 10; ++j) {
      t.push_back({At("imgdorubako", 10 * i + j), At("picdorubako", i), 0, 132 - 12 * j, 32, 32});
    }
  }
  for (int i = 0; i <= 8; ++i)
    t.push_back({At("zenteimei", i), "Picture3", 0, 16 + 16 * i, 81, 16, 'G', 8});
  for (int i = 0; i <= 7; ++i)
    t.push_back({At("zentei", i), "Picture3", 80, 16 + 16 * i, 53, 16, 'G', 8});
  for (int i = 0; i <= 10; ++i) {
    t.push_back({At("hyoujimei", i), "Picture4", 0, 16 + 16 * i, 65, 17, 'G', 8});
    t.push_back({At("hyouji", i), "Picture4", 64, 16 + 16 * i, 70, 17, 'G', 8});
  }
  for (int i = 0; i <= 11; ++i) {
    if (i == 1) continue;
    t.push_back({At("rhyoujimei", i), "Picture5", 0, 16 + 16 * i, 57, 17, 'G', 8});
    t.push_back({At("rhyouji", i), "Picture5", 56, 16 + 16 * i, 80, 17, 'G', 8});
  }
  return t;
}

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
  if (tpp == 15) return static_cast<int>(nominal);
  if (nominal == 8) return 6;
  if (nominal == 9) return 7;
  return 8;  // 10
}

class LayoutAt : public ::testing::TestWithParam<int> {};

TEST_P(LayoutAt, EveryControlHasItsPlaceAndFont) {
  const int tpp = GetParam();
  TestWindow w(1, static_cast<int16_t>(tpp));
  FormDigi& form = *w.form;
  for (const Place& p : LayoutTable()) {
    SCOPED_TRACE(p.name);
    auto* control = form.findChild<QWidget*>(QString::fromStdString(p.name));
    ASSERT_NE(control, nullptr);
    auto* container = p.container == "client"
                          ? form.client()
                          : form.findChild<QWidget*>(QString::fromStdString(p.container));
    ASSERT_NE(container, nullptr);
    // A bordered panel holds its controls in the area within its border.
    QWidget* parent = control->parentWidget();
    EXPECT_TRUE(parent == container || parent->parentWidget() == container);
    if (parent != container) {
      EXPECT_EQ(parent->geometry(), container->contentsRect());
    }
    EXPECT_EQ(control->geometry(), QRect(p.left, p.top, p.width, p.height));
    if (p.face != 0) {
      EXPECT_EQ(control->font().family(), Family(p.face));
      EXPECT_EQ(control->font().pointSize(), ExpectedPointSize(p.size, tpp));
    }
  }
  const auto* serifu = form.findChild<QWidget*>("LabelSerifu");
  EXPECT_TRUE(serifu->font().bold());

  // The combo box's height follows its font.
  const auto* combo = form.findChild<QComboBox*>("ComboRireki");
  EXPECT_EQ(combo->geometry(), QRect(48, 8, 65, combo->sizeHint().height()));
  EXPECT_EQ(combo->font().family(), "IPAPGothic");
  EXPECT_EQ(combo->font().pointSize(), ExpectedPointSize(10, tpp));

  // Not laid out: its designed size and font stay on every screen.
  const auto* hizuke = form.findChild<QWidget*>("labelhizuke(7)");
  EXPECT_EQ(hizuke->geometry(), QRect(8, 8, 43, 21));
  EXPECT_EQ(hizuke->font().pointSizeF(), 9.75);
}

INSTANTIATE_TEST_SUITE_P(Tpp, LayoutAt, ::testing::Values(15, 12));

TEST(Layout, TwipsPerPixelRoundsHalvesToEven) {
  struct Case {
    double dpi;
    int16_t tpp;
  };
  for (const Case c : {Case{96, 15}, Case{120, 12}, Case{144, 10}, Case{115.2, 12},
                       Case{1440.0 / 13.5, 14}, Case{72, 20}}) {
    EXPECT_EQ(TwipsPerPixel(c.dpi), c.tpp) << c.dpi;
  }
}

TEST(Layout, TheDesignedFacesAreInstalled) {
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
  form.resize(900, 700);
  QApplication::processEvents();
  EXPECT_EQ(digi->geometry(), digi_before);
  EXPECT_EQ(hyouji->geometry(), hyouji_before);
  form.close();
}

}  // namespace
}  // namespace pokomaru::test
