#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/machine_type.h"

namespace pokomaru {

// The premises of a parlour visit, frozen for the length of a run.
struct Zentei {
  float kakuritu = 338;       // jackpot probability 1/kakuritu in normal mode
  float dedama = 2300;        // balls paid per jackpot
  float kakuhenritu = 2.17f;  // 1/kakuhenritu for a 確変 symbol; 2.17 selects 6 of 13
  float limiter = 5;          // most jackpots in one chain; 999 is unlimited
  float kaiten = 30;          // spins per 1000 yen
  float playjikan = 10;       // play hours per day from 9:00
  float kankin = 2.27f;       // yen per ball at exchange
  float giveup = 30000;       // yen lost that ends the day; 9999999 is unlimited
  int16_t eigyo = 3;          // parlour business form 1..8
  int16_t timeservice = 2;    // lucky time: 1 none, 2..4 until 10:00..12:00
  int16_t hakokisei = 3;      // box regulation: 1 none, 2..6 allow 3..7 boxes

  bool operator==(const Zentei&) const = default;
};

inline constexpr float kUnlimitedLimiter = 999;
inline constexpr float kUnlimitedGiveup = 9999999;

// The defaults of machine type `genkinki`.
Zentei DefaultZentei(MachineType genkinki);

// The texts of the business forms, indexed by eigyo - 1.
extern const std::array<std::string_view, 8> kEigyoDialogTexts;
extern const std::array<std::string_view, 8> kEigyoPanelTexts;

}  // namespace pokomaru
