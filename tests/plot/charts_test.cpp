#include "plot/charts.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>
#include <utility>

#include "plot/canvas.h"

namespace pokomaru::plot {
namespace {

namespace fs = std::filesystem;

// A folder of this process's own, so that runs side by side never share a
// picture; removed when the tests end.
class OutFolder {
 public:
  OutFolder() {
    std::random_device device;
    path_ = fs::path(testing::TempDir()) /
            ("pokomaru-plot-" + std::to_string(device()) + std::to_string(device()));
    fs::create_directories(path_);
  }
  ~OutFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

fs::path OutDir() {
  static const OutFolder folder;
  return folder.path();
}

DaysChart Days() {
  return {"ＣＲぽこ丸 テスト", {20000, 10000, -5000, -42000, 8000, 3000, -12000, 30000}};
}

PlayersChart Players() {
  std::vector<Band> bands;
  for (int d = 1; d <= 30; ++d) {
    const double spread = 20000 * std::sqrt(d);
    bands.push_back({-1.6 * spread + 3000 * d, -0.7 * spread + 3000 * d, 2500.0 * d,
                     0.7 * spread + 3000 * d, 1.6 * spread + 3000 * d, 3000.0 * d});
  }
  return {"ぽこ丸現金機版 テスト", bands, std::nullopt};
}

SweepChart Sweep() {
  SweepCurve curve;
  for (int k = 20; k <= 36; k += 2) {
    const double v = (k - 24.5) * 2000;
    curve.x.push_back(k);
    curve.y.push_back({v, v - 1500, v + 1500});
  }
  curve.border = analysis::FindZeroCrossing(curve.x, curve.y);
  curve.border_cash = 33.3;
  SweepChart chart;
  chart.title = "ＣＲぽこ丸 スイープ";
  chart.x_label = "回転率(回/千円)";
  chart.curves = {curve};
  chart.border_4yen = 21;
  return chart;
}

// Many curves at several exchange rates, one closed-form cash border each.
SweepChart ManyCurves(int count) {
  SweepChart chart = Sweep();
  // As long a title as a sweep has, which must shrink to fit.
  chart.title =
      "ＣＲぽこ丸  1/338  出玉2300  確変1/2.17  リミッタ5  18〜30回/千円  換金2.27〜9.27円  "
      "10時間  確変以降無制限  各点64,000日  seed 18446744073709551615";
  const SweepCurve first = chart.curves.front();
  chart.curves.clear();
  for (int k = 0; k < count; ++k) {
    SweepCurve c = first;
    c.label = "換金" + std::to_string(2 + k) + ".27円";
    for (batch::Interval& y : c.y) y = {y.value + 900 * k, y.lo + 900 * k, y.hi + 900 * k};
    c.border_cash = 36 - k;
    chart.curves.push_back(c);
  }
  return chart;
}

// Losses left, gains right: the zero line runs down the middle column.
GridChart Grid() {
  GridChart chart;
  chart.title = "ＣＲぽこ丸 期待値表";
  chart.x_label = "回転率(回/千円)";
  chart.y_label = "換金率(¥/個)";
  chart.value = "1時間の収支";
  chart.x = {18, 20, 22};
  chart.y = {2.5, 3, 4};
  chart.z = {-3000, 1000, 3000, -3000, 1000, 3000, -3000, 1000, 3000};
  chart.borders = {{20.6, 20.4, 20.8}, {21, 20.8, 21.2}, {21.4, 21.2, 21.6}};
  return chart;
}

struct Picture {
  int width = 0, height = 0;
};

Picture Read(const fs::path& file) {
  if (FormatOf(file) == Format::kPng) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.string().c_str());
    EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << file;
    const Picture p{cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
    cairo_surface_destroy(s);
    return p;
  }
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  Picture p;
  const std::string svg = text.str();
  const auto at = svg.find("viewBox=\"0 0 ");
  if (at == std::string::npos) return p;
  std::istringstream box(svg.substr(at + 13));
  box >> p.width >> p.height;
  return p;
}

template <typename Chart>
void RenderBothFormats(const Chart& chart, const std::string& name) {
  for (const Size size : {Size{800, 500}, Size{1200, 480}, Size{100, 100}}) {
    for (const char* ext : {".png", ".svg", ".SVG"}) {
      const fs::path file = OutDir() / (name + std::to_string(size.width) + ext);
      fs::remove(file);
      Render(chart, size, file);
      const Picture p = Read(file);
      EXPECT_EQ(p.width, size.width) << file;
      EXPECT_EQ(p.height, size.height) << file;
    }
  }
}

TEST(ChartsTest, EveryKindRendersToBothFormatsAtTheAskedSize) {
  RenderBothFormats(Days(), "days");
  RenderBothFormats(Players(), "players");
  RenderBothFormats(Sweep(), "sweep");
  RenderBothFormats(ManyCurves(8), "many");
  RenderBothFormats(Grid(), "grid");
}

struct Pixel {
  int r, g, b;
};

class PngPixels {
 public:
  explicit PngPixels(const fs::path& file)
      : surface_(cairo_image_surface_create_from_png(file.string().c_str())) {}
  ~PngPixels() { cairo_surface_destroy(surface_); }
  Pixel At(double x, double y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const auto word = *reinterpret_cast<const uint32_t*>(
        data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4);
    return {static_cast<int>((word >> 16) & 0xff), static_cast<int>((word >> 8) & 0xff),
            static_cast<int>(word & 0xff)};
  }

 private:
  cairo_surface_t* surface_;
};

TEST(ChartsTest, ZeroLineAndARunningTotalLandWhereTheAxesPutThem) {
  const DaysChart chart = Days();
  const Size size{800, 500};
  const fs::path file = OutDir() / "known_points.png";
  Render(chart, size, file);
  const Axes axes = Layout(chart, size).total;
  const PngPixels png(file);

  // The zero line: black across the plot area, between the bars too.
  for (double x : {axes.X(0.2), axes.X(4.5), axes.X(8.4)}) {
    const Pixel p = png.At(x, axes.Y(0));
    EXPECT_LT(p.r + p.g + p.b, 3 * 90) << "at x " << x;
  }
  // Day 2's running total, 30,000: the line's dark blue, where a pixel above
  // it is the white background.
  const double x = axes.X(2);
  const double y = axes.Y(30000);
  const Pixel on = png.At(x, y);
  EXPECT_LT(on.r, 90);
  EXPECT_GT(on.b, on.r + 40);
  const Pixel above = png.At(x + 6, y - 12);
  EXPECT_GT(above.r + above.g + above.b, 3 * 240);
}

bool Bluish(Pixel p) {
  return p.b > p.r + 30;
}
bool Reddish(Pixel p) {
  return p.r > p.b + 30;
}
bool White(Pixel p) {
  return p.r + p.g + p.b > 3 * 245;
}

// The heat map's cells in their colours, the zero line where the values
// cross zero (linear between the points), each row's border where it says,
// and the values given in any order.
TEST(ChartsTest, HeatMapCellsZeroLineAndBordersLandWhereTheAxesPutThem) {
  GridChart chart = Grid();
  // The rows given top first, their values alike: the picture is the same.
  chart.y = {4, 3, 2.5};
  const Size size{800, 500};
  const fs::path file = OutDir() / "grid_points.png";
  Render(chart, size, file);
  const Axes axes = Layout(chart, size);
  const PngPixels png(file);
  EXPECT_TRUE(Bluish(png.At(axes.X(18), axes.Y(2.75))));
  EXPECT_TRUE(Reddish(png.At(axes.X(22), axes.Y(3.5))));
  // −3000 to 1000 crosses zero three quarters of the way from 18 to 20.
  const Pixel line = png.At(axes.X(19.5), axes.Y(2.75));
  EXPECT_LT(line.r + line.g + line.b, 3 * 90);
  const Pixel beside = png.At(axes.X(19.5) + 8, axes.Y(2.75));
  EXPECT_FALSE(beside.r + beside.g + beside.b < 3 * 90);
  // Each border's dot on its own row.
  for (const auto& [x, y] : {std::pair{20.6, 4.0}, std::pair{21.0, 3.0}, std::pair{21.4, 2.5}}) {
    const Pixel dot = png.At(axes.X(x), axes.Y(y));
    EXPECT_LT(dot.r + dot.g + dot.b, 3 * 90) << x;
  }

  chart.x = {20};
  EXPECT_THROW(Render(chart, size, OutDir() / "one.png"), std::invalid_argument);
}

// On the running total's axis a thousand days' bars were a seam a few pixels
// high along the zero line; on their own axis the tallest takes a good part.
TEST(ChartsTest, DailyBarsKeepTheirHeightBesideALongRunningTotal) {
  DaysChart chart{"1000日", std::vector<double>(1000, 2000)};
  for (int d = 100; d < 200; ++d) chart.day_balance[d] = -12000;
  for (int d = 400; d < 500; ++d) chart.day_balance[d] = 30000;
  const Size size{800, 500};
  const fs::path file = OutDir() / "thousand_days.png";
  Render(chart, size, file);
  const DaysAxes axes = Layout(chart, size);
  EXPECT_GE(axes.days.area().top, axes.total.area().bottom());
  const Axes& days = axes.days;
  EXPECT_GT((days.Y(0) - days.Y(30000)) / days.area().height, 0.4);

  const PngPixels png(file);
  EXPECT_TRUE(Bluish(png.At(days.X(450), days.Y(15000))));
  EXPECT_TRUE(Reddish(png.At(days.X(150), days.Y(-6000))));
  EXPECT_TRUE(White(png.At(days.X(150), days.Y(15000))));
}

// Eight curves' legend used to run off both sides of the picture, and a
// long title did too.
TEST(ChartsTest, TitleAndALegendTooWideForOneRowStayInThePicture) {
  const Size size{640, 400};
  const SweepChart chart = ManyCurves(8);
  const Axes axes = Layout(chart, size);
  EXPECT_GT(axes.area().top, Layout(Sweep(), size).area().top);
  const fs::path file = OutDir() / "many_curves.png";
  Render(chart, size, file);
  const PngPixels png(file);
  for (int x : {0, 1, 2, 3, size.width - 4, size.width - 3, size.width - 2, size.width - 1}) {
    for (int y = 0; y < axes.area().top; ++y) {
      ASSERT_TRUE(White(png.At(x, y))) << "at " << x << ", " << y;
    }
  }
}

// Within a few pixels down the line, one of its dots.
template <typename Test>
bool DotAlong(const PngPixels& png, double x, double y, Test test) {
  for (int dy = 0; dy < 10; ++dy) {
    if (test(png.At(x, y + dy))) return true;
  }
  return false;
}

// The bankroll's line: red at minus the bankroll across the days, within the
// axes even when every band stays above it.
TEST(ChartsTest, TheRuinLineLiesAtMinusTheBankroll) {
  PlayersChart chart = Players();
  chart.bankroll = 150000;
  const Size size{800, 500};
  const fs::path file = OutDir() / "ruin.png";
  Render(chart, size, file);
  const Axes axes = Layout(chart, size);
  const PngPixels png(file);
  // Dotted: one of a few pixels along it is red.
  const auto red_near = [&](double x, double y) {
    for (int dx = 0; dx < 6; ++dx) {
      for (int dy = -2; dy <= 2; ++dy) {
        const Pixel p = png.At(x + dx, y + dy);
        if (p.r > 150 && p.g < 90 && p.b < 90) return true;
      }
    }
    return false;
  };
  for (double day : {0.5, 15.0, 29.0}) {
    EXPECT_TRUE(red_near(axes.X(day), axes.Y(-150000))) << "day " << day;
  }
  EXPECT_FALSE(red_near(axes.X(15), axes.Y(-150000) - 30));
  chart.bankroll = 5000000;  // far below every band
  const Axes wide = Layout(chart, size);
  EXPECT_LE(wide.Y(-5000000), wide.area().bottom());
  EXPECT_GE(wide.Y(-5000000), wide.area().top);
}

TEST(ChartsTest, ClosedFormBordersAreLinesWhereTheAxesPutThem) {
  const SweepChart chart = Sweep();
  const Size size{800, 500};
  const fs::path file = OutDir() / "references.png";
  Render(chart, size, file);
  const Axes axes = Layout(chart, size);
  const PngPixels png(file);
  const Rect& a = axes.area();
  // The 4-yen line in dark grey where the curve is far below, the cash line
  // in orange where it is far above.
  EXPECT_TRUE(DotAlong(png, axes.X(21), a.top + 40, [](Pixel p) {
    return p.r + p.g + p.b < 3 * 110 && std::abs(p.r - p.b) < 20;
  }));
  EXPECT_TRUE(DotAlong(png, axes.X(33.3), a.bottom() - 60,
                       [](Pixel p) { return p.r > 200 && p.g > 90 && p.g < 170 && p.b < 90; }));
  EXPECT_TRUE(White(png.At(axes.X(27), a.bottom() - 60)));

  // Beyond the range: named at the edge, no line, nothing thrown.
  SweepChart beyond = chart;
  beyond.border_4yen = 5;
  beyond.curves.front().border_cash = 50;
  const fs::path beyond_file = OutDir() / "references_beyond.png";
  Render(beyond, size, beyond_file);
  const PngPixels far(beyond_file);
  EXPECT_TRUE(White(far.At(axes.X(33.3), a.bottom() - 60)));
}

// The message once said only Cairo's "error while writing to output stream".
std::string WriteError(const fs::path& file) {
  try {
    Render(Days(), {}, file);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "no error";
}

TEST(ChartsTest, BadNamesAndPlacesAreReportedWithTheSystemsReason) {
  EXPECT_THROW(Render(Days(), {}, OutDir() / "chart.pdf"), std::invalid_argument);
  const std::string missing = std::generic_category().message(ENOENT);
  for (const char* name : {"dir.png", "dir.svg"}) {
    const fs::path file = OutDir() / "no" / "such" / name;
    EXPECT_EQ(WriteError(file), "cannot write '" + file.string() + "': " + missing);
  }
  // A device that is always full takes the open but not the bytes.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const std::string full = std::generic_category().message(ENOSPC);
  for (const char* name : {"full.png", "full.svg"}) {
    const fs::path link = OutDir() / name;
    fs::remove(link);
    fs::create_symlink("/dev/full", link);
    EXPECT_EQ(WriteError(link), "cannot write '" + link.string() + "': " + full);
  }
}

}  // namespace
}  // namespace pokomaru::plot
