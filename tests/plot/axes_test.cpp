/*
 * Tests how axis ticks are picked and labelled and how data maps into the plot area. NiceTicks
 * chooses a round step near the wanted tick count and, when asked to extend, widens the range to
 * whole steps. TickText prints a value with thousands grouping and only as many decimals as the
 * step needs. Axes then maps data linearly, x left to right and y upward.
 */
#include "plot/axes.h"

#include <gtest/gtest.h>

namespace pokomaru::plot {
namespace {

TEST(AxesTest, TicksAreRoundAndCoverTheData) {
  struct Case {
    Range data;
    int target;
    bool extend;
    double step, lo, hi;
  };
  const Case cases[] = {
      {{0, 30.5}, 8, true, 5, 0, 35},          {{-61234, 118000}, 6, true, 20000, -80000, 120000},
      {{19.5, 36.5}, 8, true, 2, 18, 38},      {{0.8, 1.3}, 5, true, 0.1, 0.8, 1.3},
      {{-5, -5}, 4, true, 0.2, -5.6, -4.4},  // a single value still gets a span
      {{19.5, 36.5}, 8, false, 2, 19.5, 36.5},
  };
  for (const Case& c : cases) {
    const Ticks t = NiceTicks(c.data, c.target, c.extend);
    EXPECT_DOUBLE_EQ(t.step, c.step) << c.data.lo << ".." << c.data.hi;
    EXPECT_NEAR(t.range.lo, c.lo, 1e-9) << c.data.lo << ".." << c.data.hi;
    EXPECT_NEAR(t.range.hi, c.hi, 1e-9) << c.data.lo << ".." << c.data.hi;
    // With extension the ticks run edge to edge; without it the range stays at the data, and the
    // ticks are the step's multiples inside it: 20 to 36 for 19.5..36.5 at step 2.
    EXPECT_NEAR(t.values.front(), c.extend ? t.range.lo : 20, 1e-9);
    EXPECT_NEAR(t.values.back(), c.extend ? t.range.hi : 36, 1e-9);
  }
}

TEST(AxesTest, TickTextsGroupThousandsAndKeepOnlyNeededDecimals) {
  EXPECT_EQ(TickText(150000, 50000), "150,000");
  // Negative values take the typographic minus sign U+2212, not a hyphen.
  EXPECT_EQ(TickText(-1234567, 1000), "\u22121,234,567");
  EXPECT_EQ(TickText(0, 1000), "0");
  EXPECT_EQ(TickText(-1e-12, 0.1), "0.0");  // no minus zero
  EXPECT_EQ(TickText(2.5, 0.5), "2.5");
  EXPECT_EQ(TickText(23.456, 0.01), "23.46");
}

TEST(AxesTest, DataMapsLinearlyOntoTheArea) {
  const Axes axes(NiceTicks({0, 10}, 5), NiceTicks({-100, 100}, 4), Rect{50, 20, 500, 400});
  EXPECT_DOUBLE_EQ(axes.X(0), 50);
  EXPECT_DOUBLE_EQ(axes.X(10), 550);
  EXPECT_DOUBLE_EQ(axes.Y(-100), 420);
  EXPECT_DOUBLE_EQ(axes.Y(100), 20);
  // Y is flipped: −100 lands at the area's bottom, 20 + 400 = 420, and 0 halfway down, at 220.
  EXPECT_DOUBLE_EQ(axes.Y(0), 220);
}

}  // namespace
}  // namespace pokomaru::plot
