#include <gtest/gtest.h>

#include <stdexcept>

#include "cli/plot_options.h"
#include "cli/sweep_axes.h"

namespace pokomaru::cli {
namespace {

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

TEST(SweepOptionsTest, TitleNamesTheMachineAndLeavesOutWhatIsSwept) {
  const std::string cr = PlotTitle(kCrVersion, DefaultZentei(kCrVersion), "1000人×300日");
  for (const char* part : {"ＣＲぽこ丸", "1/338", "出玉2300", "確変1/2.17", "リミッタ5",
                           "30回/千円", "換金2.27円", "10時間", "確変以降無制限", "1000人×300日"}) {
    EXPECT_NE(cr.find(part), std::string::npos) << part << " in " << cr;
  }
  const std::string cash =
      PlotTitle(kCashMachine, DefaultZentei(kCashMachine), "", {.kaiten = true});
  for (const char* part : {"ぽこ丸現金機版", "1/230", "時短1/2.17", "リミッタ無制限"}) {
    EXPECT_NE(cash.find(part), std::string::npos) << part << " in " << cash;
  }
  EXPECT_EQ(cash.find("回/千円"), std::string::npos) << cash;
}

}  // namespace
}  // namespace pokomaru::cli
