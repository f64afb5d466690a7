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
    {"figure", 24},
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

// Every kaiten at every kankin, kankin outermost, each premise set through
// the premise check like any other. After a signal the rest are the base
// premises unchecked, so that a spread run's processes still agree on the
// count; the days then stop before any is played.
std::vector<SweepPoint> SweepPoints(const Options& options, const Premises& base,
                                    const AnalysisOutputs& io) {
  const std::vector<double> kaiten = options.sweep_kaiten.empty()
                                         ? std::vector<double>{FloatAsDecimal(base.zentei.kaiten)}
                                         : options.sweep_kaiten;
  const std::vector<double> kankin = options.sweep_kankin.empty()
                                         ? std::vector<double>{FloatAsDecimal(base.zentei.kankin)}
                                         : options.sweep_kankin;
  std::vector<SweepPoint> points;
  for (double rate : kankin) {
    for (double spins : kaiten) {
      if (Interrupted(io)) {
        points.push_back({base, spins, rate});
        continue;
      }
      Options o = options;
      o.premises[kEntKaiten] = PremiseText(spins);
      o.premises[kEntKankin] = PremiseText(rate);
      CheckedPremises checked = CheckPremises(o);
      if (!checked.messages.empty()) {
        throw std::invalid_argument("sweep point kaiten " + PremiseText(spins) + ", kankin " +
                                    PremiseText(rate) + ": " + checked.messages.front());
      }
      points.push_back({checked.premises, spins, rate});
    }
  }
  return points;
}

// The points' records; their estimates, in point order.
std::vector<batch::DayEstimates> WritePoints(RecordWriter& writer,
                                             const std::vector<SweepPoint>& points,
                                             const std::vector<batch::DaySums>& sums,
                                             OutputFormat format) {
  std::vector<batch::DayEstimates> estimates;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const batch::DayEstimates e = batch::Estimate(sums[i]);
    estimates.push_back(e);
    writer.Row(PointCells(points[i], e, format));
  }
  return estimates;
}

// The sweep's borders, one per line of points: as the summary's JSON, as the
// text below the table, and as the chart's curves.
struct SweepBorders {
  bool along_kaiten = true;
  nlohmann::ordered_json json = nlohmann::ordered_json::array();
  std::string text;
  std::vector<plot::SweepCurve> curves;
  std::optional<double> border_4yen;
};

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
// Kept whole: the border search walks both axes and their edge cases in one place.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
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

void DrawSweep(const Options& options, const Premises& premises, std::span<const Zentei> played,
               uint64_t seed, SweepBorders& borders, OutputFile& file) {
  plot::SweepChart chart;
  chart.title = PlotTitle(premises.genkinki, played,
                          "各点" + FormatFigure(static_cast<double>(options.days)) + "日  seed " +
                              std::to_string(seed));
  chart.x_label = borders.along_kaiten ? plot::kKaitenLabel : plot::kKankinLabel;
  if (options.plot_value == PlotValue::kPerHour) chart.value = "1時間の収支";
  chart.border_4yen = borders.border_4yen;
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
  WriteSummary(io.summary, run, summary);
}

void RunSweep(const Options& options, const Premises& premises, nlohmann::ordered_json run,
              uint64_t seed, AnalysisOutputs& io) {
  const std::vector<SweepPoint> points = SweepPoints(options, premises, io);
  run["command"] = "sweep";
  nlohmann::ordered_json axes;
  if (!options.sweep_kaiten.empty()) axes["kaiten"] = options.sweep_kaiten;
  if (!options.sweep_kankin.empty()) axes["kankin"] = options.sweep_kankin;
  run["sweep"] = axes;

  std::vector<Zentei> zentei;
  zentei.reserve(points.size());
  for (const SweepPoint& p : points) zentei.push_back(p.premises.zentei);
  const std::vector<batch::DaySums> sums =
      PlayPoints(premises.genkinki, zentei, options.days, seed, io);
  if (NothingToWrite(io)) return;

  RecordWriter writer(io.records, options.format, "points", kPointColumns);
  writer.Begin(run);
  const std::vector<batch::DayEstimates> estimates =
      WritePoints(writer, points, sums, options.format);
  SweepBorders borders = FindBorders(options, premises, points, estimates);
  nlohmann::ordered_json summary;
  summary["borders"] = borders.json;
  writer.End(&summary);
  if (options.format == OutputFormat::kTable) {
    io.records << '\n' << borders.text;
  } else {
    io.err << borders.text;
  }
  WriteSummary(io.summary, run, summary);
  if (io.plot != nullptr) DrawSweep(options, premises, zentei, seed, borders, *io.plot);
}

}  // namespace pokomaru::cli
