/*
 * Shared layout and drawing for the charts. Layout works from a Size alone: the scale, the plot
 * area below the title and legend rows, and axes with ticks fitted to an area. This lets a chart
 * lay itself out before its canvas exists. Drawing puts the title, grid, tick labels, zero line,
 * frame and legend on a Canvas: a chart draws the title and panel first, then its data, then
 * DrawFrame and DrawLegend on top.
 */
#include "plot/frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pokomaru::plot {
namespace {

const Colour kInk = Rgb(0x222222);
const Colour kGrid = Rgb(0xe4e4e4);
const Colour kZero = Rgb(0x000000);

// Legend metrics at 800 × 500, before scaling.
constexpr double kSwatch = 22, kGap = 6, kSpacing = 18, kRowHeight = 18, kLegendPx = 12;

// The entries of each row, in order: a row takes entries while they fit the
// room; an entry wider than the room has a row of its own.
std::vector<std::vector<std::size_t>> LegendLayout(const std::vector<LegendEntry>& entries,
                                                   double room, double s) {
  // An empty entry list still gives one empty row.
  std::vector<std::vector<std::size_t>> rows(1);
  double used = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // This is the same scaled size at which DrawLegend measures with canvas.TextWidth, so both
    // agree on the rows.
    const double width = (kSwatch + kGap) * s + TextAdvance(entries[i].text, kLegendPx * s);
    const double needed = rows.back().empty() ? width : used + kSpacing * s + width;
    // E.g. with room 300 and widths of 120 at s = 1, the second entry needs 120 + 18 + 120 = 258
    // and joins, while the third would need 396 and opens a row.
    if (!rows.back().empty() && needed > room) {
      rows.emplace_back();
      used = width;
    } else {
      used = needed;
    }
    rows.back().push_back(i);
  }
  return rows;
}

}  // namespace

double Scale(Size size) {
  // Same formula as Canvas's scale, so a layout made from a Size matches the canvas drawn later.
  return std::clamp(std::min(size.width / 800.0, size.height / 500.0), 0.5, 4.0);
}

// Zero is taken in, then 4% of the span is added on each side: 200..1000 becomes 0..1000, then
// -40..1040.
Range Padded(double lo, double hi) {
  lo = std::min(lo, 0.0);
  hi = std::max(hi, 0.0);
  const double pad = (hi - lo) * 0.04;
  return {lo - pad, hi + pad};
}

// E.g. at 800 × 500 (s = 1), one legend row gives top 66 and three give 102, with the cap at
// max(66, 250) = 250.
Rect PlotArea(Size size, int legend_rows) {
  const double s = Scale(size);
  // However many rows a narrow picture's legend takes, the plot keeps half
  // the height; the rows beyond that run over the title.
  const double top = std::min((66 + kRowHeight * std::max(legend_rows - 1, 0)) * s,
                              std::max(66 * s, size.height / 2.0));
  // Margins at scale 1: 96 on the left for tick and y labels, 24 on the right, and 64 below for
  // tick and x labels.
  return {96 * s, top, size.width - (96 + 24) * s, size.height - top - 64 * s};
}

Axes AreaAxes(Range x, Range y, Rect area, double s) {
  // About one x tick per 80 and one y tick per 50 scaled pixels, at least 3; the x ends stay on
  // the data, the y ends move out to a step.
  const int x_ticks = std::max(3, static_cast<int>(area.width / (80 * s)));
  const int y_ticks = std::max(3, static_cast<int>(area.height / (50 * s)));
  return Axes(NiceTicks(x, x_ticks, false), NiceTicks(y, y_ticks, true), area);
}

Axes FrameAxes(Range x, Range y, Size size, int legend_rows) {
  return AreaAxes(x, y, PlotArea(size, legend_rows), Scale(size));
}

void DrawTitle(Canvas& canvas, const std::string& title) {
  const double s = canvas.scale();
  canvas.SetColour(kInk);
  // A long title is drawn smaller rather than cut at the picture's edges.
  // Glyph advances are hinted to whole pixels, so a text made smaller in
  // proportion can still be too wide: measured again until it fits.
  const double room = canvas.width() - 20 * s;
  double px = 15;
  // At most ten tries; e.g. a title 1000 wide with room 780 is tried again at 15 × 0.78 × 0.99 ≈
  // 11.6 px.
  for (int i = 0; i < 10; ++i) {
    const double wide = canvas.TextWidth(title, px);
    if (wide <= room) break;
    px *= room / wide * 0.99;
  }
  canvas.Text(title, canvas.width() / 2.0, 16 * s, px, 0.5, 0);
}

void DrawGrid(Canvas& canvas, const Axes& axes, const std::string& title,
              const std::string& x_label, const std::string& y_label) {
  DrawTitle(canvas, title);
  DrawPanel(canvas, axes, x_label, y_label);
}

void DrawPanel(Canvas& canvas, const Axes& axes, const std::string& x_label,
               const std::string& y_label) {
  cairo_t* cr = canvas.cr();
  const double s = canvas.scale();
  const Rect& a = axes.area();

  // All grid lines form one path stroked once, at pixel centres (+0.5), so at scale 1 each falls
  // on one pixel instead of blurring over two.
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
  // An empty x label also drops the x tick labels, as in the days chart's upper panel, which
  // shares the lower one's axis.
  if (!x_label.empty()) {
    for (double v : axes.x().values) {
      canvas.Text(TickText(v, axes.x().step), axes.X(v), a.bottom() + 6 * s, 12, 0.5, 0);
    }
    canvas.Text(x_label, a.left + a.width / 2, a.bottom() + 30 * s, 14, 0.5, 0);
  }
  for (double v : axes.y().values) {
    canvas.Text(TickText(v, axes.y().step), a.left - 6 * s, axes.Y(v), 12, 1, 0.5);
  }
  // Turned 90° counter-clockwise and centred 18 scaled pixels from the left edge.
  canvas.Text(y_label, 18 * s, a.top + a.height / 2, 14, 0.5, 0.5, 90);
}

void DrawFrame(Canvas& canvas, const Axes& axes) {
  cairo_t* cr = canvas.cr();
  const double s = canvas.scale();
  const Rect& a = axes.area();
  canvas.SetColour(kZero);
  cairo_set_line_width(cr, 1.2 * s);
  // Drawn after a chart's data, the zero line and the frame lie over it.
  cairo_move_to(cr, a.left, axes.Y(0));
  cairo_line_to(cr, a.right(), axes.Y(0));
  cairo_stroke(cr);
  canvas.SetColour(kInk);
  cairo_set_line_width(cr, 1 * s);
  cairo_rectangle(cr, a.left, a.top, a.width, a.height);
  cairo_stroke(cr);
}

int LegendRows(const std::vector<LegendEntry>& entries, Size size) {
  const double s = Scale(size);
  // The plot area's width does not depend on the row count, so these are the same rows DrawLegend
  // lays out later.
  return static_cast<int>(LegendLayout(entries, PlotArea(size).width, s).size());
}

void DrawLegend(Canvas& canvas, const Axes& axes, const std::vector<LegendEntry>& entries) {
  // Rows between the title and the plot area, where they never hide data.
  cairo_t* cr = canvas.cr();
  const double s = canvas.scale();
  const Rect& a = axes.area();
  const double swatch = kSwatch * s;
  const double gap = kGap * s;
  const double spacing = kSpacing * s;
  const auto rows = LegendLayout(entries, a.width, s);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Starts at minus one spacing, since n entries have n - 1 gaps between them.
    double width = -spacing;
    for (std::size_t i : rows[r]) {
      width += swatch + gap + canvas.TextWidth(entries[i].text, kLegendPx) + spacing;
    }
    // Each row is centred over the plot area, but never starts closer than 4 scaled pixels to the
    // picture's left edge.
    double x = std::max(a.left + (a.width - width) / 2, 4 * s);
    // The last row sits 14 above the plot area and each earlier row one row height higher: with
    // two rows at s = 1, row 0 is at top - 32 and row 1 at top - 14.
    const double cy = a.top - 14 * s - static_cast<double>(rows.size() - 1 - r) * kRowHeight * s;
    for (std::size_t i : rows[r]) {
      const LegendEntry& e = entries[i];
      canvas.SetColour(e.colour);
      switch (e.swatch) {
        case Swatch::kBox:
          cairo_rectangle(cr, x, cy - 5 * s, swatch, 10 * s);
          cairo_fill(cr);
          break;
        case Swatch::kLine:
        case Swatch::kDashed:
        case Swatch::kDotted: {
          const double dashed[] = {5 * s, 3 * s};
          const double dotted[] = {1.5 * s, 2.5 * s};
          if (e.swatch == Swatch::kDashed) cairo_set_dash(cr, dashed, 2, 0);
          if (e.swatch == Swatch::kDotted) cairo_set_dash(cr, dotted, 2, 0);
          cairo_set_line_width(cr, 2 * s);
          cairo_move_to(cr, x, cy);
          cairo_line_to(cr, x + swatch, cy);
          cairo_stroke(cr);
          // The dash is reset so that later strokes are solid.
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
      canvas.Text(e.text, x, cy, kLegendPx, 0, 0.5);
      x += canvas.TextWidth(e.text, kLegendPx) + spacing;
    }
  }
}

// The clip lasts until the caller's cairo_restore, which is why the days chart wraps each use in
// save and restore.
void ClipToArea(Canvas& canvas, const Axes& axes) {
  const Rect& a = axes.area();
  cairo_rectangle(canvas.cr(), a.left, a.top, a.width, a.height);
  cairo_clip(canvas.cr());
}

}  // namespace pokomaru::plot
