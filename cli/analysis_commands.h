#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <span>

#include "batch/day_sums.h"
#include "batch/points.h"
#include "cli/options.h"
#include "cli/output_file.h"
#include "cli/premises.h"
#include "cli/record_writer.h"

namespace pokomaru::cli {

// Where the analyst's subcommands write, and what they learn from their
// surroundings.
struct AnalysisOutputs {
  std::ostream& records;
  OutputFile* summary = nullptr;
  std::ostream& err;
  bool progress = false;
  uint64_t threads = 1;
  // Set by a signal handler: the days stop, nothing more is written, and the
  // caller reports the interruption.
  const std::atomic<int>* interrupted = nullptr;
  batch::PointsRunner run_points;  // empty: batch::SimulatePoints
  // --plot, opened up front; the chart is drawn through WriteByName.
  OutputFile* plot = nullptr;
  batch::Method method = batch::Method::kSpin;
  // False where another process writes: the days are played, nothing else.
  bool writes = true;
};

// `pokosim border`: the closed form beside the simulated figures, one record
// per figure. Day d plays with seed + d.
void RunBorder(const Options& options, const Premises& premises, nlohmann::ordered_json run,
               uint64_t seed, AnalysisOutputs& io);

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

// The summary's borders, one per line of points in point order (kankin
// outermost): along kaiten when it is swept, one per kankin; else along
// kankin.
nlohmann::ordered_json SweepBordersJson(const Options& options, const Premises& premises,
                                        std::span<const SweepPoint> points,
                                        std::span<const batch::DayEstimates> estimates);

// `pokosim sweep`: one record per point, the borders in the summary (and below
// the table), the chart to --plot. Every point plays days seed + d.
void RunSweep(const Options& options, const Premises& premises, nlohmann::ordered_json run,
              uint64_t seed, AnalysisOutputs& io);

}  // namespace pokomaru::cli
