#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace pokomaru {

inline constexpr int kSymbolCount = 13;

// The history line's symbol column; each text begins with U+3000.
extern const std::array<std::string_view, kSymbolCount> kEgaraTexts;

// The 確変 (CR) or 時短 (cash machine) symbols: 1, 3, 5, 7, 10, 12. Inline,
// as every jackpot asks it several times.
constexpr bool IsKakuhenEgara(int egara) {
  switch (egara) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 10:
    case 12:
      return true;
    default:
      return false;
  }
}

// Slot f of the draw over the seven non-確変 and over the six 確変 symbols.
constexpr int NonKakuhenSlot(int f) {
  if (f <= 4) return 2 * f;
  return f == 5 ? 9 : 11;
}
constexpr int KakuhenSlot(int f) {
  if (f <= 3) return 2 * f + 1;
  return f == 4 ? 10 : 12;
}

// Reach kinds 1..9 and their labels in the reach statistics, indexed by kind - 1.
inline constexpr int kReachKinds = 9;
extern const std::array<std::string_view, kReachKinds> kReachLabels;

}  // namespace pokomaru
