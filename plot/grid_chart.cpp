/*
 * Draws a heat map of a value over an x–y grid, with its zero contour, optional per-row borders
 * and a colour bar right of the plot area. Layout validates the chart, narrows the area for the
 * bar and sets both axis ranges to the outer cell edges; Render sorts the same data again so its
 * cells line up with those axes. The x and y values may come in any order: both are sorted, and z,
 * stored row-major with one row of x.size() values per y, is reordered to match before anything is
 * drawn.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

#include "plot/axes.h"
#include "plot/charts.h"
#include "plot/frame.h"

namespace pokomaru::plot {
namespace {

const Colour kGridInk = Rgb(0x222222);
const Colour kContour = Rgb(0x000000);
const Colour kBorderLine = Rgb(0x000000);
// Losses in blue, gains in red, nothing in white.
const Colour kLossCell = Rgb(0x2166ac);
const Colour kGainCell = Rgb(0xb2182b);

// The colour bar's room right of the plot area, at 800 × 500.
constexpr double kBarRoom = 92, kBarWidth = 16;

// Blends from white toward the loss or gain colour by the share of the largest magnitude. With
// extent 100, v = -50 gives t = 0.5, halfway from white to the loss colour, and any |v| of 100 or
// more gives the full colour. An extent of zero, as on an all-zero grid, makes every cell white.
Colour CellColour(double v, double extent) {
  const double t = extent > 0 ? std::clamp(std::abs(v) / extent, 0.0, 1.0) : 0;
  const Colour end = v < 0 ? kLossCell : kGainCell;
  return {1 + (end.r - 1) * t, 1 + (end.g - 1) * t, 1 + (end.b - 1) * t, 1};
}

// The positions in ascending order of their values.
std::vector<std::size_t> Ascending(const std::vector<double>& v) {
  std::vector<std::size_t> order(v.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return v[a] < v[b]; });
  return order;
}

// A cell reaches halfway to its neighbours; the end cells as far out.
std::vector<double> Edges(const std::vector<double>& sorted) {
  // Gives n + 1 edges for n sorted values and needs n of at least 2, which Check ensures. For 1,
  // 2, 4 the edges are 0.5, 1.5, 3 and 5: the first cell reaches as far below 1 as its upper edge
  // lies above it.
  std::vector<double> edges;
  const std::size_t n = sorted.size();
  edges.push_back(sorted[0] - (sorted[1] - sorted[0]) / 2);
  for (std::size_t i = 0; i + 1 < n; ++i) edges.push_back((sorted[i] + sorted[i + 1]) / 2);
  edges.push_back(sorted[n - 1] + (sorted[n - 1] - sorted[n - 2]) / 2);
  return edges;
}

std::vector<double> Sorted(const std::vector<double>& v, const std::vector<std::size_t>& order) {
  std::vector<double> out;
  out.reserve(order.size());
  for (std::size_t i : order) out.push_back(v[i]);
  return out;
}

// The contour entry is always there, the border entry only when there are borders. Layout and
// Render both call this, so the legend rows match the area Layout reserved.
std::vector<LegendEntry> Legend(const GridChart& chart) {
  std::vector<LegendEntry> legend = {{"収支0の線", Swatch::kLine, kContour}};
  if (!chart.borders.empty()) {
    legend.push_back({"各行のボーダーと95%信頼区間", Swatch::kWhisker, kBorderLine});
  }
  return legend;
}

// Throws std::invalid_argument for a side with fewer than two values, which Edges cannot extend,
// or a z whose size is not x times y. Layout calls it, so Render throws before opening any canvas.
void Check(const GridChart& chart) {
  if (chart.x.size() < 2 || chart.y.size() < 2 ||
      chart.z.size() != chart.x.size() * chart.y.size()) {
    throw std::invalid_argument("a grid chart needs two values or more a side and every point");
  }
}

// The zero line through the grid by marching squares over the points: on
// each edge whose ends differ in sign, the crossing linear between them.
void DrawContour(Canvas& canvas, const Axes& axes, const std::vector<double>& xs,
                 const std::vector<double>& ys, const std::vector<double>& zs) {
  cairo_t* cr = canvas.cr();
  const std::size_t nx = xs.size();
  const auto z = [&](std::size_t i, std::size_t j) { return zs[j * nx + i]; };
  // Linear interpolation to where z is zero: with a = 0, b = 10, za = -1 and zb = 3 the crossing
  // is 10 × 1/4 = 2.5. The ends differ in sign, so za − zb is never zero.
  const auto cross = [](double a, double b, double za, double zb) {
    return a + (b - a) * (za / (za - zb));
  };
  canvas.SetColour(kContour);
  cairo_set_line_width(cr, 2 * canvas.scale());
  for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
    for (std::size_t i = 0; i + 1 < nx; ++i) {
      const double z00 = z(i, j);
      const double z10 = z(i + 1, j);
      const double z01 = z(i, j + 1);
      const double z11 = z(i + 1, j + 1);
      std::vector<std::pair<double, double>> at;
      // Crossings are collected in the order bottom, right, top, left edge of the cell, and a
      // value of zero counts as non-negative. Going round the cell the sign changes an even number
      // of times, so there are zero, two or four.
      if ((z00 < 0) != (z10 < 0)) at.push_back({cross(xs[i], xs[i + 1], z00, z10), ys[j]});
      if ((z10 < 0) != (z11 < 0)) at.push_back({xs[i + 1], cross(ys[j], ys[j + 1], z10, z11)});
      if ((z01 < 0) != (z11 < 0)) at.push_back({cross(xs[i], xs[i + 1], z01, z11), ys[j + 1]});
      if ((z00 < 0) != (z01 < 0)) at.push_back({xs[i], cross(ys[j], ys[j + 1], z00, z01)});
      // Two crossings make one segment; four (a saddle) two: they cut off
      // the two corners whose sign the centre, the corners' mean, lacks.
      if (at.size() == 4 && (z00 + z10 + z01 + z11 < 0) != (z00 < 0)) {
        std::swap(at[1], at[3]);
      }
      for (std::size_t k = 0; k + 1 < at.size(); k += 2) {
        cairo_move_to(cr, axes.X(at[k].first), axes.Y(at[k].second));
        cairo_line_to(cr, axes.X(at[k + 1].first), axes.Y(at[k + 1].second));
      }
    }
  }
  cairo_stroke(cr);
}

void DrawColourBar(Canvas& canvas, const Axes& axes, double extent, const std::string& label) {
  cairo_t* cr = canvas.cr();
  const double s = canvas.scale();
  const Rect& a = axes.area();
  const double left = a.right() + 14 * s;
  const double width = kBarWidth * s;
  constexpr int kSteps = 64;
  for (int k = 0; k < kSteps; ++k) {
    // Strip k shows the value at its centre, running from +extent at the top to −extent at the
    // bottom: with 64 strips, k = 0 shows extent × 63/64.
    const double v = extent * (1 - 2.0 * (k + 0.5) / kSteps);
    canvas.SetColour(CellColour(v, extent));
    cairo_rectangle(cr, left, a.top + a.height * k / kSteps, width, a.height / kSteps + 0.5);
    cairo_fill(cr);
  }
  canvas.SetColour(kGridInk);
  cairo_set_line_width(cr, 1 * s);
  cairo_rectangle(cr, left, a.top, width, a.height);
  cairo_stroke(cr);
  // On an all-zero grid the ticks run from −1 to 1, so NiceTicks gets a non-empty range.
  const double span = extent > 0 ? extent : 1;
  const Ticks ticks = NiceTicks({-span, span}, 5, false);
  for (double v : ticks.values) {
    const double y = a.top + (span - v) / (2 * span) * a.height;
    cairo_move_to(cr, left + width, y);
    cairo_line_to(cr, left + width + 4 * s, y);
    cairo_stroke(cr);
    canvas.Text(TickText(v, ticks.step), left + width + 6 * s, y, 10, 0, 0.5);
  }
  canvas.Text(label, canvas.width() - 8 * s, a.top + a.height / 2, 12, 0.5, 1, 90);
}

}  // namespace

Axes Layout(const GridChart& chart, Size size) {
  Check(chart);
  const double s = Scale(size);
  Rect area = PlotArea(size, LegendRows(Legend(chart), size));
  area.width -= kBarRoom * s;
  const std::vector<double> xe = Edges(Sorted(chart.x, Ascending(chart.x)));
  const std::vector<double> ye = Edges(Sorted(chart.y, Ascending(chart.y)));
  const int x_ticks = std::max(3, static_cast<int>(area.width / (80 * s)));
  const int y_ticks = std::max(3, static_cast<int>(area.height / (50 * s)));
  Ticks x = NiceTicks({xe.front(), xe.back()}, x_ticks, false);
  Ticks y = NiceTicks({ye.front(), ye.back()}, y_ticks, false);
  // The cells fill the area edge to edge.
  x.range = {xe.front(), xe.back()};
  y.range = {ye.front(), ye.back()};
  return Axes(x, y, area);
}

void Render(const GridChart& chart, Size size, const std::filesystem::path& file) {
  const Axes axes = Layout(chart, size);
  const std::vector<std::size_t> ox = Ascending(chart.x);
  const std::vector<std::size_t> oy = Ascending(chart.y);
  const std::vector<double> xs = Sorted(chart.x, ox);
  const std::vector<double> ys = Sorted(chart.y, oy);
  const std::vector<double> xe = Edges(xs);
  const std::vector<double> ye = Edges(ys);
  std::vector<double> zs;
  double extent = 0;
  // z is copied in sorted row and column order, so zs[j * nx + i] belongs to xs[i] and ys[j]. Only
  // finite values set the extent, so one infinite or NaN point does not wash out the rest.
  for (std::size_t j : oy) {
    for (std::size_t i : ox) {
      const double v = chart.z[j * chart.x.size() + i];
      zs.push_back(v);
      if (std::isfinite(v)) extent = std::max(extent, std::abs(v));
    }
  }

  Canvas canvas(file, size.width, size.height);
  cairo_t* cr = canvas.cr();
  const double s = canvas.scale();
  DrawTitle(canvas, chart.title);
  const Rect& a = axes.area();
  for (std::size_t j = 0; j < ys.size(); ++j) {
    for (std::size_t i = 0; i < xs.size(); ++i) {
      canvas.SetColour(CellColour(zs[j * xs.size() + i], extent));
      const double left = axes.X(xe[i]);
      const double top = axes.Y(ye[j + 1]);
      // Half a pixel over, so that no seam shows between cells.
      cairo_rectangle(cr, left, top, axes.X(xe[i + 1]) - left + 0.5, axes.Y(ye[j]) - top + 0.5);
      cairo_fill(cr);
    }
  }
  cairo_save(cr);
  ClipToArea(canvas, axes);
  DrawContour(canvas, axes, xs, ys, zs);
  // Each row's border: a dot with its interval, where it has one.
  canvas.SetColour(kBorderLine);
  cairo_set_line_width(cr, 1.5 * s);
  // Borders are matched to rows in the chart's own y order, not the sorted one; any beyond the y
  // values, and any row without a border value, are skipped.
  for (std::size_t j = 0; j < chart.borders.size() && j < chart.y.size(); ++j) {
    const analysis::ZeroCrossing& b = chart.borders[j];
    if (!b.value) continue;
    const double y = axes.Y(chart.y[j]);
    const double from = axes.X(b.lo.value_or(xe.front()));
    const double to = axes.X(b.hi.value_or(xe.back()));
    cairo_move_to(cr, from, y);
    cairo_line_to(cr, to, y);
    cairo_move_to(cr, from, y - 4 * s);
    cairo_line_to(cr, from, y + 4 * s);
    cairo_move_to(cr, to, y - 4 * s);
    cairo_line_to(cr, to, y + 4 * s);
    cairo_stroke(cr);
    cairo_arc(cr, axes.X(*b.value), y, 3.5 * s, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
  }
  cairo_restore(cr);

  canvas.SetColour(kGridInk);
  cairo_set_line_width(cr, 1 * s);
  cairo_rectangle(cr, a.left, a.top, a.width, a.height);
  cairo_stroke(cr);
  for (double v : axes.x().values) {
    canvas.Text(TickText(v, axes.x().step), axes.X(v), a.bottom() + 6 * s, 12, 0.5, 0);
  }
  canvas.Text(chart.x_label, a.left + a.width / 2, a.bottom() + 30 * s, 14, 0.5, 0);
  for (double v : axes.y().values) {
    canvas.Text(TickText(v, axes.y().step), a.left - 6 * s, axes.Y(v), 12, 1, 0.5);
  }
  canvas.Text(chart.y_label, 18 * s, a.top + a.height / 2, 14, 0.5, 0.5, 90);
  DrawColourBar(canvas, axes, extent, chart.value + "(円)");
  DrawLegend(canvas, axes, Legend(chart));
  canvas.Finish();
}

}  // namespace pokomaru::plot
