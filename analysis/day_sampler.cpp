#include "analysis/day_sampler.h"

namespace pokomaru::analysis {

DaySampler::DaySampler(int16_t genkinki, const Zentei& zentei) : sim_(random_, *this) {
  sim_.SelectMachineType(genkinki);
  sim_.zenteihenkou = 1;
  sim_.zentei = zentei;
  sim_.yugi.digimode = 1;
  sim_.Start();
}

DayFigures DaySampler::PlayDay(uint64_t seed) {
  random_.Restart(seed);
  day_ = {};
  day_closed_ = false;
  const Yugi& y = sim_.yugi;
  while (!day_closed_) {
    sim_.DrawTick();
    const SpinPayment paid = PaymentOfDrawnSpin(y);
    day_.paid_spins += paid != SpinPayment::kFree ? 1 : 0;
    day_.cash_spins += paid == SpinPayment::kYen ? 1 : 0;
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
  day_closed_ = true;
}

}  // namespace pokomaru::analysis
