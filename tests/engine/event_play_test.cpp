#include "engine/event_play.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/draw_cutoffs.h"

namespace pokomaru {
namespace {

constexpr uint64_t kLastWord = kWordRange - 1;

TEST(EventPlayTest, MissesBeforeAJackpotAtTheEdgesOfTheChance) {
  // A certain jackpot leaves no miss; an impossible one never comes.
  EXPECT_EQ(EventPlay::MissesBefore(kWordRange, 12345), 0);
  EXPECT_TRUE(std::isinf(EventPlay::MissesBefore(0, 12345)));
  // The largest word is U = 1: no miss, whatever the chance.
  EXPECT_EQ(EventPlay::MissesBefore(1, kLastWord), 0);
  // A chance of one word in 2^53 still gives a count near 2^53 log(1/U),
  // which log(1 - p) would have lost.
  const double half = EventPlay::MissesBefore(1, kWordRange / 2 - 1);
  EXPECT_NEAR(half / std::ldexp(std::log(2.0), 53), 1, 1e-9);
}

TEST(EventPlayTest, MissesBeforeFollowTheGeometricLaw) {
  // P(N >= n) = (1 - p)^n: the word at which N drops below n is where U
  // passes (1 - p)^n.
  const uint64_t hit = kWordRange / 338;
  const double p = static_cast<double>(hit) / static_cast<double>(kWordRange);
  for (int n : {1, 10, 338, 3000}) {
    const double u = std::pow(1 - p, n) * static_cast<double>(kWordRange);
    const auto below = static_cast<uint64_t>(u) - 2;
    EXPECT_GE(EventPlay::MissesBefore(hit, below), n) << n;
    EXPECT_LT(EventPlay::MissesBefore(hit, static_cast<uint64_t>(u) + 2), n) << n;
  }
}

TEST(EventPlayTest, BinomialByInversion) {
  EXPECT_EQ(EventPlay::Binomial(0, 0.3, 99), 0u);
  EXPECT_EQ(EventPlay::Binomial(50, 0, kLastWord), 0u);
  EXPECT_EQ(EventPlay::Binomial(50, 1, 0), 50u);
  // The lowest word gives the least count, the highest the most.
  EXPECT_EQ(EventPlay::Binomial(20, 0.3, 0), 0u);
  EXPECT_EQ(EventPlay::Binomial(20, 0.3, kLastWord), 20u);
  EXPECT_EQ(EventPlay::Binomial(20, 0.8, kLastWord), 20u);
  // The median word lands on the median: 3 of 10 at 0.3.
  EXPECT_EQ(EventPlay::Binomial(10, 0.3, kWordRange / 2), 3u);
  EXPECT_EQ(EventPlay::Binomial(10, 0.7, kWordRange / 2), 7u);
  // Mean over an even spread of words.
  double sum = 0;
  constexpr int kSteps = 20000;
  for (int i = 0; i < kSteps; ++i) {
    const uint64_t u = (kWordRange / kSteps) * static_cast<uint64_t>(i) + kWordRange / kSteps / 2;
    sum += static_cast<double>(EventPlay::Binomial(1000, 0.075, u));
  }
  EXPECT_NEAR(sum / kSteps, 75, 0.05);
}

}  // namespace
}  // namespace pokomaru
