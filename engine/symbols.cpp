#include "engine/symbols.h"

namespace pokomaru {

const std::array<std::string_view, kSymbolCount> kEgaraTexts = {
    "　０", "　１", "　２", "　３",   "　４",   "　５",   "　６",
    "　７", "　８", "　９", "　印篭", "　達磨", "　殿丸",
};

bool IsKakuhenEgara(int egara) {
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

int NonKakuhenSlot(int f) {
  if (f <= 4) return 2 * f;
  return f == 5 ? 9 : 11;
}

int KakuhenSlot(int f) {
  if (f <= 3) return 2 * f + 1;
  return f == 4 ? 10 : 12;
}

const std::array<std::string_view, kReachKinds> kReachLabels = {
    "普通…", "飛  …", "飛２…", "鎌  …", "鎌２…", "兵２…", "兵３…", "兵４…", "殿丸…",
};

}  // namespace pokomaru
