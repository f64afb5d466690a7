#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "batch/records.h"
#include "cli/options.h"
#include "cli/record_writer.h"
#include "engine/yugi.h"

namespace pokomaru::cli {

// The results to the end of the last day, as the cumulative panel shows them.
nlohmann::ordered_json TotalsObject(const Yugi& y);

// One player's days, each written as it ends; in the table, the run's totals
// after them.
class DayWriter {
 public:
  DayWriter(std::ostream& out, OutputFormat format, bool history);

  void Begin(const nlohmann::ordered_json& run);
  void Day(const batch::DayRecord& day, std::span<const std::string> history);
  void End(const Yugi& y);

 private:
  RecordWriter writer_;
  bool history_;
};

// The jackpot records' columns, and one jackpot's cells in their order.
inline constexpr std::array<Column, 11> kJackpotColumns = {{
    {"day", 6},
    {"number", 6},
    {"time", 5},
    {"spins", 6},
    {"symbol", 6},
    {"kakuhen", 7},
    {"seconds", 7},
    {"first_hit", 9},
    {"chain", 5},
    {"in_chain", 8},
    {"mode", 6},
}};
std::array<Cell, kJackpotColumns.size()> JackpotCells(const batch::JackpotRecord& jackpot);

// One record per jackpot.
class JackpotWriter {
 public:
  JackpotWriter(std::ostream& out, OutputFormat format);

  void Begin(const nlohmann::ordered_json& run) { writer_.Begin(run); }
  void Jackpot(const batch::JackpotRecord& jackpot);
  void End() { writer_.End(nullptr); }

 private:
  RecordWriter writer_;
};

}  // namespace pokomaru::cli
