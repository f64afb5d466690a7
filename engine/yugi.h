#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/rireki.h"

namespace pokomaru {

// Where a spin stands between the three timers' stages.
enum class Phase : int16_t {
  kDrawDue = 0,  // Timer1 draws the next spin
  kAnimate = 1,  // Timer2 acts it out on the reels
  kSettle = 2,   // Timer3 books it
};

// The display mode `digimode`: which spins the reels act out.
enum class DisplayMode : int16_t {
  kShown = 0,
  kHideAll = 1,
  kHideExceptReach = 2,
  kHideExceptHit = 3,
};

// The play state of a run. Field types follow the machine's own: counts and
// amounts of one day are 32-bit floats because the rounding of yen, balls and
// seconds depends on it; the results summed over days are doubles, since a
// run has no end and a float sum stops being exact after a few thousand days.
struct Yugi {
  // Cycle words.
  Phase phase = Phase::kDrawDue;
  DisplayMode digimode = DisplayMode::kShown;

  // The current spin.
  int16_t atari = 0;   // 1 for a jackpot, anything else a miss
  int16_t egara = 0;   // jackpot symbol 0..12, 0 on a miss
  int16_t reach = 0;   // reach kind 0..9
  int16_t suberi = 0;  // 1 sliding stop of the middle reel, 0 slow stop

  // The 確変/時短 run.
  int16_t kakuhen = 0;
  int16_t keizoku = 0;
  int16_t jitan = 0;
  float renchansu = 0;

  // The parlour's hold on the balls.
  int16_t museigen = 0;
  int16_t mochidamayugi = 0;

  // Today's clock.
  float nichime = 1;
  float keikabyou = 0;
  float keikaji = 0;
  float keikafun = 0;

  // Today's counters.
  float sokaitensu = 0;
  float kaitensu = 0;
  float kakuhenkaitensu = 0;
  float atarisu = 0;
  float hatsuatarisu = 0;
  float hamarisu = 0;
  float maxhamari = 0;
  float maxrenchan = 0;

  // Today's balls and money.
  float mochidamasu = 0;
  float kankingaku = 0;
  float kankinmikomi = 0;
  float toushigaku = 0;
  float shishutsugaku = 0;
  float shushi = 0;

  // The history line being built.
  RirekiLine rirekiran;
  std::array<float, 2> atarikan = {0, 0};

  // Results to the previous day.
  double nobejikan = 0;
  double rsokaitensu = 0;
  double rkaitensu = 0;
  double rkakuhenkaitensu = 0;
  double ratarisu = 0;
  double rhatsuatarisu = 0;
  double rmaxhamari = 0;
  double rmaxrenchan = 0;
  double rkankingaku = 0;
  double rshishutsugaku = 0;
  double rshushi = 0;
  double maxshushi = 0;

  // The balance graph, in logical units (x 0..5200, y 0..3000, 1500 = zero).
  float graphx = 0;
  float graphy = 0;
  float graphx0 = 0;
  float graphy0 = 0;
  float rgraphx = 0;
  float rgraphy = 0;
  float rgraphx0 = 0;
  float rgraphy0 = 0;
  std::array<float, 31> hibetsushushi{};
  int16_t graphhi = 0;

  // Reach statistics: rows 1..9 by kind in normal mode, row 0 their sums,
  // row 10 the jackpots during 確変/時短; column 0 jackpots, column 1 reaches.
  std::array<std::array<double, 2>, 11> reachstat{};

  bool operator==(const Yugi&) const = default;
};

}  // namespace pokomaru
