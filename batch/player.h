#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "batch/method.h"
#include "batch/premises.h"
#include "batch/records.h"
#include "engine/engine_view.h"
#include "engine/event_play.h"
#include "engine/random.h"
#include "engine/simulation.h"

namespace pokomaru::batch {

// A chain the day end takes with it while its 確変 or 時短 is in force:
// the jackpots it had, and the spins its run had left where the run ends by
// spins.
struct CutChain {
  bool cut = false;
  double jackpots = 0;
  double spins_left = 0;
};

// One machine played with the display hidden, the one headless driver of
// the engine: a player's days one after another, or single days each from a
// seed of its own. The player is the engine's view: the day end and the
// history records reach it there.
class Player final : public EngineView {
 public:
  struct Keep {
    bool history = false;
    bool jackpots = false;
  };
  Player(const Premises& premises, uint64_t seed);  // keeps neither
  Player(const Premises& premises, uint64_t seed, Keep keep);
  // Under the event method a player keeps no history: its lines need every
  // spin (std::invalid_argument).
  Player(const Premises& premises, uint64_t seed, Keep keep, Method method);
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Spins until the day in progress has ended and returns that day.
  const DayRecord& PlayDay();
  // A day of its own: the generator restarted from `seed`, so that the day
  // plays the same draws whatever came before it. The day end clears all
  // that carries a day's outcome, so such days are independent samples.
  const DayRecord& PlayDayFrom(uint64_t seed);

  // One spin, or under the event method the rest of the day; true when it
  // ended the day, which day() then holds. The day's history and jackpots
  // are gathered only by PlayDay.
  bool Spin();
  const DayRecord& day() const { return day_; }

  // The finished day's history lines, END line included; filled only when
  // the player keeps history.
  const std::vector<std::string>& day_history() const { return day_history_; }
  // The finished day's jackpots; filled only when the player keeps them.
  const std::vector<JackpotRecord>& day_jackpots() const { return day_jackpots_; }
  // The chain the finished day's end cut short with its run in force, if any.
  const CutChain& day_cut() const { return day_cut_; }

  // The state with today's money and clock brought up to date.
  const Yugi& yugi() {
    sim_.SettleToday();
    return sim_.yugi;
  }
  PlayerResult Result() const;

 private:
  void DayClosing() override;
  void RecordStored(const RirekiRec& rec) override;

  // A plain SeededRandom lets the engine draw by its cut-off words.
  SeededRandom random_;
  Simulation sim_;
  std::unique_ptr<EventPlay> events_;  // under the event method
  Keep keep_;
  bool cash_machine_ = false;
  bool day_closed_ = false;
  DayRecord day_{};
  CutChain day_cut_{};
  std::vector<std::string> day_history_;
  std::vector<JackpotRecord> day_jackpots_;
};

// The hours played to date, summed in tenths, without the noise a binary
// figure carries them with.
double HoursPlayed(const Yugi& y);
// The balance per hour played: the 時給 before the panel rounds it.
double PerHour(const Yugi& y);

}  // namespace pokomaru::batch
