#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/yugi.h"
#include "engine/zentei.h"

namespace pokomaru {

// What the window writes into its panels, computed from the state alone.

// hyouji(0..10), in box order, formatted "##,##0".
std::array<std::string, 11> TodayPanelTexts(const Yugi& y);
// The figures of rhyouji(0..11), in box order: the sums, the normal spins per
// first hit and the 時給 (0 while their divisor is 0).
std::array<double, 12> CumulativePanelFigures(const Yugi& y);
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
extern const std::array<const char*, 12> kRhyoujimei;
extern const std::array<const char*, 9> kZenteimei;

}  // namespace pokomaru
