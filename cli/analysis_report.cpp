#include "cli/analysis_report.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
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

// A point's value of a premise: kaiten and kankin as given, the others as
// played.
double ValueAt(const SweepPoint& point, ZenteiEntry entry) {
  if (entry == kEntKaiten) return point.kaiten;
  if (entry == kEntKankin) return point.kankin;
  return FloatAsDecimal(point.premises.zentei.*ZenteiField(entry));
}

// Only kaiten and kankin swept, as the first sweeps were: their borders and
// charts stay as they were.
bool KaitenKankinOnly(const Options& options) {
  return std::ranges::all_of(SweptAxes(options),
                             [](const SweepAxisField& axis) { return IsPointColumn(axis.entry); });
}

// One value of an axis as the legend tells the curves apart.
std::string LegendText(MachineType genkinki, ZenteiEntry entry, double value) {
  const std::string v = PremiseText(value);
  switch (entry) {
    case kEntKakuritu:
      return "1/" + v;
    case kEntDedama:
      return "出玉" + v + "個";
    case kEntKakuhenritu:
      return std::string(RulesOf(genkinki).run) + "1/" + v;
    case kEntLimiter:
      return "リミッタ" + v;
    case kEntKaiten:
      return v + "回/千円";
    case kEntJikan:
      return v + "時間";
    case kEntKankin:
      return "換金" + v + "円";
    default:
      return "ｷﾞﾌﾞｱｯﾌﾟ" + v + "円";
  }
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

float Zentei::*ZenteiField(ZenteiEntry entry) {
  const auto* axis = std::ranges::find(kSweepAxes, entry, &SweepAxisField::entry);
  if (axis == kSweepAxes.end()) throw std::invalid_argument("not a sweep axis");
  return axis->premise;
}

GridAxes GridOf(const Options& options, const Zentei& base) {
  std::vector<SweepAxisField> swept = SweptAxes(options);
  if (swept.size() == 2 && swept[1].entry == kEntKaiten) std::swap(swept[0], swept[1]);
  GridAxes grid;
  if (!swept.empty()) {
    grid.inner = swept[0].entry;
    grid.inner_values = options.*swept[0].values;
  } else {
    grid.inner_values = {FloatAsDecimal(base.kaiten)};
  }
  if (swept.size() > 1) {
    grid.outer = swept[1].entry;
    grid.outer_values = options.*swept[1].values;
  } else {
    grid.outer_values = {0};  // one line of points
  }
  return grid;
}

// The border runs along kaiten when it is swept, one per kankin; else along
// kankin. A single point has none.
// Kept whole: the border search walks every axis and its edge cases in one place.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
SweepBorders FindBorders(const Options& options, const Premises& premises,
                         std::span<const SweepPoint> points,
                         std::span<const batch::DayEstimates> estimates) {
  SweepBorders borders;
  const GridAxes grid = GridOf(options, premises.zentei);
  std::size_t per_line = 0;
  if (KaitenKankinOnly(options)) {
    const bool along_kaiten = options.sweep_kaiten.size() > 1 || options.sweep_kankin.size() <= 1;
    borders.along = along_kaiten ? kEntKaiten : kEntKankin;
    borders.across = along_kaiten ? kEntKankin : kEntKaiten;
    per_line = along_kaiten ? std::max<std::size_t>(options.sweep_kaiten.size(), 1) : points.size();
  } else if (grid.outer && grid.inner != kEntKaiten && grid.inner_values.size() == 1 &&
             grid.outer_values.size() > 1) {
    // One value inside: a single line along the outer axis, which is not
    // kaiten either.
    borders.along = *grid.outer;
    borders.across = grid.inner;
    per_line = points.size();
    borders.claimed = false;
  } else {
    borders.along = grid.inner;
    borders.across = grid.outer;
    per_line = grid.inner_values.size();
    borders.claimed = grid.inner == kEntKaiten;
  }
  const bool along_kaiten = borders.along == kEntKaiten;
  borders.along_kaiten = along_kaiten;
  const std::vector<double>* across_values = nullptr;
  for (const SweepAxisField& axis : kSweepAxes) {
    if (borders.across == axis.entry) across_values = &(options.*axis.values);
  }
  const std::string along_name(kPremiseOptions[borders.along]);
  const ZenteiEntry fixed_entry = borders.across.value_or(kEntKankin);
  const std::string fixed_name(kPremiseOptions[fixed_entry]);
  for (std::size_t first = 0; first < points.size(); first += per_line) {
    plot::SweepCurve curve;
    std::vector<batch::Interval> per_day;
    for (std::size_t i = first; i < first + per_line; ++i) {
      curve.x.push_back(ValueAt(points[i], borders.along));
      per_day.push_back(estimates[i].balance_per_day);
      curve.y.push_back(options.plot_value == PlotValue::kPerHour ? estimates[i].balance_per_hour
                                                                  : estimates[i].balance_per_day);
    }
    // The border is the day balance's, whatever the chart draws.
    if (borders.claimed) curve.border = analysis::FindZeroCrossing(curve.x, per_day);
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
    } else if (borders.along == kEntKankin) {
      curve.border_cash = theory.border_4yen * 4 / points[first].premises.zentei.kaiten;
    }
    const double fixed = ValueAt(points[first], fixed_entry);
    if (across_values != nullptr && across_values->size() > 1) {
      curve.label = LegendText(premises.genkinki, fixed_entry, fixed);
    }
    if (!borders.claimed) {
      borders.curves.push_back(std::move(curve));
      continue;
    }
    // Effective rates rise with kaiten, but not strictly: a single one has no
    // crossing.
    const analysis::ZeroCrossing effective =
        effective_x.size() > 1 ? analysis::FindZeroCrossing(effective_x, effective_y)
                               : analysis::ZeroCrossing{};
    nlohmann::ordered_json b;
    b["along"] = along_name;
    b[fixed_name] = JsonValue(fixed);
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

    borders.text += "border along " + along_name + " at " + fixed_name + " " + PremiseText(fixed) +
                    ": " + BorderText(curve.border);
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
  if (!borders.claimed) borders.text = std::string(kNoBorder) + "\n";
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

std::vector<Column> PointColumns(const Options& options) {
  std::vector<Column> columns(kPointColumns.begin(), kPointColumns.end());
  std::size_t at = 2;  // after kaiten and kankin
  for (const SweepAxisField& axis : ExtraSweptAxes(options)) {
    const std::string_view name = kPremiseOptions[axis.entry];
    columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(at++),
                   Column{name, std::max<std::size_t>(name.size() + 1, 8)});
  }
  return columns;
}

std::vector<Cell> PointRow(const Options& options, const SweepPoint& point,
                           const batch::DayEstimates& estimates, OutputFormat format) {
  const auto cells = PointCells(point, estimates, format);
  std::vector<Cell> row(cells.begin(), cells.end());
  std::size_t at = 2;
  for (const SweepAxisField& axis : ExtraSweptAxes(options)) {
    row.insert(row.begin() + static_cast<std::ptrdiff_t>(at++),
               Premise(point.premises.zentei.*axis.premise, format));
  }
  return row;
}

nlohmann::ordered_json SweepBordersJson(const Options& options, const Premises& premises,
                                        std::span<const SweepPoint> points,
                                        std::span<const batch::DayEstimates> estimates) {
  return FindBorders(options, premises, points, estimates).json;
}

}  // namespace pokomaru::cli
