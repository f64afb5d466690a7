#include "plot/frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pokomaru::plot {
namespace {

const Colour kInk = Rgb(0x222222);
const Colour kGrid = Rgb(0xe4e4e4);
const Colour kZero = Rgb(0x000000);

}  // namespace

Range Padded(double lo, double hi) {
  lo = std::min(lo, 0.0);
  hi = std::max(hi, 0.0);
  const double pad = (hi - lo) * 0.04;
  return {lo - pad, hi + pad};
}

Axes FrameAxes(Range x, Range y, Size size) {
  const double s = std::clamp(std::min(size.width / 800.0, size.height / 500.0), 0.5, 4.0);
  const Rect area{96 * s, 66 * s, size.width - (96 + 24) * s, size.height - (66 + 64) * s};
  const int x_ticks = std::max(3, static_cast<int>(area.width / (80 * s)));
  const int y_ticks = std::max(3, static_cast<int>(area.height / (50 * s)));
  return Axes(NiceTicks(x, x_ticks, false), NiceTicks(y, y_ticks, true), area);
}

void DrawGrid(Canvas& canvas, const Axes& axes, const std::string& title,
              const std::string& x_label, const std::string& y_label) {
  cairo_t* cr = canvas.cr();
  const double s = canvas.scale();
  const Rect& a = axes.area();

  canvas.SetColour(kInk);
  // A long title is drawn smaller rather than cut at the picture's edges.
  const double room = canvas.width() - 20 * s;
  const double wide = canvas.TextWidth(title, 15);
  canvas.Text(title, canvas.width() / 2.0, 16 * s, wide > room ? 15 * room / wide : 15, 0.5, 0);

  cairo_set_line_width(cr, 1 * s);
  canvas.SetColour(kGrid);
  for (double v : axes.x().values) {
    cairo_move_to(cr, std::round(axes.X(v)) + 0.5, a.top);
    cairo_line_to(cr, std::round(axes.X(v)) + 0.5, a.bottom());
  }
  for (double v : axes.y().values) {
    cairo_move_to(cr, a.left, std::round(axes.Y(v)) + 0.5);
    cairo_line_to(cr, a.right(), std::round(axes.Y(v)) + 0.5);
  }
  cairo_stroke(cr);

  canvas.SetColour(kInk);
  for (double v : axes.x().values) {
    canvas.Text(TickText(v, axes.x().step), axes.X(v), a.bottom() + 6 * s, 12, 0.5, 0);
  }
  for (double v : axes.y().values) {
    canvas.Text(TickText(v, axes.y().step), a.left - 6 * s, axes.Y(v), 12, 1, 0.5);
  }
  canvas.Text(x_label, a.left + a.width / 2, a.bottom() + 30 * s, 14, 0.5, 0);
  canvas.Text(y_label, 18 * s, a.top + a.height / 2, 14, 0.5, 0.5, 90);
}

void DrawFrame(Canvas& canvas, const Axes& axes) {
  cairo_t* cr = canvas.cr();
  const double s = canvas.scale();
  const Rect& a = axes.area();
  canvas.SetColour(kZero);
  cairo_set_line_width(cr, 1.2 * s);
  cairo_move_to(cr, a.left, axes.Y(0));
  cairo_line_to(cr, a.right(), axes.Y(0));
  cairo_stroke(cr);
  canvas.SetColour(kInk);
  cairo_set_line_width(cr, 1 * s);
  cairo_rectangle(cr, a.left, a.top, a.width, a.height);
  cairo_stroke(cr);
}

void DrawLegend(Canvas& canvas, const Axes& axes, const std::vector<LegendEntry>& entries) {
  // One row between the title and the plot area, where it never hides data.
  cairo_t* cr = canvas.cr();
  const double s = canvas.scale();
  const double swatch = 22 * s, gap = 6 * s, spacing = 18 * s;
  double width = 0;
  for (const LegendEntry& e : entries)
    width += swatch + gap + canvas.TextWidth(e.text, 12) + spacing;
  width -= spacing;
  double x = axes.area().left + (axes.area().width - width) / 2;
  const double cy = axes.area().top - 14 * s;

  for (const LegendEntry& e : entries) {
    canvas.SetColour(e.colour);
    switch (e.swatch) {
      case Swatch::kBox:
        cairo_rectangle(cr, x, cy - 5 * s, swatch, 10 * s);
        cairo_fill(cr);
        break;
      case Swatch::kLine:
      case Swatch::kDashed: {
        const double dash[] = {5 * s, 3 * s};
        cairo_set_dash(cr, dash, e.swatch == Swatch::kDashed ? 2 : 0, 0);
        cairo_set_line_width(cr, 2 * s);
        cairo_move_to(cr, x, cy);
        cairo_line_to(cr, x + swatch, cy);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        break;
      }
      case Swatch::kWhisker:
        cairo_set_line_width(cr, 1.5 * s);
        cairo_move_to(cr, x + swatch / 2, cy - 6 * s);
        cairo_line_to(cr, x + swatch / 2, cy + 6 * s);
        cairo_stroke(cr);
        cairo_arc(cr, x + swatch / 2, cy, 3 * s, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
        break;
    }
    x += swatch + gap;
    canvas.SetColour(kInk);
    canvas.Text(e.text, x, cy, 12, 0, 0.5);
    x += canvas.TextWidth(e.text, 12) + spacing;
  }
}

void ClipToArea(Canvas& canvas, const Axes& axes) {
  const Rect& a = axes.area();
  cairo_rectangle(canvas.cr(), a.left, a.top, a.width, a.height);
  cairo_clip(canvas.cr());
}

}  // namespace pokomaru::plot
