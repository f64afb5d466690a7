#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/premises.h"
#include "engine/engine_view.h"
#include "engine/random.h"
#include "engine/simulation.h"

namespace pokomaru::cli {

// The columns of a day record, in output order. The last two split the
// spins that cost something by what paid for them; 確変 and jackpot spins
// are free.
inline constexpr std::array<std::string_view, 14> kDayColumns = {
    "day",        "spins",      "normal_spins", "kakuhen_spins", "jackpots",
    "first_hits", "max_hamari", "max_renchan",  "end_time",      "exchanged",
    "spent",      "balance",    "cash_spins",   "ball_spins",
};

// One finished day as the engine holds it when the day ends, in kDayColumns order.
using DayRecord = std::array<double, kDayColumns.size()>;

// One jackpot as its history line shows it, as data.
struct JackpotRecord {
  float day = 0;
  float number = 0;  // in the day, from 1
  int hour = 0;      // the clock the history line shows
  int minute = 0;
  float spins = 0;  // since the previous jackpot, or the day's start
  int egara = 0;
};

// What a player's whole run comes to.
struct PlayerResult {
  double balance = 0;   // rshushi
  double hours = 0;     // nobejikan
  double per_hour = 0;  // the cumulative panel's 時給
  double first_hits = 0;
  double jackpots = 0;
  std::vector<double> day_balances;  // the balance to each day's end, when asked for
};

// One player at one machine with the display hidden, day by day. The player
// is the engine's view: the day end and the history records reach it there.
class Player final : public EngineView {
 public:
  struct Keep {
    bool history = false;
    bool jackpots = false;
  };
  Player(const Premises& premises, uint64_t seed, Keep keep);
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Spins until the day in progress has ended and returns that day.
  const DayRecord& PlayDay();

  // One spin; true when it ended the day, which day() then holds. The
  // day's history and jackpots are gathered only by PlayDay.
  bool Spin();
  const DayRecord& day() const { return day_; }

  // The finished day's history lines, END line included; filled only when
  // the player keeps history.
  const std::vector<std::string>& day_history() const { return day_history_; }
  // The finished day's jackpots; filled only when the player keeps them.
  const std::vector<JackpotRecord>& day_jackpots() const { return day_jackpots_; }

  // The state with today's money and clock brought up to date.
  const Yugi& yugi() {
    sim_.SettleToday();
    return sim_.yugi;
  }
  PlayerResult Result() const;

 private:
  void DayClosing() override;
  void RecordStored(const RirekiRec& rec) override;

  SeededRandom random_;
  Simulation sim_;
  Keep keep_;
  bool day_closed_ = false;
  DayRecord day_{};
  std::vector<std::string> day_history_;
  std::vector<JackpotRecord> day_jackpots_;
};

}  // namespace pokomaru::cli
