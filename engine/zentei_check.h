#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/zentei.h"

namespace pokomaru {

// The eleven entries of the premise dialog, in entry order.
enum ZenteiEntry : std::size_t {
  kEntKakuritu = 0,
  kEntDedama,
  kEntKakuhenritu,
  kEntLimiter,
  kEntKaiten,
  kEntJikan,
  kEntKankin,
  kEntGiveup,
  kEntEigyo,
  kEntTimeservice,
  kEntHakokisei,
  kZenteiEntryCount,
};

// The texts typed or picked in the eleven entries, indexed by ZenteiEntry.
using ZenteiTexts = std::array<std::string_view, kZenteiEntryCount>;

// The choice lists whose positions are the codes (first item = 1). The
// business forms are kEigyoDialogTexts of engine/zentei.h.
inline constexpr std::array<std::string_view, 4> kTimeserviceTexts = {"なし", "9:00-10:00",
                                                                      "9:00-11:00", "9:00-12:00"};
// One ASCII blank, a full-width digit and 箱.
inline constexpr std::array<std::string_view, 6> kHakokiseiTexts = {"規制なし", " ３箱", " ４箱",
                                                                    " ５箱",    " ６箱", " ７箱"};

// The text of the limiter and give-up entries that stands for unlimited.
inline constexpr std::string_view kMuseigenText = "無制限";

// Codes that mark a text not in its list; they always give a message.
inline constexpr int16_t kEigyoNotInList = 9;
inline constexpr int16_t kTimeserviceNotInList = 5;
inline constexpr int16_t kHakokiseiNotInList = 7;

struct ZenteiCheckResult {
  Zentei values;                      // candidate values, also when refused
  std::vector<std::string> messages;  // in check order; empty: accepted
};

// The premise check: converts the eleven texts, runs the sixteen
// checks in order on the 32-bit values and collects their messages. Holds
// nothing between calls. A numeric entry too large for a 32-bit float throws
// OverflowError() (engine/errors.h) and nothing is returned.
ZenteiCheckResult zenteicheck(const ZenteiTexts& texts);

}  // namespace pokomaru
