#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/columns.h"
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

// The boxes of the cumulative panel in box order: each figure's English
// key, and the caption beside its box (rhyoujimei). The panel shows them all
// whole.
inline constexpr std::array<Column<CumulativeFigures>, 12> kCumulativeColumns = {{
    {.name = "hours", .figure = &CumulativeFigures::hours, .caption = "延時間"},
    {.name = "normal_spins", .figure = &CumulativeFigures::normal_spins, .caption = "回転数(通常)"},
    {.name = "jackpots", .figure = &CumulativeFigures::jackpots, .caption = "当り数"},
    {.name = "first_hits", .figure = &CumulativeFigures::first_hits, .caption = "初当り数"},
    {.name = "spins_per_first_hit",
     .figure = &CumulativeFigures::spins_per_first_hit,
     .caption = "初当り確率"},
    {.name = "max_hamari", .figure = &CumulativeFigures::max_hamari, .caption = "最大はまり"},
    {.name = "max_renchan", .figure = &CumulativeFigures::max_renchan, .caption = "最大連荘数"},
    {.name = "exchanged", .figure = &CumulativeFigures::exchanged, .caption = "換金額"},
    {.name = "spent", .figure = &CumulativeFigures::spent, .caption = "支出額"},
    {.name = "balance", .figure = &CumulativeFigures::balance, .caption = "収支"},
    {.name = "per_hour", .figure = &CumulativeFigures::per_hour, .caption = "時給"},
    {.name = "best_day", .figure = &CumulativeFigures::best_day, .caption = "最大収支"},
}};
static_assert(sizeof(CumulativeFigures) == kCumulativeColumns.size() * sizeof(double),
              "every figure of the panel has its box");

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
