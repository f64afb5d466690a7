#include "cli/analysis_report.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/border_theory.h"
#include "cli/sweep_axes.h"
#include "cli/text_format.h"
#include "engine/numbers.h"

namespace pokomaru::cli {
namespace {

// The table shows as many decimals as a figure of that size needs to be read;
// the data formats carry the full value.
std::string TableText(double x) {
  if (!std::isfinite(x)) return "-";
  const double a = std::abs(x);
  if (a >= 1000 || x == std::round(x)) return FormatFigure(x);
  return FixedText(x, a >= 10 ? 2 : 4);
}

// A premise value as given: the float's shortest decimal.
Cell Premise(float x, OutputFormat format) {
  const double v = FloatAsDecimal(x);
  return format == OutputFormat::kTable ? Cell::Text(DecimalText(v, 7)) : Cell::Real(v);
}

// What a spin really costs, as the spins per 1000 yen it amounts to: the
// engine rounds the yen and the balls of a spin, so the day balance is a
// step function of kaiten.
double EffectiveKaitenCash(const analysis::BorderTheory& t) {
  return 1000 / t.yen_per_spin;
}
double EffectiveKaitenBalls(const analysis::BorderTheory& t) {
  return 250 / t.balls_per_spin;
}

// One line's border as the text below the table says it.
std::string BorderText(const analysis::ZeroCrossing& border) {
  const auto text = [](const std::optional<double>& v, const char* open) {
    return v ? FixedText(*v, 2) : std::string(open);
  };
  return border.value ? text(border.value, "") + " (95 % " + text(border.lo, "below the range") +
                            " to " + text(border.hi, "above the range") + ")\n"
                      : "none within the range\n";
}

}  // namespace

Cell Figure(double x, OutputFormat format) {
  return format == OutputFormat::kTable ? Cell::Text(TableText(x)) : Cell::Real(x);
}

Cell Yen(double x, OutputFormat format) {
  return format == OutputFormat::kTable ? Cell::Text(std::isfinite(x) ? FormatFigure(x) : "-")
                                        : Cell::Real(x);
}

// The border runs along kaiten when it is swept, one per kankin; else along
// kankin. A single point has none.
SweepBorders FindBorders(const Options& options, const Premises& premises,
                         std::span<const SweepPoint> points,
                         std::span<const batch::DayEstimates> estimates) {
  SweepBorders borders;
  const bool along_kaiten = options.sweep_kaiten.size() > 1 || options.sweep_kankin.size() <= 1;
  borders.along_kaiten = along_kaiten;
  const std::size_t per_line =
      along_kaiten ? std::max<std::size_t>(options.sweep_kaiten.size(), 1) : points.size();
  for (std::size_t first = 0; first < points.size(); first += per_line) {
    plot::SweepCurve curve;
    std::vector<batch::Interval> per_day;
    for (std::size_t i = first; i < first + per_line; ++i) {
      curve.x.push_back(along_kaiten ? points[i].kaiten : points[i].kankin);
      per_day.push_back(estimates[i].balance_per_day);
      curve.y.push_back(options.plot_value == PlotValue::kPerHour ? estimates[i].balance_per_hour
                                                                  : estimates[i].balance_per_day);
    }
    // The border is the day balance's, whatever the chart draws.
    curve.border = analysis::FindZeroCrossing(curve.x, per_day);
    // The rate a spin really costs in the mix of yen and balls played, at 4
    // yen a ball: points that cost the same play the same days, so the
    // crossing over this rate is where the balance really changes sign.
    std::vector<std::pair<double, batch::Interval>> effective_points;
    std::optional<std::pair<double, double>> step;
    if (along_kaiten) {
      for (std::size_t i = first; i < first + per_line; ++i) {
        const analysis::BorderTheory t =
            analysis::ClosedForm(premises.genkinki, points[i].premises.zentei);
        const double cash = estimates[i].cash_spin_share.value;
        effective_points.push_back(
            {1000 / (cash * t.yen_per_spin + (1 - cash) * 4 * t.balls_per_spin),
             estimates[i].balance_per_day});
        const double v = estimates[i].balance_per_day.value;
        if (!step && i > first && (estimates[i - 1].balance_per_day.value < 0) != (v < 0)) {
          step = std::pair{points[i - 1].kaiten, points[i].kaiten};
        }
      }
      std::stable_sort(effective_points.begin(), effective_points.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    std::vector<double> effective_x;
    std::vector<batch::Interval> effective_y;
    for (const auto& [x, y] : effective_points) {
      if (!effective_x.empty() && x == effective_x.back()) continue;
      effective_x.push_back(x);
      effective_y.push_back(y);
    }
    // The closed-form borders for the chart: along kaiten where they lie;
    // along kankin the cash border is the rate at which it meets this kaiten.
    const analysis::BorderTheory theory =
        analysis::ClosedForm(premises.genkinki, points[first].premises.zentei);
    if (along_kaiten) {
      borders.border_4yen = theory.border_4yen;
      curve.border_cash = theory.border_cash;
    } else {
      curve.border_cash = theory.border_4yen * 4 / points[first].premises.zentei.kaiten;
    }
    const double fixed = along_kaiten ? points[first].kankin : points[first].kaiten;
    if (along_kaiten && options.sweep_kankin.size() > 1) {
      curve.label = "換金" + PremiseText(fixed) + "円";
    }
    // Effective rates rise with kaiten, but not strictly: a single one has no
    // crossing.
    const analysis::ZeroCrossing effective =
        effective_x.size() > 1 ? analysis::FindZeroCrossing(effective_x, effective_y)
                               : analysis::ZeroCrossing{};
    nlohmann::ordered_json b;
    b["along"] = along_kaiten ? "kaiten" : "kankin";
    b[along_kaiten ? "kankin" : "kaiten"] = JsonValue(fixed);
    const auto opt = [](const std::optional<double>& v) { return v ? JsonValue(*v) : nullptr; };
    b["border"] = opt(curve.border.value);
    b["border_lo"] = opt(curve.border.lo);
    b["border_hi"] = opt(curve.border.hi);
    if (along_kaiten) {
      b["border_effective"] = opt(effective.value);
      b["border_effective_lo"] = opt(effective.lo);
      b["border_effective_hi"] = opt(effective.hi);
      b["step_lo"] = step ? JsonValue(step->first) : nullptr;
      b["step_hi"] = step ? JsonValue(step->second) : nullptr;
    }
    borders.json.push_back(b);

    borders.text += "border along " + std::string(along_kaiten ? "kaiten" : "kankin") + " at " +
                    (along_kaiten ? "kankin " : "kaiten ") + PremiseText(fixed) + ": " +
                    BorderText(curve.border);
    if (effective.value) {
      borders.text +=
          "  effective, at what a spin costs in the mix played: " + BorderText(effective);
    }
    if (step) {
      borders.text += "  the sign changes between kaiten " + PremiseText(step->first) + " and " +
                      PremiseText(step->second) + "\n";
    }
    borders.curves.push_back(std::move(curve));
  }
  return borders;
}

std::array<Cell, kPointColumns.size()> PointCells(const SweepPoint& point,
                                                  const batch::DayEstimates& e,
                                                  OutputFormat format) {
  const Zentei& z = point.premises.zentei;
  const analysis::BorderTheory theory = analysis::ClosedForm(point.premises.genkinki, z);
  return {
      Premise(z.kaiten, format),
      Premise(z.kankin, format),
      Figure(theory.yen_per_spin, format),
      Figure(theory.balls_per_spin, format),
      Figure(EffectiveKaitenCash(theory), format),
      Figure(EffectiveKaitenBalls(theory), format),
      Yen(e.balance_per_day.value, format),
      Yen(e.balance_per_day.lo, format),
      Yen(e.balance_per_day.hi, format),
      Yen(e.balance_per_hour.value, format),
      Yen(e.balance_per_hour.lo, format),
      Yen(e.balance_per_hour.hi, format),
  };
}

nlohmann::ordered_json SweepBordersJson(const Options& options, const Premises& premises,
                                        std::span<const SweepPoint> points,
                                        std::span<const batch::DayEstimates> estimates) {
  return FindBorders(options, premises, points, estimates).json;
}

}  // namespace pokomaru::cli
