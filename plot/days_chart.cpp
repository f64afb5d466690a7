#include <algorithm>

#include "plot/charts.h"
#include "plot/frame.h"

namespace pokomaru::plot {
namespace {

const Colour kGain = Rgb(0x5b9bd5, 0.75);
const Colour kLoss = Rgb(0xe06666, 0.75);
const Colour kTotal = Rgb(0x1f3b73);

std::vector<double> RunningTotal(const std::vector<double>& days) {
  std::vector<double> total(days.size());
  double sum = 0;
  for (std::size_t i = 0; i < days.size(); ++i) total[i] = sum += days[i];
  return total;
}

}  // namespace

Axes Layout(const DaysChart& chart, Size size) {
  const std::vector<double> total = RunningTotal(chart.day_balance);
  double lo = 0, hi = 0;
  for (std::size_t i = 0; i < total.size(); ++i) {
    lo = std::min({lo, total[i], chart.day_balance[i]});
    hi = std::max({hi, total[i], chart.day_balance[i]});
  }
  const auto days = static_cast<double>(std::max<std::size_t>(chart.day_balance.size(), 1));
  return FrameAxes({0, days + 0.5}, Padded(lo, hi), size);
}

void Render(const DaysChart& chart, Size size, const std::filesystem::path& file) {
  const Axes axes = Layout(chart, size);
  Canvas canvas(file, size.width, size.height);
  cairo_t* cr = canvas.cr();
  const double s = canvas.scale();
  DrawGrid(canvas, axes, chart.title, kDayLabel, kBalanceLabel);

  cairo_save(cr);
  ClipToArea(canvas, axes);
  const double bar = std::max(1.0, (axes.X(1) - axes.X(0)) * 0.7);
  for (std::size_t i = 0; i < chart.day_balance.size(); ++i) {
    const double v = chart.day_balance[i];
    const double x = axes.X(static_cast<double>(i + 1));
    canvas.SetColour(v >= 0 ? kGain : kLoss);
    cairo_rectangle(cr, x - bar / 2, std::min(axes.Y(v), axes.Y(0)), bar,
                    std::abs(axes.Y(v) - axes.Y(0)));
    cairo_fill(cr);
  }
  const std::vector<double> total = RunningTotal(chart.day_balance);
  canvas.SetColour(kTotal);
  cairo_set_line_width(cr, 2 * s);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, axes.X(0), axes.Y(0));
  for (std::size_t i = 0; i < total.size(); ++i) {
    cairo_line_to(cr, axes.X(static_cast<double>(i + 1)), axes.Y(total[i]));
  }
  cairo_stroke(cr);
  cairo_restore(cr);

  DrawFrame(canvas, axes);
  DrawLegend(canvas, axes,
             {{"累計収支", Swatch::kLine, kTotal},
              {"日別収支 (勝ち)", Swatch::kBox, kGain},
              {"日別収支 (負け)", Swatch::kBox, kLoss}});
  canvas.Finish();
}

}  // namespace pokomaru::plot
