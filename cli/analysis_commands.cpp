#include "cli/analysis_commands.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/border_figures.h"
#include "analysis/border_theory.h"
#include "analysis/sweep.h"
#include "batch/day_sums.h"
#include "batch/points.h"
#include "cli/plot_options.h"
#include "cli/progress.h"
#include "cli/record_writer.h"
#include "cli/run_info.h"
#include "cli/sweep_axes.h"
#include "cli/text_format.h"
#include "engine/numbers.h"
#include "plot/charts.h"

namespace pokomaru::cli {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

constexpr std::array<Column, 5> kBorderColumns = {{
    {"figure", 32},
    {"closed_form", 13},
    {"simulated", 13},
    {"simulated_lo", 13},
    {"simulated_hi", 13},
}};

// The table shows as many decimals as a figure of that size needs to be read;
// the data formats carry the full value.
std::string TableText(double x) {
  if (!std::isfinite(x)) return "-";
  const double a = std::abs(x);
  if (a >= 1000 || x == std::round(x)) return FormatFigure(x);
  return FixedText(x, a >= 10 ? 2 : 4);
}

Cell Figure(double x, OutputFormat format) {
  return format == OutputFormat::kTable ? Cell::Text(TableText(x)) : Cell::Real(x);
}

Cell Yen(double x, OutputFormat format) {
  return format == OutputFormat::kTable ? Cell::Text(std::isfinite(x) ? FormatFigure(x) : "-")
                                        : Cell::Real(x);
}

// A premise value as given: the float's shortest decimal.
Cell Premise(float x, OutputFormat format) {
  const double v = FloatAsDecimal(x);
  return format == OutputFormat::kTable ? Cell::Text(DecimalText(v, 7)) : Cell::Real(v);
}

nlohmann::ordered_json IntervalObject(const batch::Interval& i) {
  return {{"value", JsonValue(i.value)}, {"lo", JsonValue(i.lo)}, {"hi", JsonValue(i.hi)}};
}

bool Interrupted(const AnalysisOutputs& io) {
  return io.interrupted && io.interrupted->load(std::memory_order_relaxed) != 0;
}

// The days of every point, with the progress line and a stop on a signal.
std::vector<batch::DaySums> PlayPoints(MachineType genkinki, std::vector<Zentei> points,
                                       uint64_t days, uint64_t seed, AnalysisOutputs& io) {
  const batch::PointsRun run{.genkinki = genkinki,
                             .points = std::move(points),
                             .days = days,
                             .first_seed = seed,
                             .threads = static_cast<unsigned>(io.threads),
                             .method = io.method};
  Progress progress(io.err, io.progress, "day", days * run.points.size());
  batch::Control control;
  control.tick = [&](uint64_t done, uint64_t spins) { progress.Update(done, spins); };
  if (io.interrupted) control.stop = [&io] { return Interrupted(io); };
  std::vector<batch::DaySums> sums =
      (io.run_points ? io.run_points : batch::PointsRunner(batch::SimulatePoints))(run, control);
  progress.Finish();
  return sums;
}

// Nothing follows the days where they were interrupted, or where another
// process writes.
bool NothingToWrite(const AnalysisOutputs& io) {
  return Interrupted(io) || !io.writes;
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

// The premise a sweep axis sets in the engine's premises.
float Zentei::*ZenteiField(ZenteiEntry entry) {
  switch (entry) {
    case kEntKakuritu:
      return &Zentei::kakuritu;
    case kEntDedama:
      return &Zentei::dedama;
    case kEntKakuhenritu:
      return &Zentei::kakuhenritu;
    case kEntLimiter:
      return &Zentei::limiter;
    case kEntKaiten:
      return &Zentei::kaiten;
    case kEntJikan:
      return &Zentei::playjikan;
    case kEntKankin:
      return &Zentei::kankin;
    default:
      return &Zentei::giveup;
  }
}

// A point's value of a premise: kaiten and kankin as given, the others as
// played.
double ValueAt(const SweepPoint& point, ZenteiEntry entry) {
  if (entry == kEntKaiten) return point.kaiten;
  if (entry == kEntKankin) return point.kankin;
  return FloatAsDecimal(point.premises.zentei.*ZenteiField(entry));
}

// The grid's two axes: kaiten innermost when it is swept, so that each
// border's points lie together, else in entry order; the outer axis holds
// one value, the base premise's, when a single axis is swept. Without a
// swept axis (a caller's own Options) the grid is the base point.
struct GridAxes {
  ZenteiEntry inner = kEntKaiten;
  std::vector<double> inner_values;
  std::optional<ZenteiEntry> outer;
  std::vector<double> outer_values;
};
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

// Only kaiten and kankin swept, as the first sweeps were: their borders and
// charts stay as they were.
bool KaitenKankinOnly(const Options& options) {
  for (const SweepAxisField& axis : SweptAxes(options)) {
    if (axis.entry != kEntKaiten && axis.entry != kEntKankin) return false;
  }
  return true;
}

// Every inner value at every outer one, outer outermost, each premise set
// through the premise check like any other. After a signal the rest are the
// base premises unchecked, so that a spread run's processes still agree on
// the count; the days then stop before any is played.
std::vector<SweepPoint> SweepPoints(const Options& options, const Premises& base,
                                    const AnalysisOutputs& io) {
  const GridAxes grid = GridOf(options, base.zentei);
  const bool swept = !SweptAxes(options).empty();
  std::vector<SweepPoint> points;
  for (const double outer : grid.outer_values) {
    for (const double inner : grid.inner_values) {
      Options o = options;
      if (swept) o.premises[grid.inner] = PremiseText(inner);
      if (grid.outer) o.premises[*grid.outer] = PremiseText(outer);
      const auto given = [&](ZenteiEntry entry, float Zentei::*field) {
        return grid.inner == entry && swept ? inner
               : grid.outer == entry        ? outer
                                            : FloatAsDecimal(base.zentei.*field);
      };
      const double kaiten = given(kEntKaiten, &Zentei::kaiten);
      const double kankin = given(kEntKankin, &Zentei::kankin);
      if (Interrupted(io)) {
        points.push_back({base, kaiten, kankin});
        continue;
      }
      CheckedPremises checked = CheckPremises(o);
      if (!checked.messages.empty()) {
        std::string where;
        for (const SweepAxisField& axis : SweptAxes(options)) {
          if (axis.entry == kEntKaiten || axis.entry == kEntKankin) continue;
          where += std::string(kPremiseOptions[axis.entry]) + " " + *o.premises[axis.entry] + ", ";
        }
        throw std::invalid_argument("sweep point " + where + "kaiten " + PremiseText(kaiten) +
                                    ", kankin " + PremiseText(kankin) + ": " +
                                    checked.messages.front());
      }
      points.push_back({checked.premises, kaiten, kankin});
    }
  }
  return points;
}

// Each axis as the premise dialog names it, with its unit.
std::string AxisLabel(MachineType genkinki, ZenteiEntry entry) {
  switch (entry) {
    case kEntKakuritu:
      return "大当り確率(1/?)";
    case kEntDedama:
      return "大当り出玉(個)";
    case kEntKakuhenritu:
      return std::string(RulesOf(genkinki).run) + "率(1/?)";
    case kEntLimiter:
      return "最高継続回数(回)";
    case kEntKaiten:
      return plot::kKaitenLabel;
    case kEntJikan:
      return "プレイ時間(時間)";
    case kEntKankin:
      return plot::kKankinLabel;
    default:
      return "ｷﾞﾌﾞｱｯﾌﾟ金額(円)";
  }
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

// The points' records; their estimates, in point order.
std::vector<batch::DayEstimates> WritePoints(RecordWriter& writer, const Options& options,
                                             const std::vector<SweepPoint>& points,
                                             const std::vector<batch::DaySums>& sums,
                                             OutputFormat format) {
  std::vector<batch::DayEstimates> estimates;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const batch::DayEstimates e = batch::Estimate(sums[i]);
    estimates.push_back(e);
    writer.Row(PointRow(options, points[i], e, format));
  }
  return estimates;
}

// The sweep's borders, one per line of points: as the summary's JSON, as the
// text below the table, and as the chart's curves.
struct SweepBorders {
  bool along_kaiten = true;
  // The premise along which each line runs, and the one that tells the
  // lines apart.
  ZenteiEntry along = kEntKaiten;
  std::optional<ZenteiEntry> across;
  // No border where kaiten is not swept: along another premise the balance
  // crossing zero is no border, and the lines are only drawn.
  bool claimed = true;
  nlohmann::ordered_json json = nlohmann::ordered_json::array();
  std::string text;
  std::vector<plot::SweepCurve> curves;
  std::optional<double> border_4yen;
};

// Where kaiten is not swept.
constexpr std::string_view kNoBorder = "no border: the border is a kaiten, and kaiten is not swept";

// One line's border as the text below the table says it.
std::string BorderText(const analysis::ZeroCrossing& border) {
  const auto text = [](const std::optional<double>& v, const char* open) {
    return v ? FixedText(*v, 2) : std::string(open);
  };
  return border.value ? text(border.value, "") + " (95 % " + text(border.lo, "below the range") +
                            " to " + text(border.hi, "above the range") + ")\n"
                      : "none within the range\n";
}

// The border runs along kaiten when it is swept, one per kankin; else along
// kankin. A single point has none.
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

// Both axes swept with two values or more: the value over the grid as a heat
// map, with the zero line and, along kaiten, each row's border.
void DrawGrid(const Options& options, MachineType genkinki, std::string title,
              std::span<const batch::DayEstimates> estimates, const SweepBorders& borders,
              OutputFile& file) {
  const GridAxes grid = GridOf(options, Zentei{});
  plot::GridChart chart;
  chart.title = std::move(title);
  chart.x_label = AxisLabel(genkinki, grid.inner);
  chart.y_label = AxisLabel(genkinki, *grid.outer);
  const bool per_hour = options.plot_value == PlotValue::kPerHour;
  if (per_hour) chart.value = "1時間の収支";
  chart.x = grid.inner_values;
  chart.y = grid.outer_values;
  for (const batch::DayEstimates& e : estimates) {
    chart.z.push_back(per_hour ? e.balance_per_hour.value : e.balance_per_day.value);
  }
  if (borders.claimed) {
    for (const plot::SweepCurve& c : borders.curves) chart.borders.push_back(c.border);
  }
  file.WriteByName([&](const std::filesystem::path& name) {
    plot::Render(chart, {options.plot_width, options.plot_height}, name);
  });
}

void DrawSweep(const Options& options, const Premises& premises, std::span<const Zentei> played,
               uint64_t seed, std::span<const batch::DayEstimates> estimates, SweepBorders& borders,
               OutputFile& file) {
  std::string title = PlotTitle(premises.genkinki, played,
                                "各点" + FormatFigure(static_cast<double>(options.days)) +
                                    "日  seed " + std::to_string(seed));
  const GridAxes grid = GridOf(options, premises.zentei);
  if (grid.outer && grid.inner_values.size() > 1 && grid.outer_values.size() > 1) {
    DrawGrid(options, premises.genkinki, std::move(title), estimates, borders, file);
    return;
  }
  plot::SweepChart chart;
  chart.title = std::move(title);
  chart.x_label = AxisLabel(premises.genkinki, borders.along);
  if (options.plot_value == PlotValue::kPerHour) chart.value = "1時間の収支";
  chart.border_4yen = borders.border_4yen;
  chart.borders = borders.claimed;
  chart.curves = std::move(borders.curves);
  file.WriteByName([&](const std::filesystem::path& name) {
    plot::Render(chart, {options.plot_width, options.plot_height}, name);
  });
}

}  // namespace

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
  for (const SweepAxisField& axis : SweptAxes(options)) {
    if (axis.entry == kEntKaiten || axis.entry == kEntKankin) continue;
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
  for (const SweepAxisField& axis : SweptAxes(options)) {
    if (axis.entry == kEntKaiten || axis.entry == kEntKankin) continue;
    row.insert(row.begin() + static_cast<std::ptrdiff_t>(at++),
               Premise(point.premises.zentei.*ZenteiField(axis.entry), format));
  }
  return row;
}

nlohmann::ordered_json SweepBordersJson(const Options& options, const Premises& premises,
                                        std::span<const SweepPoint> points,
                                        std::span<const batch::DayEstimates> estimates) {
  return FindBorders(options, premises, points, estimates).json;
}

void RunBorder(const Options& options, const Premises& premises, nlohmann::ordered_json run,
               uint64_t seed, AnalysisOutputs& io) {
  run["command"] = "border";
  if (options.cash_share) run["cash_share"] = *options.cash_share;
  const analysis::BorderTheory theory = analysis::ClosedForm(premises.genkinki, premises.zentei);
  const std::vector<batch::DaySums> sums =
      PlayPoints(premises.genkinki, {premises.zentei}, options.days, seed, io);
  if (NothingToWrite(io)) return;
  const batch::DayEstimates simulated = batch::Estimate(sums.front());
  const std::vector<analysis::BorderFigure> figures =
      analysis::BorderFigures(premises.zentei, theory, simulated, options.cash_share);

  RecordWriter writer(io.records, options.format, "border", kBorderColumns);
  writer.Begin(run);
  nlohmann::ordered_json closed;
  nlohmann::ordered_json sim;
  for (const analysis::BorderFigure& f : figures) {
    const batch::Interval s = f.simulated.value_or(batch::Interval{kNaN, kNaN, kNaN});
    const std::array<Cell, kBorderColumns.size()> cells = {
        Cell::Text(std::string(f.figure)), Figure(f.closed_form.value_or(kNaN), options.format),
        Figure(s.value, options.format),   Figure(s.lo, options.format),
        Figure(s.hi, options.format),
    };
    writer.Row(cells);
    if (f.closed_form) closed[std::string(f.figure)] = JsonValue(*f.closed_form);
    if (f.simulated) sim[std::string(f.figure)] = IntervalObject(*f.simulated);
  }
  nlohmann::ordered_json summary;
  summary["closed_form"] = closed;
  summary["simulated"] = sim;
  writer.End(&summary);
  if (options.format == OutputFormat::kTable) {
    io.records << "\nsimulated: as played, under the day end, which takes the chain in force with "
                  "it;\n_completed adds to the cut chains what they would still have brought on "
                  "average.\n";
  }
  WriteSummary(io.summary, run, summary);
}

void RunSweep(const Options& options, const Premises& premises, nlohmann::ordered_json run,
              uint64_t seed, AnalysisOutputs& io) {
  const std::vector<SweepPoint> points = SweepPoints(options, premises, io);
  run["command"] = "sweep";
  nlohmann::ordered_json axes;
  for (const SweepAxisField& axis : SweptAxes(options)) {
    axes[std::string(kPremiseOptions[axis.entry])] = options.*axis.values;
  }
  run["sweep"] = axes;

  std::vector<Zentei> zentei;
  for (const SweepPoint& p : points) zentei.push_back(p.premises.zentei);
  const std::vector<batch::DaySums> sums =
      PlayPoints(premises.genkinki, zentei, options.days, seed, io);
  if (NothingToWrite(io)) return;

  const std::vector<Column> columns = PointColumns(options);
  RecordWriter writer(io.records, options.format, "points", columns);
  writer.Begin(run);
  const std::vector<batch::DayEstimates> estimates =
      WritePoints(writer, options, points, sums, options.format);
  SweepBorders borders = FindBorders(options, premises, points, estimates);
  nlohmann::ordered_json summary;
  summary["borders"] = borders.json;
  if (!borders.claimed) summary["no_border"] = kNoBorder;
  writer.End(&summary);
  if (options.format == OutputFormat::kTable) {
    io.records << '\n' << borders.text;
  } else {
    io.err << borders.text;
  }
  WriteSummary(io.summary, run, summary);
  if (io.plot != nullptr) {
    DrawSweep(options, premises, zentei, seed, estimates, borders, *io.plot);
  }
}

}  // namespace pokomaru::cli
