#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <span>

#include "batch/records.h"
#include "cli/options.h"
#include "cli/record_writer.h"

namespace pokomaru::cli {

// The players' summary: how the total balance and the 時給 are spread, and
// the share of players ahead. Takes the players' figures in any order.
nlohmann::ordered_json PlayersSummary(std::span<const double> balances,
                                      std::span<const double> per_hour);

// One record per player, then in the JSON document the summary; the table
// follows its records with the summary and a histogram of the balances.
class PlayerWriter {
 public:
  // `players` and `last_seed` size the table's columns.
  PlayerWriter(std::ostream& out, OutputFormat format, uint64_t players, uint64_t last_seed);

  void Begin(const nlohmann::ordered_json& run);
  void Player(uint64_t index, uint64_t seed, const batch::PlayerResult& result);
  // The players' total balances and 時給, in player order.
  void End(std::span<const double> balances, std::span<const double> per_hour);

 private:
  std::array<Column, 2 + batch::kPlayerColumns.size()> headings_;
  RecordWriter writer_;
};

// For every day, how the players' balance to that day's end is spread.
// `balances` holds day 1 of every player, then day 2 of every player, ...;
// it is sorted in place, a day at a time.
void WriteBands(RecordWriter& writer, const nlohmann::ordered_json& run, uint64_t players,
                std::span<double> balances);
RecordWriter BandWriter(std::ostream& out, OutputFormat format);

}  // namespace pokomaru::cli
