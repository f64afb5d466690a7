#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace pokomaru {

inline constexpr int kSymbolCount = 13;

// The history line's symbol column; each text begins with U+3000.
extern const std::array<std::string_view, kSymbolCount> kEgaraTexts;

// The 確変 (CR) or 時短 (cash machine) symbols: 1, 3, 5, 7, 10, 12.
bool IsKakuhenEgara(int egara);

// Slot f of the draw over the seven non-確変 and over the six 確変 symbols.
int NonKakuhenSlot(int f);
int KakuhenSlot(int f);

// Reach kinds 1..9 and their labels in the reach statistics, indexed by kind - 1.
inline constexpr int kReachKinds = 9;
extern const std::array<std::string_view, kReachKinds> kReachLabels;

}  // namespace pokomaru
