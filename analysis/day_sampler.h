#pragma once

#include <cstdint>

#include "engine/engine_view.h"
#include "engine/random.h"
#include "engine/simulation.h"
#include "engine/zentei.h"

namespace pokomaru::analysis {

// What one finished day comes to.
struct DayFigures {
  double balance = 0;  // shushi at the day end
  double spins = 0;
  double normal_spins = 0;
  double hours = 0;  // the exact clock, not the panel's tenths
  double first_hits = 0;
  double jackpots = 0;
  double paid_spins = 0;  // normal-mode misses, the only spins that cost anything
  double cash_spins = 0;  // of those, the ones paid in yen, no balls being held
};

// Plays single days of one machine type and premise set with the display
// hidden. Days are independent: the day end clears all that carries a day's
// outcome, so a day played from a seed is a sample of its own.
class DaySampler final : public EngineView {
 public:
  DaySampler(MachineType genkinki, const Zentei& zentei);
  DaySampler(const DaySampler&) = delete;
  DaySampler& operator=(const DaySampler&) = delete;

  DayFigures PlayDay(uint64_t seed);

 private:
  void DayClosing() override;

  // Restarted from a seed of its own at every day, so that day d plays the
  // same draws whatever the premises and whichever thread runs it. A plain
  // SeededRandom lets the engine draw by its cut-off words.
  SeededRandom random_{0};
  Simulation sim_;
  bool day_closed_ = false;
  DayFigures day_;
};

}  // namespace pokomaru::analysis
