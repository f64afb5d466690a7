/*
 * Tests the texts that the panels show. PremisePanelTexts turns premises into eight figures plus
 * an optional business-form text. The cumulative, today and clock helpers turn a Yugi into
 * formatted strings, and ReachListLines lays out the reach statistics in a normal-mode block and a
 * kakuhen block. HakokiseiCaption names the box cap.
 */
#include <gtest/gtest.h>

#include "engine/panels.h"

namespace pokomaru {
namespace {

TEST(Panels, PremisePanelShowsUnlimitedAboveItsThresholds) {
  struct Case {
    float limiter, giveup;
    const char* limiter_text;
    const char* giveup_text;
  };
  // A limiter of 100 or more and a give-up of 9999999 or more show as 無制限, while 99 and 9999998
  // still show as numbers.
  for (const Case c : {Case{5, 30000, "5", "30000"}, Case{99, 9999998, "99", "9999998"},
                       Case{100, 9999999, "無制限", "無制限"}, Case{999, 1e7f, "無制限", "無制限"},
                       Case{2.5f, 0.5f, "2.5", "0.5"}}) {
    Zentei z;
    z.limiter = c.limiter;
    z.giveup = c.giveup;
    const PremisePanel p = PremisePanelTexts(z);
    EXPECT_EQ(p.figures[3], c.limiter_text);
    EXPECT_EQ(p.figures[7], c.giveup_text);
  }
}

TEST(Panels, PremisePanelOfTheDefaults) {
  const PremisePanel p = PremisePanelTexts(DefaultZentei(kCrVersion));
  EXPECT_EQ(p.figures,
            (std::array<std::string, 8>{"338", "2300", "2.17", "5", "30", "10", "2.27", "30000"}));
  EXPECT_EQ(p.eigyo, "確変以降無制限");
  Zentei z;
  z.eigyo = 9;
  // Form 9 has no business-form text, so the optional stays empty.
  EXPECT_FALSE(PremisePanelTexts(z).eigyo.has_value());
}

TEST(Panels, CumulativeRatesShowZeroWhileTheirDivisorIsZero) {
  Yugi y;
  y.rkaitensu = 1000;
  y.rshushi = -20000;
  // Neither the first hits nor nobejikan has been set yet, so rates 4 and 10 show "0". With
  // rshushi at -20000, JikyuIsRed is true.
  auto texts = CumulativePanelTexts(y);
  EXPECT_EQ(texts[4], "0");
  EXPECT_EQ(texts[10], "0");
  EXPECT_TRUE(JikyuIsRed(y));

  y.rhatsuatarisu = 3;
  y.nobejikan = 10.1;
  texts = CumulativePanelTexts(y);
  // 1000 spins over 3 first hits is 333.3, shown as 333.
  EXPECT_EQ(texts[4], "333");
  EXPECT_EQ(texts[10], "-1,980");  // Int(-1980.2 + 0.5)
  EXPECT_EQ(texts[9], "-20,000");
}

TEST(Panels, TodayAndClock) {
  Yugi y;
  y.kaitensu = 1234;
  y.shushi = -4500;
  y.nichime = 12;
  y.keikaji = 1;
  y.keikafun = 5;
  const auto today = TodayPanelTexts(y);
  EXPECT_EQ(today[0], "1,234");
  EXPECT_EQ(today[10], "-4,500");
  // keikaji 1 shows as hour "10" beside day "12" and minute "5".
  EXPECT_EQ(ClockTexts(y), (std::array<std::string, 3>{"12", "10", "5"}));
}

TEST(Panels, ReachListLines) {
  Yugi y;
  y.reachstat[1] = {2, 30};
  y.reachstat[0] = {2, 30};
  y.reachstat[10] = {5, 5};
  const auto lines = ReachListLines(y);
  EXPECT_EQ(lines[0], "（通常時）");
  EXPECT_EQ(lines[1], "普通… 2/ 30");
  // A reach kind with no recorded spins still gets a line, showing 0/ 0.
  EXPECT_EQ(lines[2], "飛  … 0/ 0");
  EXPECT_EQ(lines[10], "--------------");
  EXPECT_EQ(lines[11], "計… 2/ 30");
  EXPECT_EQ(lines[12], "（確変時）");
  // reachstat[10] appears in the kakuhen block, after the normal block's total line.
  EXPECT_EQ(lines[13], "殿丸… 5/ 5");
}

TEST(Panels, BoxRegulationCaption) {
  EXPECT_EQ(HakokiseiCaption(1), "");
  // The caption names one more box than hakokisei: 2 shows three boxes and 6 shows seven. 1 means
  // no cap and shows nothing.
  EXPECT_EQ(HakokiseiCaption(2), "３箱");
  EXPECT_EQ(HakokiseiCaption(6), "７箱");
}

}  // namespace
}  // namespace pokomaru
