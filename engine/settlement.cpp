// Booking a spin: clock, counters, balls, money, panels and the day end.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/errors.h"
#include "engine/numbers.h"
#include "engine/simulation.h"

namespace pokomaru {

void Simulation::SettleTick() {
  if (yugi.phase != 2) return;
  Settle();
}

void Simulation::Settle() {
  Yugi& y = yugi;
  const Zentei& z = zentei;

  y.sokaitensu += 1;
  if (y.kakuhen == 1) {
    y.kakuhenkaitensu += 1;
  } else {
    y.kaitensu += 1;
  }

  float s;
  if (y.reach == 1) {
    s = 12;
  } else if (y.reach != 0) {
    s = 20;
  } else if (y.kakuhen == 1) {
    s = 4;
  } else {
    s = SpinCosts().seconds;
  }
  y.keikabyou += s;

  if (y.reach != 0) UpdateReachList(y.reach);

  if (y.atari == 1) {
    SettleJackpot();  // a jackpot spin costs nothing
  } else {
    y.hamarisu += 1;
    if (y.hamarisu >= y.maxhamari) y.maxhamari = y.hamarisu;
    if (y.kakuhen != 1) {
      if (y.mochidamasu <= 0) {
        y.toushigaku += SpinCosts().yen;
      } else {
        y.mochidamasu -= SpinCosts().balls;
        if (y.mochidamasu < 0) {
          y.toushigaku += -y.mochidamasu * 4;  // the shortfall is bought at 4 yen a ball
          y.mochidamasu = 0;
        }
      }
    }
    if (genkinki == kCashMachine && y.kakuhen == 1 && y.hamarisu >= y.jitan) EndJitan();
  }

  y.kankinmikomi = y.kankingaku + Int(y.mochidamasu * z.kankin / 100 + 0.5) * 100;
  y.shishutsugaku = Int(y.toushigaku / 100 + 0.5) * 100;
  y.shushi = y.kankinmikomi - y.shishutsugaku;
  // A premise the check accepts can still take a float beyond its range (a
  // spin costing 1000/kaiten yen for a tiny kaiten); every figure of the day
  // flows into these two, and no panel may show them infinite.
  if (!std::isfinite(y.shushi) || !std::isfinite(y.keikabyou)) throw OverflowError();

  y.keikaji = Int(y.keikabyou / 60 / 60);
  y.keikafun = Int((y.keikabyou / 60 / 60 - y.keikaji) * 60);
  view_.RefreshToday();
  view_.ShowTimeService(z.timeservice * 3600 - 3600 > y.keikabyou);

  // A whole count below 2^24: the integer test is exact, and far cheaper.
  if (static_cast<int32_t>(y.sokaitensu) % 20 == 0) {
    DrawGraph(0);
    ShowBoxes();
  }

  if (y.keikabyou > z.playjikan * 3600 || y.shushi < -z.giveup) EndDay();

  y.phase = 0;
}

const Simulation::Costs& Simulation::SpinCosts() {
  // They depend on kaiten alone; the premises are frozen for a run, but a
  // premise dialog left open may still change them, so the key is checked.
  const float kaiten = zentei.kaiten;
  if (costs_.kaiten != kaiten) {
    // The time to fire 250/kaiten + 6 balls at 0.6 s a ball.
    const double exact = (250 + kaiten * 6) * 0.6 / kaiten;
    // The yen of a spin is the largest of the three; raised here, before it
    // is added, no money of the day is left infinite behind the error.
    if (!(1000.0 / kaiten + 0.5 <= std::numeric_limits<float>::max())) throw OverflowError();
    const auto t = static_cast<float>(exact);
    costs_.seconds = t < 8 ? 8 : Int(t + 0.5);
    costs_.yen = Int(1000 / kaiten + 0.5);
    costs_.balls = Int(250 / kaiten + 0.5);
    costs_.kaiten = kaiten;
  }
  return costs_;
}

void Simulation::EndJitan() {
  yugi.kakuhen = 0;
  yugi.jitan = 0;
  yugi.keizoku = 0;
  // egara is still this spin's: 0, since a spin that ends a 時短 is a miss.
  ApplyEigyo();
  view_.NormalStripOnReels();
}

int Simulation::BoxCount() const {
  // The first box at 500 balls, one more at every further 2,500.
  const float n = Int((yugi.mochidamasu + 2000) / 2500);
  return static_cast<int>(std::clamp(n, 0.0f, 40.0f));
}

void Simulation::ShowBoxes() {
  view_.ShowBoxes(BoxCount());
}

}  // namespace pokomaru
