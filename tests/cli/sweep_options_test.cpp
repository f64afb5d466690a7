/*
 * Tests the text parsers behind sweep and plot options: A:B:step ranges, comma lists and
 * WIDTHxHEIGHT sizes. It also checks how PremiseText prints a number and how PlotTitle names the
 * machine and the premises played. A premise that takes several values across the swept points
 * appears in the title as a min〜max range.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/plot_options.h"
#include "cli/sweep_axes.h"

namespace pokomaru::cli {
namespace {

// The 0.1:0.4:0.1 case must still reach 0.4 although (0.4 − 0.1) / 0.1 comes out just under 3 in
// doubles. PremiseText prints 0.1 + 2 × 0.1 as "0.3" although the double sum is
// 0.30000000000000004.
TEST(SweepOptionsTest, StepsRunFromAToBInclusive) {
  struct Case {
    const char* text;
    std::vector<double> values;
  };
  const Case cases[] = {
      {"20:24:1", {20, 21, 22, 23, 24}},
      {"20:25:2", {20, 22, 24}},              // B off the steps is not reached
      {"0.1:0.4:0.1", {0.1, 0.2, 0.3, 0.4}},  // 0.3 / 0.1 is 2.9999…
      {"30:30:5", {30}},
  };
  for (const Case& c : cases) {
    const std::vector<double> v = ParseSteps(c.text);
    ASSERT_EQ(v.size(), c.values.size()) << c.text;
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], c.values[i], 1e-12) << c.text;
  }
  EXPECT_EQ(PremiseText(0.1 + 2 * 0.1), "0.3");
  EXPECT_EQ(PremiseText(20), "20");
}

// Refused ranges are: a missing step, a zero step, a descending range, a non-number, an extra
// field, an empty field, and 0:1000:0.01, which would give 100001 values. Lists refuse empty text,
// a trailing comma, other separators and non-numbers.
TEST(SweepOptionsTest, MalformedSweepsAreRefusedWithAReason) {
  for (const char* text :
       {"20:36", "20:36:0", "36:20:1", "a:36:1", "20:36:1:2", "20::1", "0:1000:0.01"}) {
    EXPECT_THROW(ParseSteps(text), std::invalid_argument) << text;
  }
  EXPECT_EQ(ParseList("2.5,3,3.57"), (std::vector<double>{2.5, 3, 3.57}));
  for (const char* text : {"", "2.5,", "2.5;3", "x"}) {
    EXPECT_THROW(ParseList(text), std::invalid_argument) << text;
  }
}

// The accepted edges, 4000x4000 and 10000x1600, are both 16,000,000 pixels, and one more pixel on
// either side is refused. Too small a side (99), a height of 10001, a sign and the letter O in
// "12OOx600" are refused too.
TEST(SweepOptionsTest, PlotSizeIsWidthByHeight) {
  const plot::Size s = ParsePlotSize("1200x600");
  EXPECT_EQ(s.width, 1200);
  EXPECT_EQ(s.height, 600);
  for (const char* text : {"1200", "1200x", "x600", "99x600", "1200x10001", "12OOx600", "-800x500",
                           "10000x10000", "4001x4000", "10000x1601"}) {
    EXPECT_THROW(ParsePlotSize(text), std::invalid_argument) << text;
  }
  EXPECT_EQ(ParsePlotSize("4000x4000").width, 4000);
  EXPECT_EQ(ParsePlotSize("10000x1600").height, 1600);
}

// Checks only that each part appears somewhere in the title, not their order.
void ExpectParts(const std::string& title, std::initializer_list<const char*> parts) {
  for (const char* part : parts) {
    EXPECT_NE(title.find(part), std::string::npos) << part << " in " << title;
  }
}

// With a single premise set, each premise appears with its value, and the caption text comes at
// the end.
TEST(PlotTitleTest, NamesTheMachineAndThePremisesPlayed) {
  ExpectParts(PlotTitle(kCrVersion, DefaultZentei(kCrVersion), "1000人×300日  seed 1"),
              {"ＣＲぽこ丸", "1/338", "出玉2300", "確変1/2.17", "リミッタ5", "30回/千円",
               "換金2.27円", "10時間", "確変以降無制限", "1000人×300日  seed 1"});
  ExpectParts(PlotTitle(kCashMachine, DefaultZentei(kCashMachine), ""),
              {"ぽこ丸現金機版", "1/230", "時短1/2.17", "リミッタ無制限"});
}

// A swept premise given one value was once left out and the base premise
// printed in its place: sweep --kaiten 19:22:0.25 --kankin 4 said 換金2.27円.
TEST(PlotTitleTest, StatesEachPremiseAsPlayedAndASweptOneAsItsRange) {
  // Builds every kaiten and kankin pair from the default CR premises, with kankin in the outer
  // loop.
  const auto points = [](std::initializer_list<float> kaiten, std::initializer_list<float> kankin) {
    std::vector<Zentei> played;
    for (float rate : kankin) {
      for (float spins : kaiten) {
        Zentei z = DefaultZentei(kCrVersion);
        z.kaiten = spins;
        z.kankin = rate;
        played.push_back(z);
      }
    }
    return played;
  };
  // kankin has one value across the points, so it is printed as 4 rather than as the base 2.27,
  // while kaiten spans 19 to 22.
  const std::string one_kankin = PlotTitle(kCrVersion, points({19, 20.5f, 22}, {4}), "");
  ExpectParts(one_kankin, {"19〜22回/千円", "換金4円"});
  EXPECT_EQ(one_kankin.find("2.27"), std::string::npos) << one_kankin;

  // kankin values given as 3, 2, 4 are printed from lowest to highest, and the single kaiten value
  // 25 replaces the base 30.
  const std::string one_kaiten = PlotTitle(kCrVersion, points({25}, {3, 2, 4}), "");
  ExpectParts(one_kaiten, {"  25回/千円", "換金2〜4円"});
  EXPECT_EQ(one_kaiten.find("30回"), std::string::npos) << one_kaiten;

  // The two points differ only in their limiter, which makes a range from 5 to unlimited.
  std::vector<Zentei> limiters = points({30}, {2.27f, 2.27f});
  limiters.back().limiter = kUnlimitedLimiter;
  ExpectParts(PlotTitle(kCrVersion, limiters, ""), {"リミッタ5〜無制限"});

  // The give-up sum is named only where it was swept.
  std::vector<Zentei> giveups = points({30}, {2.27f, 2.27f});
  // Only the first point's giveup changes, so the range runs from 10000 to the other point's
  // 30000.
  giveups.front().giveup = 10000;
  ExpectParts(PlotTitle(kCrVersion, giveups, ""), {"ｷﾞﾌﾞｱｯﾌﾟ10000円〜30000円"});
  EXPECT_EQ(one_kaiten.find("ｷﾞﾌﾞｱｯﾌﾟ"), std::string::npos) << one_kaiten;
}

}  // namespace
}  // namespace pokomaru::cli
