/*
 * Turns the border and sweep commands into days played and records written. RunBorder plays one
 * point and sets its closed-form figures beside the simulated ones. RunSweep builds the grid of
 * checked points, plays them all in one batch, writes a row per point, then looks for borders and
 * may draw a chart. Both go through PlayPoints, whose progress line and stop are driven by the
 * shared AnalysisOutputs. Both return before writing anything once a signal has arrived or when
 * `io.writes` is false.
 */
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
#include "engine/panels.h"
#include "plot/charts.h"

namespace pokomaru::cli {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The widths line the table up; each border row's cell array is sized from this, so a column added
// here needs a cell in RunBorder too.
constexpr std::array<Column, 5> kBorderColumns = {{
    {"figure", 32},
    {"closed_form", 13},
    {"simulated", 13},
    {"simulated_lo", 13},
    {"simulated_hi", 13},
}};

nlohmann::ordered_json IntervalObject(const batch::Interval& i) {
  return {{"value", JsonValue(i.value)}, {"lo", JsonValue(i.lo)}, {"hi", JsonValue(i.hi)}};
}

// `interrupted` may be null, meaning no signal is watched; a relaxed load is enough because the
// flag is only polled, never used to order other data.
bool Interrupted(const AnalysisOutputs& io) {
  return io.interrupted && io.interrupted->load(std::memory_order_relaxed) != 0;
}

// The days of every point, with the progress line and a stop on a signal.
std::vector<batch::DaySums> PlayPoints(MachineType genkinki, std::vector<Zentei> points,
                                       uint64_t days, uint64_t seed, AnalysisOutputs& io) {
  // One batch covers every point, so a sweep pays the start-up of the threads or processes once
  // rather than per point.
  const batch::PointsRun run{.genkinki = genkinki,
                             .points = std::move(points),
                             .days = days,
                             .first_seed = seed,
                             .threads = static_cast<unsigned>(io.threads),
                             .method = io.method};
  // The total is days times points: three points of 1000 days each show progress out of 3000.
  Progress progress(io.err, io.progress, "day", days * run.points.size());
  batch::Control control;
  control.tick = [&](uint64_t done, uint64_t spins) { progress.Update(done, spins); };
  // Without a signal flag the stop stays empty, and Control::Stopped then reads false.
  if (io.interrupted) control.stop = [&io] { return Interrupted(io); };
  // A runner given in `io.run_points` replaces the in-process simulation; both take the same run
  // and control and return the points' sums.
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

// Where a sweep point lies, for the message that refuses it: every swept
// premise besides kaiten and kankin as the point gives it, then those two.
std::string PointPlace(const Options& options, const Options& point, double kaiten, double kankin) {
  std::string where;
  // Extra swept axes come first, each as "name value, ", so the message ends with kaiten and
  // kankin, which every point reports.
  for (const SweepAxisField& axis : ExtraSweptAxes(options)) {
    where += std::string(kPremiseOptions[axis.entry]) + " " + *point.premises[axis.entry] + ", ";
  }
  return where + "kaiten " + PremiseText(kaiten) + ", kankin " + PremiseText(kankin);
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
      // Gives a field's value at this point: the inner value if that axis is inner and something
      // is swept, else the outer value if it is outer, else the base premise. With no outer axis
      // the optional compares unequal, so only the first two cases can apply.
      const auto given = [&](ZenteiEntry entry, float Zentei::*field) {
        return grid.inner == entry && swept ? inner
               : grid.outer == entry        ? outer
                                            : FloatAsDecimal(base.zentei.*field);
      };
      const double kaiten = given(kEntKaiten, &Zentei::kaiten);
      const double kankin = given(kEntKankin, &Zentei::kankin);
      // Once interrupted, no more points are checked, because an unchecked base point can't fail.
      // The list keeps its full length, so processes that split it by count still agree.
      if (Interrupted(io)) {
        points.push_back({base, kaiten, kankin});
        continue;
      }
      CheckedPremises checked = CheckPremises(o);
      // Only the first message is reported, and the throw ends the sweep before any day is played.
      if (!checked.messages.empty()) {
        throw std::invalid_argument("sweep point " + PointPlace(options, o, kaiten, kankin) + ": " +
                                    checked.messages.front());
      }
      points.push_back({checked.premises, kaiten, kankin});
    }
  }
  return points;
}

// Each axis as the premise panel captions it, with its unit.
std::string AxisLabel(ZenteiEntry entry) {
  return kZenteimei[entry];
}

// The points' records; their estimates, in point order.
std::vector<batch::DayEstimates> WritePoints(RecordWriter& writer, const Options& options,
                                             const std::vector<SweepPoint>& points,
                                             const std::vector<batch::DaySums>& sums,
                                             OutputFormat format) {
  // `sums` is indexed in step with `points`, so PlayPoints must return one sum per point, in the
  // order it was given.
  std::vector<batch::DayEstimates> estimates;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const batch::DayEstimates e = batch::Estimate(sums[i]);
    estimates.push_back(e);
    writer.Row(PointRow(options, points[i], e, format));
  }
  return estimates;
}

// Both axes swept with two values or more: the value over the grid as a heat
// map, with the zero line and, along kaiten, each row's border.
void DrawGrid(const Options& options, std::string title,
              std::span<const batch::DayEstimates> estimates, const SweepBorders& borders,
              OutputFile& file) {
  // Only the axes and their value lists are read here.
  const GridAxes grid = GridOf(options, Zentei{});
  plot::GridChart chart;
  chart.title = std::move(title);
  chart.x_label = AxisLabel(grid.inner);
  chart.y_label = AxisLabel(*grid.outer);
  const bool per_hour = options.plot_value == PlotValue::kPerHour;
  if (per_hour) chart.value = "1時間の収支";
  chart.x = grid.inner_values;
  chart.y = grid.outer_values;
  // Estimates come outer-major, as SweepPoints built them, so z fills row by row with x varying
  // fastest: two outer values by three inner give z[0..2] for the first row.
  for (const batch::DayEstimates& e : estimates) {
    chart.z.push_back(per_hour ? e.balance_per_hour.value : e.balance_per_day.value);
  }
  // Border lines are drawn only when FindBorders claims them; otherwise the heat map shows values
  // alone.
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
  // The heat map needs a real second dimension; with one value on either axis the sweep falls back
  // to curves along one axis.
  if (grid.outer && grid.inner_values.size() > 1 && grid.outer_values.size() > 1) {
    DrawGrid(options, std::move(title), estimates, borders, file);
    return;
  }
  plot::SweepChart chart;
  chart.title = std::move(title);
  chart.x_label = AxisLabel(borders.along);
  if (options.plot_value == PlotValue::kPerHour) chart.value = "1時間の収支";
  chart.border_4yen = borders.border_4yen;
  chart.borders = borders.claimed;
  // The curves are moved out of `borders`, which RunSweep no longer reads after this call.
  chart.curves = std::move(borders.curves);
  file.WriteByName([&](const std::filesystem::path& name) {
    plot::Render(chart, {options.plot_width, options.plot_height}, name);
  });
}

}  // namespace

void RunBorder(const Options& options, const Premises& premises, nlohmann::ordered_json run,
               uint64_t seed, AnalysisOutputs& io) {
  run["command"] = "border";
  // The share is recorded only when given, so the run object shows which premises shaped the
  // figures.
  if (options.cash_share) run["cash_share"] = *options.cash_share;
  const analysis::BorderTheory theory = analysis::ClosedForm(premises.genkinki, premises.zentei);
  const std::vector<batch::DaySums> sums =
      PlayPoints(premises.genkinki, {premises.zentei}, options.days, seed, io);
  // The closed form is already computed, but nothing is written after a stop, or where another
  // process writes.
  if (NothingToWrite(io)) return;
  const batch::DayEstimates simulated = batch::Estimate(sums.front());
  const std::vector<analysis::BorderFigure> figures =
      analysis::BorderFigures(premises.zentei, theory, simulated, options.cash_share);

  RecordWriter writer(io.records, options.format, "border", kBorderColumns);
  writer.Begin(run);
  nlohmann::ordered_json closed;
  nlohmann::ordered_json sim;
  for (const analysis::BorderFigure& f : figures) {
    // A figure with no simulated interval still gets a full row, with NaN in its three simulated
    // cells; the JSON summary leaves it out instead.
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
  // The note explaining the two simulated readings goes only under the table, so machine-read
  // formats stay pure records.
  if (options.format == OutputFormat::kTable) {
    io.records << "\nsimulated: as played, under the day end, which takes the chain in force with "
                  "it;\n_completed adds to the cut chains what they would still have brought on "
                  "average.\n";
  }
  WriteSummary(io.summary, run, summary);
}

void RunSweep(const Options& options, const Premises& premises, nlohmann::ordered_json run,
              uint64_t seed, AnalysisOutputs& io) {
  // Points are built and checked before anything is written, so a bad point fails the command with
  // no partial output.
  const std::vector<SweepPoint> points = SweepPoints(options, premises, io);
  run["command"] = "sweep";
  nlohmann::ordered_json axes;
  for (const SweepAxisField& axis : SweptAxes(options)) {
    axes[std::string(kPremiseOptions[axis.entry])] = options.*axis.values;
  }
  run["sweep"] = axes;

  std::vector<Zentei> zentei;
  zentei.reserve(points.size());
  // The played premises are kept apart so the plot title can list them after the points' days are
  // done.
  for (const SweepPoint& p : points) zentei.push_back(p.premises.zentei);
  const std::vector<batch::DaySums> sums =
      PlayPoints(premises.genkinki, zentei, options.days, seed, io);
  if (NothingToWrite(io)) return;

  const std::vector<Column> columns = PointColumns(options);
  RecordWriter writer(io.records, options.format, "points", columns);
  writer.Begin(run);
  const std::vector<batch::DayEstimates> estimates =
      WritePoints(writer, options, points, sums, options.format);
  // Borders come from the estimates just written, so their text and JSON follow the rows they
  // refer to.
  SweepBorders borders = FindBorders(options, premises, points, estimates);
  nlohmann::ordered_json summary;
  summary["borders"] = borders.json;
  if (!borders.claimed) summary["no_border"] = kNoBorder;
  writer.End(&summary);
  if (options.format == OutputFormat::kTable) {
    // In table form the border text follows the records. In other formats it goes to the error
    // stream, so the records stay parseable.
    io.records << '\n' << borders.text;
  } else {
    io.err << borders.text;
  }
  WriteSummary(io.summary, run, summary);
  // The plot is drawn last: it takes the curves out of `borders`, after the summary has used its
  // JSON.
  if (io.plot != nullptr) {
    DrawSweep(options, premises, zentei, seed, estimates, borders, *io.plot);
  }
}

}  // namespace pokomaru::cli
