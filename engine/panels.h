#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/yugi.h"
#include "engine/zentei.h"

namespace pokomaru {

// What the window writes into its panels, computed from the state alone.

// hyouji(0..10), in box order, formatted "##,##0".
std::array<std::string, 11> TodayPanelTexts(const Yugi& y);
// The figures of rhyouji(0..11): the sums, the normal spins per first hit
// and the 時給 (0 while their divisor is 0).
struct CumulativeFigures {
  double hours = 0;  // nobejikan
  double normal_spins = 0;
  double jackpots = 0;
  double first_hits = 0;
  double spins_per_first_hit = 0;
  double max_hamari = 0;
  double max_renchan = 0;
  double exchanged = 0;
  double spent = 0;
  double balance = 0;
  double per_hour = 0;  // 時給
  double best_day = 0;
};
CumulativeFigures CumulativePanelFigures(const Yugi& y);

// One box of the cumulative panel: the figure's English key, the caption
// beside its box (rhyoujimei) and the figure.
struct CumulativeColumn {
  std::string_view key;
  const char* caption;
  double CumulativeFigures::*figure;
};
// In box order.
inline constexpr std::array<CumulativeColumn, 12> kCumulativeColumns = {{
    {"hours", "延時間", &CumulativeFigures::hours},
    {"normal_spins", "回転数(通常)", &CumulativeFigures::normal_spins},
    {"jackpots", "当り数", &CumulativeFigures::jackpots},
    {"first_hits", "初当り数", &CumulativeFigures::first_hits},
    {"spins_per_first_hit", "初当り確率", &CumulativeFigures::spins_per_first_hit},
    {"max_hamari", "最大はまり", &CumulativeFigures::max_hamari},
    {"max_renchan", "最大連荘数", &CumulativeFigures::max_renchan},
    {"exchanged", "換金額", &CumulativeFigures::exchanged},
    {"spent", "支出額", &CumulativeFigures::spent},
    {"balance", "収支", &CumulativeFigures::balance},
    {"per_hour", "時給", &CumulativeFigures::per_hour},
    {"best_day", "最大収支", &CumulativeFigures::best_day},
}};

// rhyouji(0..11), in box order, formatted "##,##0".
std::array<std::string, 12> CumulativePanelTexts(const Yugi& y);
// jikan(0..2): day, hour, minute.
std::array<std::string, 3> ClockTexts(const Yugi& y);
// True while the 時給 line is to be red.
bool JikyuIsRed(const Yugi& y);

// zentei(0..8). The business-form box has no text for a code outside 1..8:
// it is then left as it was.
struct PremisePanel {
  std::array<std::string, 8> figures;
  std::optional<std::string> eigyo;
};
PremisePanel PremisePanelTexts(const Zentei& z);

// The box-regulation caption for hakokisei 2..6 ("３箱".."７箱"), empty otherwise.
std::string HakokiseiCaption(int hakokisei);

// The fourteen lines of ListReach.
std::array<std::string, 14> ReachListLines(const Yugi& y);

// The captions beside the panels' boxes.
extern const std::array<const char*, 11> kHyoujimei;
extern const std::array<const char*, 9> kZenteimei;

}  // namespace pokomaru
