#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "batch/day_sums.h"
#include "cli/options.h"
#include "cli/premises.h"
#include "cli/record_writer.h"
#include "plot/charts.h"

// What `border` and `sweep` report, as cells and JSON, apart from the
// commands that play and write them, so that the Python module reports the
// same figures without the command line or the charts' drawing.
namespace pokomaru::cli {

// A figure's cell: in the table with as many decimals as its size needs to
// be read, in the data formats the full value.
Cell Figure(double x, OutputFormat format);
// Yen: whole in the table, "-" where there is no figure.
Cell Yen(double x, OutputFormat format);

// One point of a sweep: its premises, and its kaiten and kankin as given.
struct SweepPoint {
  Premises premises;
  double kaiten = 0;
  double kankin = 0;
};

// A sweep's records: the point's premises and what a spin costs there, then
// its simulated figures.
inline constexpr std::array<Column, 12> kPointColumns = {{
    {"kaiten", 7},
    {"kankin", 7},
    {"yen_per_spin", 12},
    {"balls_per_spin", 14},
    {"effective_kaiten_cash", 21},
    {"effective_kaiten_balls", 22},
    {"balance_per_day", 16},
    {"balance_per_day_lo", 19},
    {"balance_per_day_hi", 19},
    {"per_hour", 9},
    {"per_hour_lo", 12},
    {"per_hour_hi", 12},
}};
std::array<Cell, kPointColumns.size()> PointCells(const SweepPoint& point,
                                                  const batch::DayEstimates& estimates,
                                                  OutputFormat format);

// The columns of a sweep's records: kPointColumns with every swept premise
// besides kaiten and kankin after these two, named as its option; and a
// point's cells in that order.
std::vector<Column> PointColumns(const Options& options);
std::vector<Cell> PointRow(const Options& options, const SweepPoint& point,
                           const batch::DayEstimates& estimates, OutputFormat format);

// The premise a sweep axis sets in the engine's premises, as kSweepAxes
// gives it (std::invalid_argument for an entry that is no axis).
float Zentei::*ZenteiField(ZenteiEntry entry);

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
GridAxes GridOf(const Options& options, const Zentei& base);

// The summary's borders, one per line of points in point order (kankin
// outermost): along kaiten when it is swept, one per kankin; else along
// kankin.
nlohmann::ordered_json SweepBordersJson(const Options& options, const Premises& premises,
                                        std::span<const SweepPoint> points,
                                        std::span<const batch::DayEstimates> estimates);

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
inline constexpr std::string_view kNoBorder =
    "no border: the border is a kaiten, and kaiten is not swept";

// The border runs along kaiten when it is swept, one per kankin; else along
// kankin. A single point has none.
SweepBorders FindBorders(const Options& options, const Premises& premises,
                         std::span<const SweepPoint> points,
                         std::span<const batch::DayEstimates> estimates);

}  // namespace pokomaru::cli
