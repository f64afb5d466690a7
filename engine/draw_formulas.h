#pragma once

#include <cstdint>

#include "engine/numbers.h"

namespace pokomaru::draw {

// The lottery's decisions as functions of the generator's value R in [0, 1).
// The formula draw calls them with the value it takes; the cut-off draw finds
// its words by asking these same functions, so the two can never disagree.

// CR 確変: 1 is a jackpot.
inline double KakuhenAtari(double r, float kakuritu) {
  return Int(r * kakuritu / 5.67 + 1);
}

// Normal mode and 時短: x/10 rounded up, with x = Int(R * kakuritu * 10 + 1).
inline double NormalAtari(double r, float kakuritu) {
  const double x = Int(r * kakuritu * 10 + 1);
  return Int(x / 10 + 0.9);
}

// 1000 and above draws a non-確変 symbol.
inline double KakuhenRate(double r, float kakuhenritu) {
  return Int(r * kakuhenritu * 1000);
}

// The slot of a uniform draw over n.
inline double Slot(double r, int n) {
  return Int(r * n);
}

// Upper bounds of each reach kind's range over 345 (jackpot) and 8931 (miss);
// the widths are the kinds' weights.
inline constexpr int kJackpotReachBounds[9] = {12, 32, 62, 84, 144, 194, 274, 294, 344};
inline constexpr int kMissReachBounds[8] = {6486, 7207, 7235, 8371, 8616, 8819, 8928, 8930};

}  // namespace pokomaru::draw
