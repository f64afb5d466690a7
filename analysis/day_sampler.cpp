/*
 * Plays one engine day per call and collects its totals. The sampler is the simulation's own view:
 * the engine calls DayClosing at the day end, which copies the day's figures and sets the flag
 * that ends PlayDay's tick loop.
 */
#include "analysis/day_sampler.h"

namespace pokomaru::analysis {

// sim_ is built from random_ and *this, so random_ must be declared before sim_.
DaySampler::DaySampler(MachineType genkinki, const Zentei& zentei)
    : EngineView(false), sim_(random_, *this) {
  sim_.SelectMachineType(genkinki);
  sim_.zenteihenkou = 1;
  sim_.SetZentei(zentei);
  sim_.yugi.digimode = DisplayMode::kHideAll;
  sim_.Start();
}

DayFigures DaySampler::PlayDay(uint64_t seed) {
  // Reseeded before each day, so the day depends only on its seed.
  random_ = SeededRandom(seed);
  day_ = {};
  day_closed_ = false;
  // Draw, then settle, each tick until DayClosing sets day_closed_.
  while (!day_closed_) {
    sim_.DrawTick();
    sim_.SettleTick();
  }
  return day_;
}

void DaySampler::DayClosing() {
  const Yugi& y = sim_.yugi;
  day_.balance = y.shushi;
  day_.spins = y.sokaitensu;
  day_.normal_spins = y.kaitensu;
  day_.hours = y.keikabyou / 3600.0;
  day_.first_hits = y.hatsuatarisu;
  day_.jackpots = y.atarisu;
  const Simulation::PaidSpins& paid = sim_.paid_spins_today();
  day_.paid_spins = static_cast<double>(paid.yen) + paid.balls;
  day_.cash_spins = paid.yen;
  day_closed_ = true;
}

}  // namespace pokomaru::analysis
