#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <span>
#include <vector>

#include "batch/records.h"
#include "cli/options.h"
#include "cli/record_writer.h"

namespace pokomaru::cli {

// What the players' summary is made of, a figure per player in any order.
struct PlayerFigures {
  std::vector<double> balances;
  std::vector<double> per_hour;
  std::vector<double> min_balances;
  std::optional<double> bankroll;  // yen each player brings, when asked
};

// The bankroll percentiles the summary gives.
inline constexpr std::array<int, 4> kBankrollPercentiles = {50, 90, 95, 99};

// The players' summary: how the total balance and the 時給 are spread, the
// share of players ahead, the bankroll a player needs never to run out (the
// lowest running balance, negated) at the usual percentiles, and with a
// bankroll the risk of ruin with its 95 % interval.
nlohmann::ordered_json PlayersSummary(const PlayerFigures& figures);

// One record per player, then in the JSON document the summary; the table
// follows its records with the summary and a histogram of the balances.
class PlayerWriter {
 public:
  // `players` and `last_seed` size the table's columns.
  PlayerWriter(std::ostream& out, OutputFormat format, uint64_t players, uint64_t last_seed);

  void Begin(const nlohmann::ordered_json& run);
  void Player(uint64_t index, uint64_t seed, const batch::PlayerResult& result);
  void End(const PlayerFigures& figures);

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
