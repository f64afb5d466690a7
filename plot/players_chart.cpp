/*
 * Draws how players' totals spread day by day: translucent 5–95 and 25–75 percentile bands, the
 * median, a dashed mean and, when a bankroll is given, a dotted level at minus the bankroll. Band
 * d is plotted at day d + 1, and every path starts from zero at day 0. Render draws the grid, then
 * the bands and lines under a clip, then the frame and the legend.
 */
#include <algorithm>
#include <functional>

#include "plot/axes.h"
#include "plot/charts.h"
#include "plot/frame.h"

namespace pokomaru::plot {
namespace {

const Colour kOuter = Rgb(0x9ecae1, 0.55);
const Colour kInner = Rgb(0x4292c6, 0.55);
const Colour kMedian = Rgb(0x08306b);
const Colour kMean = Rgb(0xd95f02);
const Colour kRuin = Rgb(0xcb181d);

// The band's two edges as one closed shape, day 0 starting at zero.
void FillBand(Canvas& canvas, const Axes& axes, const std::vector<Band>& bands, double Band::*lower,
              double Band::*upper, Colour colour) {
  cairo_t* cr = canvas.cr();
  cairo_move_to(cr, axes.X(0), axes.Y(0));
  for (std::size_t d = 0; d < bands.size(); ++d) {
    cairo_line_to(cr, axes.X(static_cast<double>(d + 1)), axes.Y(bands[d].*upper));
  }
  for (std::size_t d = bands.size(); d-- > 0;) {
    cairo_line_to(cr, axes.X(static_cast<double>(d + 1)), axes.Y(bands[d].*lower));
  }
  cairo_close_path(cr);
  canvas.SetColour(colour);
  cairo_fill(cr);
}

void Line(Canvas& canvas, const Axes& axes, const std::vector<Band>& bands, double Band::*value,
          Colour colour, bool dashed) {
  cairo_t* cr = canvas.cr();
  const double s = canvas.scale();
  const double dash[] = {6 * s, 4 * s};
  // A dash count of zero draws solid; the dash is cleared afterwards so that later strokes are
  // solid too.
  cairo_set_dash(cr, dash, dashed ? 2 : 0, 0);
  cairo_set_line_width(cr, 2 * s);
  cairo_move_to(cr, axes.X(0), axes.Y(0));
  for (std::size_t d = 0; d < bands.size(); ++d) {
    cairo_line_to(cr, axes.X(static_cast<double>(d + 1)), axes.Y(bands[d].*value));
  }
  canvas.SetColour(colour);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

std::vector<LegendEntry> PlayersLegend(const PlayersChart& chart) {
  std::vector<LegendEntry> legend = {{"5〜95%", Swatch::kBox, kOuter},
                                     {"25〜75%", Swatch::kBox, Rgb(0x4292c6, 0.75)},
                                     {"中央値", Swatch::kLine, kMedian},
                                     {"平均", Swatch::kDashed, kMean}};
  // Layout and Render both build this list, so the rows Layout reserves for the legend match what
  // Render draws.
  if (chart.bankroll) {
    legend.push_back(
        {"資金切れ (−" + TickText(*chart.bankroll, 1) + "円)", Swatch::kDotted, kRuin});
  }
  return legend;
}

// The level below which a player has spent all it brought, across the days.
void RuinLine(Canvas& canvas, const Axes& axes, double bankroll, double days) {
  cairo_t* cr = canvas.cr();
  const double s = canvas.scale();
  const double dash[] = {2 * s, 3 * s};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 2 * s);
  cairo_move_to(cr, axes.X(0), axes.Y(-bankroll));
  cairo_line_to(cr, axes.X(days), axes.Y(-bankroll));
  canvas.SetColour(kRuin);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

}  // namespace

Axes Layout(const PlayersChart& chart, Size size) {
  // Starting both ends at zero keeps zero in the y range; the mean is taken in as well because it
  // need not lie within the 5–95 band.
  double lo = 0;
  double hi = 0;
  for (const Band& b : chart.bands) {
    lo = std::min({lo, b.p5, b.mean});
    hi = std::max({hi, b.p95, b.mean});
  }
  if (chart.bankroll) lo = std::min(lo, -*chart.bankroll);
  // At least one day, so the x range is never empty when there are no bands; RuinLine is given the
  // same span.
  const auto days = static_cast<double>(std::max<std::size_t>(chart.bands.size(), 1));
  return FrameAxes({0, days}, Padded(lo, hi), size, LegendRows(PlayersLegend(chart), size));
}

void Render(const PlayersChart& chart, Size size, const std::filesystem::path& file) {
  const Axes axes = Layout(chart, size);
  Canvas canvas(file, size.width, size.height);
  cairo_t* cr = canvas.cr();
  DrawGrid(canvas, axes, chart.title, kDayLabel, kTotalLabel);
  cairo_save(cr);
  ClipToArea(canvas, axes);
  using B = Band;
  FillBand(canvas, axes, chart.bands, &B::p5, &B::p95, kOuter);
  FillBand(canvas, axes, chart.bands, &B::p25, &B::p75, kInner);
  Line(canvas, axes, chart.bands, &B::median, kMedian, false);
  Line(canvas, axes, chart.bands, &B::mean, kMean, true);
  if (chart.bankroll) {
    RuinLine(canvas, axes, *chart.bankroll,
             static_cast<double>(std::max<std::size_t>(chart.bands.size(), 1)));
  }
  cairo_restore(cr);
  DrawFrame(canvas, axes);
  DrawLegend(canvas, axes, PlayersLegend(chart));
  canvas.Finish();
}

}  // namespace pokomaru::plot
