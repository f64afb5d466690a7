#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/columns.h"

namespace pokomaru::batch {

// The records' column tables share the engine's shape with its panels.
using pokomaru::Column;
using pokomaru::Precision;

// The record's figures in its table's order, as plain doubles that carry
// every bit.
template <typename Record, std::size_t N>
void PackFigures(const Record& record, const std::array<Column<Record>, N>& columns, double* out) {
  for (const Column<Record>& c : columns) *out++ = record.*c.figure;
}
template <typename Record, std::size_t N>
void UnpackFigures(const double* in, const std::array<Column<Record>, N>& columns, Record& record) {
  for (const Column<Record>& c : columns) record.*c.figure = *in++;
}

// One finished day as the engine holds it when the day ends. The last two
// split the spins that cost something by what paid for them; 確変 and
// jackpot spins are free.
struct DayRecord {
  double day = 0;  // nichime
  double spins = 0;
  double normal_spins = 0;
  double kakuhen_spins = 0;
  double jackpots = 0;
  double first_hits = 0;
  double max_hamari = 0;
  double max_renchan = 0;
  double end_time = 0;  // seconds since 9:00
  double exchanged = 0;
  double spent = 0;
  double balance = 0;
  double cash_spins = 0;
  double ball_spins = 0;
};

// In output order; the widths fit a day's usual figures with commas.
inline constexpr std::array<Column<DayRecord>, 14> kDayColumns = {{
    {"day", 6, &DayRecord::day},
    {"spins", 8, &DayRecord::spins},
    {"normal_spins", 12, &DayRecord::normal_spins},
    {"kakuhen_spins", 13, &DayRecord::kakuhen_spins},
    {"jackpots", 8, &DayRecord::jackpots},
    {"first_hits", 10, &DayRecord::first_hits},
    {"max_hamari", 10, &DayRecord::max_hamari},
    {"max_renchan", 11, &DayRecord::max_renchan},
    {"end_time", 8, &DayRecord::end_time},
    {"exchanged", 9, &DayRecord::exchanged},
    {"spent", 9, &DayRecord::spent},
    {"balance", 9, &DayRecord::balance},
    {"cash_spins", 10, &DayRecord::cash_spins},
    {"ball_spins", 10, &DayRecord::ball_spins},
}};

static_assert(sizeof(DayRecord) == kDayColumns.size() * sizeof(double),
              "every figure of a day has its column");

// The play a jackpot was drawn in: a first hit is drawn in normal mode, the
// rest of its chain in 確変 (CR) or 時短 (cash machine).
enum class DrawMode { kNormal, kKakuhen, kJitan };

// One jackpot as its history line shows it, as data, with its place in the
// day's chains.
struct JackpotRecord {
  float day = 0;
  float number = 0;  // in the day, from 1
  int hour = 0;      // the clock the history line shows
  int minute = 0;
  float seconds = 0;  // that clock in seconds since 9:00, as a day's end_time
  float spins = 0;    // since the previous jackpot, or the day's start
  int egara = 0;
  float chain = 0;     // the day's first hits to this one: its chain's number
  float in_chain = 0;  // its place in the chain, 1 for the first hit
  DrawMode mode = DrawMode::kNormal;
};

// What a player's whole run comes to.
struct PlayerResult {
  double balance = 0;   // rshushi
  double hours = 0;     // nobejikan
  double per_hour = 0;  // the balance per hour played: the 時給 before the panel rounds it
  double first_hits = 0;
  double jackpots = 0;
  // The lowest running balance at a day's end, 0 when it never went below
  // nothing, and the day it was first reached (0 then).
  double min_balance = 0;
  double min_day = 0;
  std::vector<double> day_balances;  // the balance to each day's end, when asked for

  // The figures, then the day balances: `days_kept` of them, all or none.
  static std::size_t PackedSize(std::size_t days_kept);
  void Pack(std::vector<double>& out) const;
  static PlayerResult Unpack(std::span<const double> in);
};

// The players' records have no table of their own: only a summary is shown.
inline constexpr std::array<Column<PlayerResult>, 7> kPlayerColumns = {{
    {"balance", 0, &PlayerResult::balance},
    {"hours", 0, &PlayerResult::hours, Precision::kTenths},
    {"per_hour", 0, &PlayerResult::per_hour, Precision::kExact},
    {"first_hits", 0, &PlayerResult::first_hits},
    {"jackpots", 0, &PlayerResult::jackpots},
    {"min_balance", 0, &PlayerResult::min_balance},
    {"min_day", 0, &PlayerResult::min_day},
}};

inline std::size_t PlayerResult::PackedSize(std::size_t days_kept) {
  return kPlayerColumns.size() + days_kept;
}

inline void PlayerResult::Pack(std::vector<double>& out) const {
  const std::size_t at = out.size();
  out.resize(at + kPlayerColumns.size());
  PackFigures(*this, kPlayerColumns, out.data() + at);
  out.insert(out.end(), day_balances.begin(), day_balances.end());
}

inline PlayerResult PlayerResult::Unpack(std::span<const double> in) {
  PlayerResult r;
  UnpackFigures(in.data(), kPlayerColumns, r);
  r.day_balances.assign(in.begin() + kPlayerColumns.size(), in.end());
  return r;
}

}  // namespace pokomaru::batch
