/*
 * Plots one or more curves of a value against a swept x, each point with its 95% interval as a
 * whisker, together with each curve's border, where the value crosses zero, and closed-form
 * reference borders. Render draws back to front under a clip: shaded border intervals, whiskers,
 * connecting lines and dots, dashed border lines, then the dotted references. The frame, the
 * border figures and the legend come after the clip is lifted. Curves take their colours by index
 * from a cycle of six.
 */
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
const Colour kInterval = Rgb(0x555555);
const Colour kTheory4yen = Rgb(0x333333);
const Colour kTheoryCash = Rgb(0xff7f0e);

Colour CurveColour(std::size_t i) {
  // The seventh curve takes the first curve's colour again.
  return kCurves[i % std::size(kCurves)];
}

bool AnyCashBorder(const SweepChart& chart) {
  return std::any_of(chart.curves.begin(), chart.curves.end(),
                     [](const SweepCurve& c) { return c.border_cash.has_value(); });
}

// One cash border in orange; several in their curves' colours.
Colour CashColour(const SweepChart& chart, std::size_t k) {
  // The legend passes k = 0, so with several curves its swatch takes the first curve's colour.
  return chart.curves.size() == 1 ? kTheoryCash : CurveColour(k);
}

std::vector<LegendEntry> Legend(const SweepChart& chart) {
  std::vector<LegendEntry> legend;
  const std::string points = chart.value + "と95%信頼区間";
  // A single unlabelled curve gets one entry in its own colour; otherwise the points get one entry
  // in the interval colour and each curve one by its label.
  if (chart.curves.size() == 1 && chart.curves.front().label.empty()) {
    legend.push_back({points, Swatch::kWhisker, CurveColour(0)});
  } else {
    // The curves by their labels alone, so that many fit.
    legend.push_back({points, Swatch::kWhisker, kInterval});
    for (std::size_t k = 0; k < chart.curves.size(); ++k) {
      legend.push_back({chart.curves[k].label, Swatch::kWhisker, CurveColour(k)});
    }
  }
  if (chart.borders) legend.push_back({"ボーダー (収支0) と区間", Swatch::kDashed, kBorder});
  if (chart.border_4yen) legend.push_back({"理論ボーダー (4円)", Swatch::kDotted, kTheory4yen});
  if (AnyCashBorder(chart)) {
    legend.push_back(
        {chart.curves.size() == 1 ? "理論ボーダー (現金)" : "理論ボーダー (現金、曲線の色)",
         Swatch::kDotted, CashColour(chart, 0)});
  }
  return legend;
}

struct Reference {
  double x;
  std::string text;
  Colour colour;
};

// The closed-form borders as dotted lines, their figures along them at the
// top (one figure where lines fall together, as the cash border at 4 yen a
// ball does on the 4-yen one). One beyond the x range is named at the edge it
// lies past: on the left at the top, on the right at the bottom, where the
// rising curves leave room.
void DrawReferences(Canvas& canvas, const Axes& axes, const std::vector<Reference>& references) {
  cairo_t* cr = canvas.cr();
  const double s = canvas.scale();
  const Rect& a = axes.area();
  double left_y = a.top + 6 * s;
  double right_y = a.bottom() - 6 * s;
  // Off-range figures stack 16 scaled pixels apart, downward on the left and upward on the right.
  // This holds the pixel x of each figure drawn; a line within 12 scaled pixels of one is still
  // drawn but without its figure, so the earlier reference in the list keeps its text.
  std::vector<double> labelled;
  for (const Reference& r : references) {
    if (r.x < axes.x().range.lo) {
      canvas.SetColour(r.colour);
      canvas.Text("← " + r.text, a.left + 6 * s, left_y, 11, 0, 0);
      left_y += 16 * s;
      continue;
    }
    if (r.x > axes.x().range.hi) {
      canvas.SetColour(r.colour);
      canvas.Text(r.text + " →", a.right() - 6 * s, right_y, 11, 1, 1);
      right_y -= 16 * s;
      continue;
    }
    const double x = axes.X(r.x);
    const double dots[] = {1.5 * s, 2.5 * s};
    cairo_set_dash(cr, dots, 2, 0);
    canvas.SetColour(r.colour);
    cairo_set_line_width(cr, 1.5 * s);
    cairo_move_to(cr, x, a.top);
    cairo_line_to(cr, x, a.bottom());
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    if (std::none_of(labelled.begin(), labelled.end(),
                     [&](double at) { return std::abs(at - x) < 12 * s; })) {
      canvas.Text(r.text, x + 3 * s, a.top + 6 * s, 11, 1, 0, 90);
      labelled.push_back(x);
    }
  }
}

}  // namespace

Axes Layout(const SweepChart& chart, Size size) {
  // Starting at the infinities lets the first point set both x ends; if no curve has a point, xlo
  // stays above xhi and both are reset to zero.
  double xlo = INFINITY;
  double xhi = -INFINITY;
  double lo = 0;
  double hi = 0;
  for (const SweepCurve& c : chart.curves) {
    for (std::size_t i = 0; i < c.x.size(); ++i) {
      xlo = std::min(xlo, c.x[i]);
      xhi = std::max(xhi, c.x[i]);
      // Only finite interval ends widen the y range, which always holds zero.
      if (std::isfinite(c.y[i].lo)) lo = std::min(lo, c.y[i].lo);
      if (std::isfinite(c.y[i].hi)) hi = std::max(hi, c.y[i].hi);
    }
  }
  if (!(xhi >= xlo)) xlo = xhi = 0;
  // Three percent of the x span on each side, or 1 for a single x: points at 10 and 40 give a
  // range of 9.1 to 40.9.
  const double pad = xhi > xlo ? (xhi - xlo) * 0.03 : 1;
  return FrameAxes({xlo - pad, xhi + pad}, Padded(lo, hi), size, LegendRows(Legend(chart), size));
}

// Kept whole: the chart drawn layer by layer, back to front.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void Render(const SweepChart& chart, Size size, const std::filesystem::path& file) {
  const Axes axes = Layout(chart, size);
  Canvas canvas(file, size.width, size.height);
  cairo_t* cr = canvas.cr();
  const double s = canvas.scale();
  DrawGrid(canvas, axes, chart.title, chart.x_label, chart.value + "(円)");

  cairo_save(cr);
  ClipToArea(canvas, axes);
  const Rect& a = axes.area();
  // The borders' intervals first, under everything else.
  for (const SweepCurve& c : chart.curves) {
    if (!c.border.value) continue;
    // A missing end stretches the shaded interval to that edge of the x range.
    const double from = axes.X(c.border.lo.value_or(axes.x().range.lo));
    const double to = axes.X(c.border.hi.value_or(axes.x().range.hi));
    // Each interval is shaded translucently, so overlapping intervals show darker.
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
      // Whiskers are drawn only where both ends are finite; all of a curve's whiskers go out in
      // one stroke.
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
      const double px = axes.X(c.x[i]);
      const double py = axes.Y(c.y[i].value);
      // The line joins the points' values in the order the points come.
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
  std::vector<Reference> references;
  // The 4-yen reference goes first, so where a cash line falls close to it only the 4-yen figure
  // shows.
  if (chart.border_4yen) {
    references.push_back(
        {*chart.border_4yen, "理論4円 " + TickText(*chart.border_4yen, 0.01), kTheory4yen});
  }
  for (std::size_t k = 0; k < chart.curves.size(); ++k) {
    const SweepCurve& c = chart.curves[k];
    if (!c.border_cash) continue;
    references.push_back(
        {*c.border_cash, "理論現金 " + TickText(*c.border_cash, 0.01), CashColour(chart, k)});
  }
  DrawReferences(canvas, axes, references);
  cairo_restore(cr);
  DrawFrame(canvas, axes);

  // The border's figure beside its line at the bottom; several go up along
  // their lines, which stay apart where stacked texts would not.
  for (const SweepCurve& c : chart.curves) {
    if (!c.border.value) continue;
    const double x = axes.X(*c.border.value);
    canvas.SetColour(kBorder);
    // Drawn after the clip is lifted, so the figures are not cut to the plot area.
    if (chart.curves.size() == 1) {
      canvas.Text("ボーダー " + TickText(*c.border.value, 0.01), x + 6 * s, a.bottom() - 10 * s, 12,
                  0, 1);
    } else {
      canvas.Text(TickText(*c.border.value, 0.01) + " (" + c.label + ")", x + 2 * s,
                  a.bottom() - 6 * s, 11, 0, 0, 90);
    }
  }

  DrawLegend(canvas, axes, Legend(chart));
  canvas.Finish();
}

}  // namespace pokomaru::plot
