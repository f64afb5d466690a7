#pragma once

#include <ostream>
#include <span>
#include <string>

#include "cli/options.h"
#include "cli/player.h"
#include "engine/yugi.h"

namespace pokomaru::cli {

// English keys of the cumulative panel's twelve values, in panel order.
inline constexpr std::array<std::string_view, 12> kTotalKeys = {
    "hours",      "normal_spins", "jackpots",  "first_hits", "spins_per_first_hit",
    "max_hamari", "max_renchan",  "exchanged", "spent",      "balance",
    "per_hour",   "best_day",
};

// One player's days, each written as it ends, then the run's totals.
class DayWriter {
 public:
  DayWriter(std::ostream& out, OutputFormat format, bool history);

  void Begin();
  void Day(const DayRecord& day, std::span<const std::string> history);
  // The results to the end of the last day, as the cumulative panel shows them.
  void End(const Yugi& y);

 private:
  std::ostream& out_;
  OutputFormat format_;
  bool history_;
};

}  // namespace pokomaru::cli
