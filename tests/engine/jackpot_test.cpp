/*
 * Tests how a jackpot is settled. ApplyEigyo decides, from the business form (eigyo), the symbol
 * (egara), lucky time and the previous hold (mochidamayugi), whether the balls are exchanged, kept
 * or held unlimited. SettleJackpotOn runs a whole jackpot on one symbol. Each case builds a fresh
 * ScriptedSim, sets premises through EditZentei and state directly on sim.yugi, runs the step, and
 * then reads both yugi and what the scripted view recorded (tags, boxes, records, graph lines,
 * list rows).
 */
#include <gtest/gtest.h>

#include "engine/symbols.h"
#include "test_support.h"

namespace pokomaru {
namespace {

using test::ScriptedSim;
using test::SettleJackpotOn;

// The three outcomes a case can expect. Exchange empties the balls into kankingaku, keep leaves
// them and raises fuda1, and unlimited sets museigen and raises fuda0.
enum class Hold { kExchange, kKeep, kMuseigen };

TEST(ApplyEigyo, EachBusinessFormDecidesWhetherTheBallsStay) {
  struct Case {
    int16_t eigyo;
    int16_t egara;
    bool lucky;
    int16_t mochidamayugi_before;
    Hold expected;
  };
  // Every lucky row expects keep. Some rows differ only in mochidamayugi_before, so the previous
  // hold decides them. For example, form 5 on symbol 8 exchanges at 0 and keeps at 1.
  const Case cases[] = {
      {1, 3, false, 0, Hold::kKeep},      {1, 2, true, 0, Hold::kKeep},
      {1, 2, false, 1, Hold::kExchange},  {2, 2, false, 0, Hold::kMuseigen},
      {3, 5, false, 0, Hold::kMuseigen},  {3, 2, true, 0, Hold::kKeep},
      {3, 2, false, 1, Hold::kExchange},  {4, 7, false, 0, Hold::kMuseigen},
      {4, 5, false, 0, Hold::kKeep},      {4, 2, true, 0, Hold::kKeep},
      {4, 2, false, 1, Hold::kExchange},  {5, 9, true, 0, Hold::kKeep},
      {5, 4, false, 1, Hold::kExchange},  {5, 3, false, 0, Hold::kKeep},
      {5, 8, false, 0, Hold::kExchange},  {5, 8, false, 1, Hold::kKeep},
      {5, 5, false, 1, Hold::kKeep},      {6, 1, false, 0, Hold::kKeep},
      {6, 2, true, 0, Hold::kKeep},       {6, 9, false, 1, Hold::kExchange},
      {6, 6, false, 1, Hold::kKeep},      {6, 6, false, 0, Hold::kExchange},
      {7, 6, false, 1, Hold::kExchange},  {7, 8, false, 1, Hold::kKeep},
      {7, 12, false, 0, Hold::kKeep},     {8, 3, false, 0, Hold::kMuseigen},
      {8, 6, false, 1, Hold::kExchange},  {8, 1, false, 0, Hold::kKeep},
      {8, 2, true, 0, Hold::kKeep},       {8, 11, false, 1, Hold::kKeep},
      {8, 11, false, 0, Hold::kExchange}, {5, 6, false, 1, Hold::kKeep},
  };
  for (const Case& c : cases) {
    ScriptedSim s;
    s.sim.EditZentei()->eigyo = c.eigyo;
    // A timeservice of 2 marks the lucky-time case and 1 marks the case without it.
    s.sim.EditZentei()->timeservice = c.lucky ? 2 : 1;
    Yugi& y = s.sim.yugi;
    y.egara = c.egara;
    y.mochidamayugi = c.mochidamayugi_before;
    // A start of 1000 balls makes an exchange visible in the yen figure. 1000 balls at 2.27 give
    // 2270, which Int(22.7 + 0.5) x 100 turns into 2300.
    y.mochidamasu = 1000;
    s.sim.ApplyEigyo();
    SCOPED_TRACE(testing::Message() << "eigyo " << c.eigyo << " egara " << c.egara << " lucky "
                                    << c.lucky << " before " << c.mochidamayugi_before);
    EXPECT_EQ(y.museigen, c.expected == Hold::kMuseigen ? 1 : 0);
    EXPECT_EQ(y.mochidamasu, c.expected == Hold::kExchange ? 0 : 1000);
    EXPECT_EQ(y.kankingaku, c.expected == Hold::kExchange ? 2300 : 0);
    EXPECT_EQ(s.view.fuda0, c.expected == Hold::kMuseigen);
    EXPECT_EQ(s.view.fuda1, c.expected == Hold::kKeep);
    // The box count is checked only for an exchange, where no balls remain to be shown.
    if (c.expected == Hold::kExchange) {
      EXPECT_EQ(s.view.boxes, 0);
    }
  }
}

// Already unlimited, form 3 on symbol 4 neither exchanges the 9000 balls nor drops the fuda0 tag.
TEST(ApplyEigyo, UnlimitedPlayStaysForTheDay) {
  ScriptedSim s;
  s.sim.EditZentei()->eigyo = 3;
  s.sim.EditZentei()->timeservice = 1;
  s.sim.yugi.museigen = 1;
  s.sim.yugi.egara = 4;
  s.sim.yugi.mochidamasu = 9000;
  s.sim.ApplyEigyo();
  EXPECT_EQ(s.sim.yugi.mochidamasu, 9000);
  EXPECT_TRUE(s.view.fuda0);
}

TEST(Jackpot, FormOneExchangesAllBallsOfANonKakuhenFirstHit) {
  ScriptedSim s;
  s.sim.EditZentei()->eigyo = 1;
  s.sim.EditZentei()->timeservice = 1;
  s.sim.yugi.mochidamasu = 300;
  // The jackpot pays 2300 balls, so the 300 held become the 2600 that are exchanged.
  SettleJackpotOn(s.sim, 2);
  EXPECT_EQ(s.sim.yugi.kankingaku, 5900);  // 2600 balls at 2.27: Int(59.02 + 0.5) x 100
  EXPECT_EQ(s.sim.yugi.mochidamasu, 0);
  EXPECT_EQ(s.sim.yugi.kakuhen, 0);
}

// After a keep on symbol 7, symbol 8 follows it, so two payouts of 2300 make 4600. EndDay forgets
// the hold, and the next symbol 8 exchanges again.
TEST(Jackpot, FormFiveAsBeforeCarriesAcrossJackpotsButNotAcrossDays) {
  ScriptedSim s;
  s.sim.EditZentei()->eigyo = 5;
  s.sim.EditZentei()->timeservice = 1;
  SettleJackpotOn(s.sim, 8);  // a fresh day: as before is exchange
  EXPECT_EQ(s.sim.yugi.mochidamasu, 0);
  SettleJackpotOn(s.sim, 7);  // keep
  SettleJackpotOn(s.sim, 8);  // as before: keep
  EXPECT_EQ(s.sim.yugi.mochidamasu, 4600);
  EXPECT_TRUE(s.view.fuda1);
  s.sim.EndDay();
  SettleJackpotOn(s.sim, 8);
  EXPECT_EQ(s.sim.yugi.mochidamasu, 0);
}

TEST(Jackpot, BoxCapExchangesWhatExceedsIt) {
  ScriptedSim s;
  s.sim.EditZentei()->eigyo = 6;
  s.sim.EditZentei()->timeservice = 1;
  s.sim.EditZentei()->hakokisei = 3;  // four boxes: 10000 balls
  // The balls are held from before so that symbol 8 keeps them. 9000 plus the 2300 payout is
  // 11300, so the 1300 above the 10000 cap are exchanged.
  s.sim.yugi.mochidamayugi = 1;
  s.sim.yugi.mochidamasu = 9000;
  SettleJackpotOn(s.sim, 8);  // kept: as before
  EXPECT_EQ(s.sim.yugi.mochidamasu, 10000);
  EXPECT_EQ(s.sim.yugi.kankingaku, 3000);  // 1300 balls: Int(29.51 + 0.5) x 100

  s.sim.EditZentei()->hakokisei = 1;  // no cap
  // With the cap off, the full 2300 are added to the 10000, giving 12300.
  SettleJackpotOn(s.sim, 8);
  EXPECT_EQ(s.sim.yugi.mochidamasu, 12300);
}

TEST(Jackpot, ShowBoxesCountsFullBoxesFromFiveHundredBalls) {
  // The count steps to 1 at 500 balls and to 2 at 3000. It stops at 40: both 98000 and 500000 show
  // 40.
  for (const auto& [balls, boxes] :
       {std::pair{0.0f, 0}, std::pair{499.0f, 0}, std::pair{500.0f, 1}, std::pair{2999.0f, 1},
        std::pair{3000.0f, 2}, std::pair{98000.0f, 40}, std::pair{500000.0f, 40}}) {
    ScriptedSim s;
    s.sim.yugi.mochidamasu = balls;
    s.sim.ShowBoxes();
    EXPECT_EQ(s.view.boxes, boxes) << balls;
  }
}

TEST(Jackpot, ChainStartsContinuesAndEnds) {
  struct Case {
    int16_t kakuhen, keizoku_after_draw, egara;
    int16_t kakuhen_after;
    float renchansu_after;
  };
  const Case cases[] = {
      {0, 1, 3, 1, 1},  // a first hit that starts a run
      {0, 0, 2, 0, 1},
      {1, 1, 5, 1, 4},
      {1, 0, 4, 0, 4},  // the run ends with this jackpot
  };
  // renchansu starts at 3 in every case. A first hit resets it to 1, and a hit during kakuhen adds
  // one, even for the jackpot that ends the run. hatsuatarisu counts only hits from kakuhen 0,
  // maxrenchan follows renchansu, and hamarisu restarts at 0.
  for (const Case& c : cases) {
    ScriptedSim s;
    Yugi& y = s.sim.yugi;
    y.kakuhen = c.kakuhen;
    y.keizoku = c.keizoku_after_draw;
    y.renchansu = 3;
    SettleJackpotOn(s.sim, c.egara);
    EXPECT_EQ(y.kakuhen, c.kakuhen_after) << c.egara;
    EXPECT_EQ(y.renchansu, c.renchansu_after) << c.egara;
    EXPECT_EQ(y.hatsuatarisu, c.kakuhen == 0 ? 1 : 0);
    EXPECT_EQ(y.maxrenchan, c.renchansu_after);
    EXPECT_EQ(y.hamarisu, 0);
  }
}

TEST(Jackpot, CashMachineJitanLengthBySymbol) {
  for (int16_t egara = 0; egara < kSymbolCount; ++egara) {
    ScriptedSim s;
    // keizoku is set as the lottery would set it, so that each kakuhen symbol starts a run whose
    // jitan length is checked.
    s.sim.genkinki = kCashMachine;
    s.sim.yugi.keizoku = IsKakuhenEgara(egara) ? 1 : 0;
    SettleJackpotOn(s.sim, egara);
    const int16_t expected = egara == 7 || egara == 10 || egara == 12 ? 200
                             : IsKakuhenEgara(egara)                  ? 100
                                                                      : 0;
    EXPECT_EQ(s.sim.yugi.jitan, expected) << egara;
  }
}

TEST(Jackpot, PointAndRecordCarryTheBalanceBeforeThePayout) {
  ScriptedSim s;
  s.sim.EditZentei()->eigyo = 1;
  s.sim.EditZentei()->timeservice = 1;
  Yugi& y = s.sim.yugi;
  // The spin count of 44 turns into 45 in the list row. The record and the graph point take shushi
  // as it was before the payout (-5000), giving y1 = 1500 + 0.015 x 5000 = 1575.
  y.sokaitensu = 44;
  y.keikabyou = 1000;
  y.toushigaku = 5000;
  y.shushi = -5000;
  SettleJackpotOn(s.sim, 2);
  ASSERT_EQ(s.view.records.size(), 1u);
  EXPECT_EQ(s.view.records[0].shushi, -5000);
  EXPECT_EQ(s.view.records[0].byou, 1000 + 12 + 300);
  ASSERT_EQ(s.view.lines.size(), 1u);
  EXPECT_FLOAT_EQ(s.view.lines[0].y1, 1500 + 0.015 * 5000);
  EXPECT_EQ(y.shushi, 5200 - 5000);  // recomputed after: 2300 balls exchanged for 5200 yen
  ASSERT_EQ(s.view.today_list.size(), 1u);
  EXPECT_EQ(s.view.today_list[0], "   1    9 :00     45　２   ");
}

TEST(Jackpot, TwentiethSpinJackpotPlotsTwoPointsAtOneTime) {
  ScriptedSim s;
  // The jackpot falls on the 20th spin, which also plots the regular point of every twentieth
  // spin. Both points share one x but carry different y values.
  s.sim.yugi.sokaitensu = 19;
  SettleJackpotOn(s.sim, 2);
  ASSERT_EQ(s.view.lines.size(), 2u);
  EXPECT_EQ(s.view.lines[0].x1, s.view.lines[1].x1);
  EXPECT_NE(s.view.lines[0].y1, s.view.lines[1].y1);
}

}  // namespace
}  // namespace pokomaru
