/*
 * Draws one player's days as two stacked panels sharing the day axis: the running total as a line
 * above, and each day's balance as a bar below. Layout derives both panels' axes from the totals
 * and the days. Render draws in this order: title and grids, the clipped line, the clipped bars,
 * then frames, zero lines and legend on top.
 */
#include <algorithm>

#include "plot/charts.h"
#include "plot/frame.h"

namespace pokomaru::plot {
namespace {

const Colour kGain = Rgb(0x5b9bd5, 0.75);
const Colour kLoss = Rgb(0xe06666, 0.75);
const Colour kTotal = Rgb(0x1f3b73);

// The running total's panel takes this share of the height, the days' the rest.
constexpr double kTotalShare = 0.6;

// E.g. days 1000, -3000, 500 give totals 1000, -2000, -1500.
std::vector<double> RunningTotal(const std::vector<double>& days) {
  std::vector<double> total(days.size());
  double sum = 0;
  for (std::size_t i = 0; i < days.size(); ++i) total[i] = sum += days[i];
  return total;
}

std::vector<LegendEntry> DaysLegend() {
  return {{"累計収支", Swatch::kLine, kTotal},
          {"日別収支 (勝ち)", Swatch::kBox, kGain},
          {"日別収支 (負け)", Swatch::kBox, kLoss}};
}

}  // namespace

DaysAxes Layout(const DaysChart& chart, Size size) {
  const std::vector<double> total = RunningTotal(chart.day_balance);
  // On an empty list these are end iterators, dereferenced below only when none is false.
  const auto [total_lo, total_hi] = std::minmax_element(total.begin(), total.end());
  const auto [day_lo, day_hi] =
      std::minmax_element(chart.day_balance.begin(), chart.day_balance.end());
  const bool none = total.empty();
  // At least one day, so an empty chart still spans 0..1.5; x runs half a day past the last day to
  // leave room for its bar.
  const auto days = static_cast<double>(std::max<std::size_t>(chart.day_balance.size(), 1));
  const Range x{0, days + 0.5};

  // The days' bars on an axis of their own: on the running total's they are
  // a thin seam once the total has run far from zero.
  const double s = Scale(size);
  const Rect area = PlotArea(size, LegendRows(DaysLegend(), size));
  const double gap = 22 * s;
  Rect upper = area;
  // E.g. an area 300 high at scale 1 gives (300 - 22) × 0.6 = 166.8 to the total, and the 111.2
  // left under the 22 gap to the days.
  upper.height = (area.height - gap) * kTotalShare;
  Rect lower = area;
  lower.top = upper.bottom() + gap;
  lower.height = area.bottom() - lower.top;
  // Padded takes zero into each range, so both panels show their zero line.
  return {AreaAxes(x, Padded(none ? 0 : *total_lo, none ? 0 : *total_hi), upper, s),
          AreaAxes(x, Padded(none ? 0 : *day_lo, none ? 0 : *day_hi), lower, s)};
}

void Render(const DaysChart& chart, Size size, const std::filesystem::path& file) {
  const DaysAxes axes = Layout(chart, size);
  Canvas canvas(file, size.width, size.height);
  cairo_t* cr = canvas.cr();
  const double s = canvas.scale();
  DrawTitle(canvas, chart.title);
  DrawPanel(canvas, axes.total, "", kTotalLabel);
  DrawPanel(canvas, axes.days, kDayLabel, kDailyLabel);

  const std::vector<double> total = RunningTotal(chart.day_balance);
  cairo_save(cr);
  ClipToArea(canvas, axes.total);
  canvas.SetColour(kTotal);
  cairo_set_line_width(cr, 2 * s);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The line starts at (0, 0), before day 1, so the first day's change shows as a segment.
  cairo_move_to(cr, axes.total.X(0), axes.total.Y(0));
  for (std::size_t i = 0; i < total.size(); ++i) {
    cairo_line_to(cr, axes.total.X(static_cast<double>(i + 1)), axes.total.Y(total[i]));
  }
  cairo_stroke(cr);
  cairo_restore(cr);

  cairo_save(cr);
  ClipToArea(canvas, axes.days);
  const Axes& d = axes.days;
  // Bars take 70% of a day's width, but never less than one pixel, so long runs still show.
  const double bar = std::max(1.0, (d.X(1) - d.X(0)) * 0.7);
  for (std::size_t i = 0; i < chart.day_balance.size(); ++i) {
    const double v = chart.day_balance[i];
    const double x = d.X(static_cast<double>(i + 1));
    canvas.SetColour(v >= 0 ? kGain : kLoss);
    // Each bar spans from zero to its value: the top is the smaller y of the two, for gains and
    // losses alike.
    cairo_rectangle(cr, x - bar / 2, std::min(d.Y(v), d.Y(0)), bar, std::abs(d.Y(v) - d.Y(0)));
    cairo_fill(cr);
  }
  cairo_restore(cr);

  DrawFrame(canvas, axes.total);
  DrawFrame(canvas, axes.days);
  DrawLegend(canvas, axes.total, DaysLegend());
  canvas.Finish();
}

}  // namespace pokomaru::plot
