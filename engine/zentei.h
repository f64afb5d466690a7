#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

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

// Whether two premise sets are the same bit for bit, every byte but the
// padding compared: in a few words, since it is asked twice a spin.
static_assert(std::is_standard_layout_v<Zentei> && std::is_trivially_copyable_v<Zentei>);
static_assert(offsetof(Zentei, hakokisei) + sizeof(Zentei::hakokisei) == 38);

inline bool SameBits(const Zentei& a, const Zentei& b) {
  const auto* pa = reinterpret_cast<const unsigned char*>(&a);
  const auto* pb = reinterpret_cast<const unsigned char*>(&b);
  uint64_t diff = 0;
  for (std::size_t i = 0; i < 32; i += 8) {
    uint64_t x;
    uint64_t y;
    std::memcpy(&x, pa + i, 8);
    std::memcpy(&y, pb + i, 8);
    diff |= x ^ y;
  }
  uint32_t x4;
  uint32_t y4;
  std::memcpy(&x4, pa + 32, 4);
  std::memcpy(&y4, pb + 32, 4);
  uint16_t x2;
  uint16_t y2;
  std::memcpy(&x2, pa + 36, 2);
  std::memcpy(&y2, pb + 36, 2);
  return (diff | (x4 ^ y4) | static_cast<uint32_t>(x2 ^ y2)) == 0;
}

inline constexpr float kUnlimitedLimiter = 999;
inline constexpr float kUnlimitedGiveup = 9999999;

// The defaults of machine type `genkinki`.
Zentei DefaultZentei(MachineType genkinki);

// The texts of the business forms, indexed by eigyo - 1.
extern const std::array<std::string_view, 8> kEigyoDialogTexts;
extern const std::array<std::string_view, 8> kEigyoPanelTexts;

}  // namespace pokomaru
