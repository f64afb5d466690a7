/*
 * Turns the day and cumulative state and the premises into the texts of the window's panels.
 * Counts are rounded whole and comma-grouped, and clock and premise values keep up to seven
 * significant digits.
 */
#include "engine/panels.h"

#include "engine/numbers.h"
#include "engine/symbols.h"

namespace pokomaru {

const std::array<const char*, 11> kHyoujimei = {
    "回転数(通常)", "当り数",   "初当り数", "はまり数", "最大はまり", "連荘数",
    "最大連荘数",   "持ち玉数", "換金額",   "支出額",   "収支",
};

const std::array<const char*, 9> kZenteimei = {
    "大当り確率(1/?)", "大当り出玉",   "確変率(1/?)",     "最高継続回数", "回転率(回/千円)",
    "プレイ時間(h)",   "換金率(¥/個)", "ｷﾞﾌﾞｱｯﾌﾟ金額(¥)", "営業",
};

std::array<std::string, 11> TodayPanelTexts(const Yugi& y) {
  return {FormatFigure(y.kaitensu),      FormatFigure(y.atarisu),     FormatFigure(y.hatsuatarisu),
          FormatFigure(y.hamarisu),      FormatFigure(y.maxhamari),   FormatFigure(y.renchansu),
          FormatFigure(y.maxrenchan),    FormatFigure(y.mochidamasu), FormatFigure(y.kankingaku),
          FormatFigure(y.shishutsugaku), FormatFigure(y.shushi)};
}

CumulativeFigures CumulativePanelFigures(const Yugi& y) {
  // Both derived figures add 0.5 before the floor and read 0 while their divisor is 0; e.g. 1000
  // normal spins over 3 first hits give Int(333.83) = 333.
  return {
      .hours = y.nobejikan,
      .normal_spins = y.rkaitensu,
      .jackpots = y.ratarisu,
      .first_hits = y.rhatsuatarisu,
      .spins_per_first_hit = y.rhatsuatarisu == 0 ? 0 : Int(y.rkaitensu / y.rhatsuatarisu + 0.5),
      .max_hamari = y.rmaxhamari,
      .max_renchan = y.rmaxrenchan,
      .exchanged = y.rkankingaku,
      .spent = y.rshishutsugaku,
      .balance = y.rshushi,
      .per_hour = y.nobejikan == 0 ? 0 : Int(y.rshushi / y.nobejikan + 0.5),
      .best_day = y.maxshushi};
}

std::array<std::string, 12> CumulativePanelTexts(const Yugi& y) {
  const CumulativeFigures figures = CumulativePanelFigures(y);
  std::array<std::string, 12> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Each figure is read through its column's member pointer, so the texts keep
    // kCumulativeColumns' order.
    texts[i] = FormatFigure(figures.*kCumulativeColumns[i].figure);
  }
  return texts;
}

std::array<std::string, 3> ClockTexts(const Yugi& y) {
  // The hour box shows keikaji + 9, so keikaji 2 reads 11.
  return {DecimalText(y.nichime, 7), DecimalText(y.keikaji + 9, 7), DecimalText(y.keikafun, 7)};
}

bool JikyuIsRed(const Yugi& y) {
  return y.rshushi < 0;
}

PremisePanel PremisePanelTexts(const Zentei& z) {
  PremisePanel p;
  // A limiter above 99, such as the cash machine's 999, and a give-up of 9999999 or more read 無制限.
  p.figures = {
      DecimalText(z.kakuritu, 7),    DecimalText(z.dedama, 7),
      DecimalText(z.kakuhenritu, 7), z.limiter > 99 ? "無制限" : DecimalText(z.limiter, 7),
      DecimalText(z.kaiten, 7),      DecimalText(z.playjikan, 7),
      DecimalText(z.kankin, 7),      z.giveup >= 9999999 ? "無制限" : DecimalText(z.giveup, 7)};
  // Codes 1..8 take kEigyoPanelTexts[code - 1]; any other code leaves eigyo empty.
  if (z.eigyo >= 1 && z.eigyo <= 8) {
    p.eigyo = std::string(kEigyoPanelTexts[static_cast<std::size_t>(z.eigyo - 1)]);
  }
  return p;
}

std::string HakokiseiCaption(int hakokisei) {
  static constexpr const char* kCaptions[] = {"３箱", "４箱", "５箱", "６箱", "７箱"};
  if (hakokisei < 2 || hakokisei > 6) return "";
  return kCaptions[hakokisei - 2];
}

std::array<std::string, 14> ReachListLines(const Yugi& y) {
  const auto& rs = y.reachstat;
  // Each row reads as its two counts joined by a slash, each count with Str's leading blank when
  // not negative.
  const auto counts = [&](std::size_t row) { return Str(rs[row][0]) + "/" + Str(rs[row][1]); };
  std::array<std::string, 14> lines;
  lines[0] = "（通常時）";
  // reachstat rows 1..9 follow their labels, row 0 is the normal-time total and row 10 the 確変
  // line.
  for (std::size_t k = 1; k <= 9; ++k) lines[k] = std::string(kReachLabels[k - 1]) + counts(k);
  lines[10] = "--------------";
  lines[11] = "計…" + counts(0);
  lines[12] = "（確変時）";
  lines[13] = "殿丸…" + counts(10);
  return lines;
}

}  // namespace pokomaru
