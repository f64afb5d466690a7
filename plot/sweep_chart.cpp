#include <algorithm>
#include <cmath>
#include <numbers>

#include "plot/axes.h"
#include "plot/charts.h"
#include "plot/frame.h"

namespace pokomaru::plot {
namespace {

const Colour kCurves[] = {Rgb(0x1f77b4), Rgb(0x2ca02c), Rgb(0x9467bd),
                          Rgb(0x8c564b), Rgb(0x17becf), Rgb(0x7f7f7f)};
const Colour kBorder = Rgb(0xd62728);

Colour CurveColour(std::size_t i) {
  return kCurves[i % std::size(kCurves)];
}

}  // namespace

Axes Layout(const SweepChart& chart, Size size) {
  double xlo = INFINITY, xhi = -INFINITY, lo = 0, hi = 0;
  for (const SweepCurve& c : chart.curves) {
    for (std::size_t i = 0; i < c.x.size(); ++i) {
      xlo = std::min(xlo, c.x[i]);
      xhi = std::max(xhi, c.x[i]);
      if (std::isfinite(c.y[i].lo)) lo = std::min(lo, c.y[i].lo);
      if (std::isfinite(c.y[i].hi)) hi = std::max(hi, c.y[i].hi);
    }
  }
  if (!(xhi >= xlo)) xlo = xhi = 0;
  const double pad = xhi > xlo ? (xhi - xlo) * 0.03 : 1;
  return FrameAxes({xlo - pad, xhi + pad}, Padded(lo, hi), size);
}

void Render(const SweepChart& chart, Size size, const std::filesystem::path& file) {
  const Axes axes = Layout(chart, size);
  Canvas canvas(file, size.width, size.height);
  cairo_t* cr = canvas.cr();
  const double s = canvas.scale();
  DrawGrid(canvas, axes, chart.title, chart.x_label, kBalanceLabel);

  cairo_save(cr);
  ClipToArea(canvas, axes);
  const Rect& a = axes.area();
  // The borders' intervals first, under everything else.
  for (const SweepCurve& c : chart.curves) {
    if (!c.border.value) continue;
    const double from = axes.X(c.border.lo.value_or(axes.x().range.lo));
    const double to = axes.X(c.border.hi.value_or(axes.x().range.hi));
    canvas.SetColour(Rgb(0xd62728, 0.12));
    cairo_rectangle(cr, from, a.top, to - from, a.height);
    cairo_fill(cr);
  }
  for (std::size_t k = 0; k < chart.curves.size(); ++k) {
    const SweepCurve& c = chart.curves[k];
    canvas.SetColour(CurveColour(k));
    cairo_set_line_width(cr, 1.5 * s);
    for (std::size_t i = 0; i < c.x.size(); ++i) {
      const double x = axes.X(c.x[i]);
      if (std::isfinite(c.y[i].lo) && std::isfinite(c.y[i].hi)) {
        cairo_move_to(cr, x, axes.Y(c.y[i].lo));
        cairo_line_to(cr, x, axes.Y(c.y[i].hi));
        cairo_move_to(cr, x - 4 * s, axes.Y(c.y[i].lo));
        cairo_line_to(cr, x + 4 * s, axes.Y(c.y[i].lo));
        cairo_move_to(cr, x - 4 * s, axes.Y(c.y[i].hi));
        cairo_line_to(cr, x + 4 * s, axes.Y(c.y[i].hi));
      }
    }
    cairo_stroke(cr);
    for (std::size_t i = 0; i < c.x.size(); ++i) {
      const double px = axes.X(c.x[i]), py = axes.Y(c.y[i].value);
      i == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
    }
    cairo_set_line_width(cr, 1 * s);
    cairo_stroke(cr);
    for (std::size_t i = 0; i < c.x.size(); ++i) {
      cairo_arc(cr, axes.X(c.x[i]), axes.Y(c.y[i].value), 3 * s, 0, 2 * std::numbers::pi);
      cairo_fill(cr);
    }
  }
  for (const SweepCurve& c : chart.curves) {
    if (!c.border.value) continue;
    const double x = axes.X(*c.border.value);
    const double dash[] = {6 * s, 4 * s};
    cairo_set_dash(cr, dash, 2, 0);
    canvas.SetColour(kBorder);
    cairo_set_line_width(cr, 1.5 * s);
    cairo_move_to(cr, x, a.top);
    cairo_line_to(cr, x, a.bottom());
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  cairo_restore(cr);
  DrawFrame(canvas, axes);

  // The border's figure beside its line, below the legend.
  double label_y = a.bottom() - 10 * s;
  for (const SweepCurve& c : chart.curves) {
    if (!c.border.value) continue;
    const std::string text = "ボーダー " + TickText(*c.border.value, 0.01) +
                             (c.label.empty() ? "" : " (" + c.label + ")");
    canvas.SetColour(kBorder);
    canvas.Text(text, axes.X(*c.border.value) + 6 * s, label_y, 12, 0, 1);
    label_y -= 18 * s;
  }

  std::vector<LegendEntry> legend;
  for (std::size_t k = 0; k < chart.curves.size(); ++k) {
    const std::string& label = chart.curves[k].label;
    legend.push_back({(label.empty() ? "" : label + ": ") + "1日の収支と95%信頼区間",
                      Swatch::kWhisker, CurveColour(k)});
  }
  legend.push_back({"ボーダー (収支0) と区間", Swatch::kDashed, kBorder});
  DrawLegend(canvas, axes, legend);
  canvas.Finish();
}

}  // namespace pokomaru::plot
