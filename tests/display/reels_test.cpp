/*
 * Checks the reel position helpers on the 13-symbol strip. EgaraPos maps a symbol to its stop,
 * slow or suberi position; SymbolAt and StandsOnSymbol read stop positions back; ReelStep advances
 * a position and wraps. Stop positions lie 48 apart, from -602 to -26.
 */
#include <gtest/gtest.h>

#include <set>

#include "display/reels.h"

namespace pokomaru {
namespace {

TEST(EgaraPos, AllThirteenPositionsOfEachKind) {
  const int16_t stop[] = {-554, -506, -458, -410, -362, -314, -266,
                          -218, -170, -122, -74,  -26,  -602};
  const int16_t slow[] = {-26,  -602, -554, -506, -458, -410, -362,
                          -314, -266, -218, -170, -122, -74};
  const int16_t suberi7[] = {-362, -314, -266, -218, -170, -122, -74,
                             -26,  -602, -554, -506, -458, -410};
  const int16_t suberi8[] = {-410, -362, -314, -266, -218, -170, -122,
                             -74,  -26,  -602, -554, -506, -458};
  SeededRandom unused(0);
  for (int16_t p = 0; p < 13; ++p) {
    EXPECT_EQ(EgaraPos(EgaraPosKind::kStop, p), stop[p]) << p;
    EXPECT_EQ(EgaraPos(EgaraPosKind::kSlow, p), slow[p]) << p;
    EXPECT_EQ(SymbolAt(stop[p]), p);
    EXPECT_TRUE(StandsOnSymbol(stop[p]));
  }
  // The suberi distance is drawn anew at every call: both occur.
  SeededRandom random(3);
  for (int16_t p = 0; p < 13; ++p) {
    std::set<int16_t> seen;
    // kSuberi draws from the generator on each call and gives one of two positions per symbol; 64
    // draws must show both and nothing else.
    for (int i = 0; i < 64; ++i) seen.insert(EgaraPos(EgaraPosKind::kSuberi, p, random));
    EXPECT_EQ(seen, (std::set<int16_t>{suberi7[p], suberi8[p]})) << p;
  }
}

TEST(ReelStep, WrapsToTheTopOfTheStripExactly) {
  struct Case {
    int16_t position, step, result;
  };
  // Any step past -3 lands exactly on -626, the top of the strip, with no remainder carried. -15 +
  // 12 reaches -3 and stays, and -626 + 12 gives -614.
  for (const Case c : {Case{-14, 12, -626}, Case{-8, 6, -626}, Case{-626, 12, -614},
                       Case{-15, 12, -3}, Case{-9, 6, -3}, Case{-3, 6, -626}}) {
    EXPECT_EQ(ReelStep(c.position, c.step), c.result) << c.position << " + " << c.step;
  }
}

TEST(ReelStep, OffGridReelMeetsNoStopUntilItWraps) {
  std::set<int16_t> stops;
  for (int16_t p = 0; p < 13; ++p) stops.insert(EgaraPos(EgaraPosKind::kStop, p));
  // -620 plus steps of 12 never falls on the 48 grid of stops until a wrap resets it to -626. From
  // there -626 + 24 = -602 is a stop, so every stop must be met between the first wrap and the
  // second.
  int16_t t = -620;
  int wraps = 0;
  std::set<int16_t> met;
  while (wraps < 2) {
    t = ReelStep(t, 12);
    if (t == -626) ++wraps;
    if (stops.contains(t)) {
      EXPECT_EQ(wraps, 1) << "met a stop position before the wrap: " << t;
      met.insert(t);
    }
  }
  EXPECT_EQ(met, stops);  // after the wrap it lands on every one of them
}

}  // namespace
}  // namespace pokomaru
