#include "plot/charts.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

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
  return {"ぽこ丸現金機版 テスト", bands};
}

SweepChart Sweep() {
  SweepCurve curve;
  for (int k = 20; k <= 36; k += 2) {
    const double v = (k - 24.5) * 2000;
    curve.x.push_back(k);
    curve.y.push_back({v, v - 1500, v + 1500});
  }
  curve.border = analysis::FindZeroCrossing(curve.x, curve.y);
  return {"ＣＲぽこ丸 スイープ", kKaitenLabel, {curve}};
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
  for (const Size size : {Size{800, 500}, Size{1200, 480}}) {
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
    const auto word = *reinterpret_cast<const uint32_t*>(data + static_cast<int>(y) * stride +
                                                         static_cast<int>(x) * 4);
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
  const Axes axes = Layout(chart, size);
  const PngPixels png(file);

  // The zero line: black across the plot area, between the bars too.
  for (double x : {axes.X(0.2), axes.X(4.5), axes.X(8.4)}) {
    const Pixel p = png.At(x, axes.Y(0));
    EXPECT_LT(p.r + p.g + p.b, 3 * 90) << "at x " << x;
  }
  // Day 2's running total, 30,000, stands above its own bar: the line's
  // dark blue, where a pixel above it is the white background.
  const double x = axes.X(2), y = axes.Y(30000);
  const Pixel on = png.At(x, y);
  EXPECT_LT(on.r, 90);
  EXPECT_GT(on.b, on.r + 40);
  const Pixel above = png.At(x + 6, y - 12);
  EXPECT_GT(above.r + above.g + above.b, 3 * 240);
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
