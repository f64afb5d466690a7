#include "engine/event_play.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/draw_cutoffs.h"
#include "engine/float_steps.h"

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

TEST(EventPlayTest, ExactStepsAtTheEdgesOfTheFloat) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    float x, c;
    double k;
    bool exact;
  };
  const Case cases[] = {
      {0, 0, 5, true},
      {1, 1, 100, true},
      {16777215, 1, 1, true},   // ends at 2^24, still a float's whole number
      {16777215, 1, 2, false},  // 2^24 + 1 is not
      {3e7f, 8, 1, false},      // whole, but its steps of 8 leave 2^24 of them
      {0.5f, 0.25f, 10, true},
      {-8, -0.5f, 3, true},
      {1, 0x1p-24f, 1, false},  // 1 + 2^-24 needs 25 bits
      {0, 0x1p-24f, 1, true},
      {0, 0x1p-25f, 1, false},  // finer than 2^-24
      {std::numeric_limits<float>::denorm_min(), 0, 1, false},
      {kInf, 1, 1, false},
      {1, kInf, 1, false},
      {std::numeric_limits<float>::quiet_NaN(), 0, 1, false},
      {std::numeric_limits<float>::quiet_NaN(), 0, 0, true},  // no step at all
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExactSteps(c.x, c.c, c.k), c.exact) << c.x << " + k * " << c.c << ", k " << c.k;
  }
}

TEST(EventPlayTest, ExactStepsAreWhatSingleAdditionsGive) {
  // Where the test says exact, k float additions land on x + k*c itself.
  for (const float x : {0.0f, 1.0f, 0.5f, 1000.25f, -3.0f, 16777000.0f, 1e-3f}) {
    for (const float c : {0.0f, 1.0f, 8.0f, 0.25f, -33.0f, 0x1p-20f, 0.1f}) {
      for (const int k : {1, 7, 300}) {
        if (!ExactSteps(x, c, k)) continue;
        float sum = x;
        for (int j = 0; j < k; ++j) sum += c;
        EXPECT_EQ(static_cast<double>(sum), static_cast<double>(x) + k * static_cast<double>(c))
            << x << " + " << k << " * " << c;
      }
    }
  }
}

}  // namespace
}  // namespace pokomaru
