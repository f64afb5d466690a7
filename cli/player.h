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

// The columns of a day record, in output order.
inline constexpr std::array<std::string_view, 12> kDayColumns = {
    "day",        "spins",       "normal_spins", "kakuhen_spins", "jackpots", "first_hits",
    "max_hamari", "max_renchan", "end_time",     "exchanged",     "spent",    "balance",
};

// One finished day as the engine holds it when the day ends, in kDayColumns order.
using DayRecord = std::array<double, kDayColumns.size()>;

// What a player's whole run comes to.
struct PlayerResult {
  double balance = 0;   // rshushi
  double hours = 0;     // nobejikan
  double per_hour = 0;  // the cumulative panel's 時給
  double first_hits = 0;
  double jackpots = 0;
};

// One player at one machine with the display hidden, day by day. The player
// is the engine's view: the day end and the history records reach it there.
class Player final : public EngineView {
 public:
  Player(const Premises& premises, uint64_t seed, bool keep_history);
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Spins until the day in progress has ended and returns that day.
  const DayRecord& PlayDay();

  // One spin; true when it ended the day, which day() then holds.
  bool Spin() {
    day_closed_ = false;
    sim_.DrawTick();
    sim_.SettleTick();
    return day_closed_;
  }
  const DayRecord& day() const { return day_; }

  // The finished day's history lines, END line included; filled only when
  // the player keeps history.
  const std::vector<std::string>& day_history() const { return day_history_; }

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
  bool keep_history_;
  bool day_closed_ = false;
  DayRecord day_{};
  std::vector<std::string> day_history_;
};

}  // namespace pokomaru::cli
