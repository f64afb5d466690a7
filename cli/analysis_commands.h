#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <span>

#include "batch/day_sums.h"
#include "batch/points.h"
#include "cli/analysis_report.h"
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

// `pokosim sweep`: one record per point, the borders in the summary (and below
// the table), the chart to --plot. Every point plays days seed + d.
void RunSweep(const Options& options, const Premises& premises, nlohmann::ordered_json run,
              uint64_t seed, AnalysisOutputs& io);

}  // namespace pokomaru::cli
