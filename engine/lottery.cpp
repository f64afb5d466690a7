// The draw: everything about a spin is decided before anything is shown.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/numbers.h"
#include "engine/simulation.h"
#include "engine/symbols.h"

namespace pokomaru {

void Simulation::DrawTick() {
  if (yugi.phase != 0) return;
  Draw();
}

void Simulation::Draw() {
  Yugi& y = yugi;
  const Zentei& z = zentei;
  Random& r = random_;

  r.Reseed();
  y.atari = 0;
  y.egara = 0;
  y.reach = 0;
  y.suberi = 0;

  if (y.kakuhen == 1 && genkinki == kCrVersion) {
    y.atari = ToInt16(Int(r.Next() * z.kakuritu / 5.67 + 1));
  } else {
    const double x = Int(r.Next() * z.kakuritu * 10 + 1);
    y.atari = ToInt16(Int(x / 10 + 0.9));
  }

  if (y.atari == 1) {
    const float n = y.kakuhen == 1 ? y.renchansu : 0.0f;
    const float b = z.limiter - 1;
    // A chain that has reached the limiter ends here. With a limiter that is
    // not a whole number the count steps over b instead of meeting it, and the
    // chain must end there too, or 確変 would never end that day.
    if (n >= b) {
      y.egara = static_cast<int16_t>(NonKakuhenSlot(static_cast<int>(Int(r.Next() * 7))));
      // Only "below 1" is ever asked of keizoku; saturate so that a long run
      // of limiter-1 first hits cannot overflow it.
      y.keizoku =
          static_cast<int16_t>(std::max<int>(y.keizoku - 1, std::numeric_limits<int16_t>::min()));
    } else {
      if (z.kakuhenritu == 2.17f) {
        y.egara = static_cast<int16_t>(Int(r.Next() * 13));
      } else {
        const auto c = static_cast<int64_t>(Int(r.Next() * z.kakuhenritu * 1000));
        if (c >= 1000) {
          y.egara = static_cast<int16_t>(NonKakuhenSlot(static_cast<int>(Int(r.Next() * 7))));
        } else {
          y.egara = static_cast<int16_t>(KakuhenSlot(static_cast<int>(Int(r.Next() * 6))));
        }
      }
      if (IsKakuhenEgara(y.egara)) {
        y.keizoku = 1;
      } else {
        y.keizoku = static_cast<int16_t>(std::max(y.keizoku - 1, 0));
      }
    }

    if (y.kakuhen == 1) {
      y.reach = 9;
      y.suberi = 0;
    } else {
      y.reach = ChooseReach();
      const double s = Int(r.Next() * 100);
      y.suberi = s != 0 ? 1 : 0;
    }
  } else if (y.kakuhen == 1) {
    y.reach = 0;
    y.suberi = 0;
  } else {
    const double s = Int(r.Next() * 5);
    if (s != 0) {
      y.suberi = 0;
      const double d = Int(r.Next() * 195);
      y.reach = d <= 1 ? ChooseReach() : 0;
    } else {
      y.suberi = 1;
      const double d = Int(r.Next() * 3);
      y.reach = d == 0 ? ChooseReach() : 0;
    }
  }

  y.phase = y.digimode == 1 ? 2 : 1;
}

int16_t Simulation::ChooseReach() {
  // Upper bounds of each kind's range; the widths are the kinds' weights.
  static constexpr int kJackpotBounds[kReachKinds] = {12, 32, 62, 84, 144, 194, 274, 294, 344};
  static constexpr int kMissBounds[kReachKinds - 1] = {6486, 7207, 7235, 8371,
                                                       8616, 8819, 8928, 8930};
  if (yugi.atari == 1) {
    const double a = Int(random_.Next() * 345);
    for (int k = 0; k < kReachKinds; ++k) {
      if (a <= kJackpotBounds[k]) return static_cast<int16_t>(k + 1);
    }
    return kReachKinds;
  }
  const double a = Int(random_.Next() * 8931);
  for (int k = 0; k < kReachKinds - 1; ++k) {
    if (a <= kMissBounds[k]) return static_cast<int16_t>(k + 1);
  }
  return kReachKinds - 1;
}

}  // namespace pokomaru
