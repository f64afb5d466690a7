// Closing a parlour day and summing it into the results to the previous day.
#include <algorithm>

#include "engine/numbers.h"
#include "engine/simulation.h"

namespace pokomaru {

namespace {

float ClippedBalance(float shushi) {
  return std::clamp(shushi, -100000.0f, 100000.0f);
}

}  // namespace

int16_t GraphSlot(float nichime) {
  // Computed this way so that float error cannot spoil the day's slot.
  return ToInt16(Int((nichime / 30 - Int(nichime / 30)) * 30 + 0.9));
}

void Simulation::EndDay() {
  Yugi& y = yugi;
  view_.DayClosing();

  y.keikaji = Int(y.keikabyou / 60 / 60);
  if (RecordsRead()) {
    BuildEndColumns();
    AddRireki(RirekiEntry::kEnd);
  }

  y.nobejikan += Int(y.keikabyou / 3600 * 10 + 0.5) / 10;

  y.graphhi = GraphSlot(y.nichime);
  if (y.graphhi == 0) {
    y.hibetsushushi[0] = ClippedBalance(y.shushi);
    y.graphhi = 30;
  }
  y.hibetsushushi[static_cast<std::size_t>(y.graphhi)] = ClippedBalance(y.shushi);

  y.nichime += 1;

  y.rsokaitensu += y.sokaitensu;
  y.rkaitensu += y.kaitensu;
  y.rkakuhenkaitensu += y.kakuhenkaitensu;
  y.ratarisu += y.atarisu;
  y.rhatsuatarisu += y.hatsuatarisu;
  y.rmaxhamari = std::max<double>(y.rmaxhamari, y.maxhamari);
  y.rmaxrenchan = std::max<double>(y.rmaxrenchan, y.maxrenchan);
  y.rkankingaku += y.kankinmikomi;  // balls still held count at their exchange value
  y.rshishutsugaku += y.shishutsugaku;
  y.rshushi = y.rkankingaku - y.rshishutsugaku;
  y.maxshushi = std::max<double>(y.maxshushi, y.shushi);

  view_.RefreshCumulative();
  view_.ColourJikyu();
  view_.ClearTodayList();

  ClearDay();
  y.jitan = 0;

  UpdateReachList(ReachListCommand::kRefresh);
  view_.ShowTags(zentei_.eigyo == 2, false);
  view_.ShowBoxes(0);
  DrawGraph(GraphCommand::kNewDay);
  view_.RefreshDayList();
}

void Simulation::ClearDay() {
  Yugi& y = yugi;
  y.keikabyou = 0;
  // The clock's hour and minute go with it, or a jackpot on a day's first
  // spin would be listed at the previous day's closing time.
  y.keikaji = 0;
  y.keikafun = 0;
  y.kakuhen = 0;
  y.museigen = 0;
  y.mochidamayugi = 0;
  y.mochidamasu = 0;
  y.sokaitensu = 0;
  y.atarikan = {0, 0};
  y.kaitensu = 0;
  y.kakuhenkaitensu = 0;
  y.atarisu = 0;
  y.hatsuatarisu = 0;
  y.hamarisu = 0;
  y.maxhamari = 0;
  y.renchansu = 0;
  y.maxrenchan = 0;
  y.kankingaku = 0;
  y.toushigaku = 0;
  y.shushi = 0;
  paid_spins_ = {};
}

}  // namespace pokomaru
