/*
 * Text tables for the thirteen symbols, indexed by symbol, and for the nine reach kinds, indexed
 * by kind minus one.
 */
#include "engine/symbols.h"

namespace pokomaru {

const std::array<std::string_view, kSymbolCount> kEgaraTexts = {
    "　０", "　１", "　２", "　３",   "　４",   "　５",   "　６",
    "　７", "　８", "　９", "　印篭", "　達磨", "　殿丸",
};

const std::array<std::string_view, kReachKinds> kReachLabels = {
    "普通…", "飛  …", "飛２…", "鎌  …", "鎌２…", "兵２…", "兵３…", "兵４…", "殿丸…",
};

}  // namespace pokomaru
