#include "engine/event_play.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/binomial.h"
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

TEST(BinomialTest, ByInversion) {
  EXPECT_EQ(BinomialByInversion(0, 0.3, 99), 0u);
  EXPECT_EQ(BinomialByInversion(50, 0, kLastWord), 0u);
  EXPECT_EQ(BinomialByInversion(50, 1, 0), 50u);
  // The lowest word gives the least count, the highest the most.
  EXPECT_EQ(BinomialByInversion(20, 0.3, 0), 0u);
  EXPECT_EQ(BinomialByInversion(20, 0.3, kLastWord), 20u);
  EXPECT_EQ(BinomialByInversion(20, 0.8, kLastWord), 20u);
  // The median word lands on the median: 3 of 10 at 0.3.
  EXPECT_EQ(BinomialByInversion(10, 0.3, kWordRange / 2), 3u);
  EXPECT_EQ(BinomialByInversion(10, 0.7, kWordRange / 2), 7u);
  // Mean over an even spread of words.
  double sum = 0;
  constexpr int kSteps = 20000;
  for (int i = 0; i < kSteps; ++i) {
    const uint64_t u = (kWordRange / kSteps) * static_cast<uint64_t>(i) + kWordRange / kSteps / 2;
    sum += static_cast<double>(BinomialByInversion(1000, 0.075, u));
  }
  EXPECT_NEAR(sum / kSteps, 75, 0.05);
}

TEST(BinomialTest, StoredSizesGiveTheInversionsCounts) {
  // A stored size takes one word and gives what the inversion from the first
  // term gives for it, at the edges of the eighths where the starts sit and
  // between them; a chance above one half is mirrored as the inversion is.
  std::vector<uint64_t> words = {0, 1, kLastWord, kLastWord - 1, 0x0123456789ABCULL};
  for (uint64_t j = 1; j < 8; ++j) {
    for (const uint64_t at : {j << 50, (j << 50) - 1, (j << 50) + 1}) words.push_back(at);
  }
  for (int i = 1; i < 200; ++i) words.push_back(kWordRange / 200 * static_cast<uint64_t>(i) + 77);
  for (const double p : {0.075, 0.4, 0.5, 0.8}) {
    const StoredBinomial stored(p);
    for (const uint64_t n : {0u, 1u, 7u, 63u, 64u, 128u, 640u, 960u}) {
      for (const uint64_t u : words) {
        int taken = 0;
        const auto word = [&] {
          ++taken;
          return u;
        };
        ASSERT_EQ(stored(n, word), BinomialByInversion(n, p, u)) << p << " " << n << " " << u;
        EXPECT_EQ(taken, n == 0 ? 0 : 1);
      }
    }
  }
  // Other sizes are sums of stored ones, one word each: 300 = 256 + 44, and
  // 2000 = 960 + 960 + 64 + 16.
  const StoredBinomial stored(0.075);
  const std::vector<uint64_t> given = {kWordRange / 3, kWordRange / 5 * 4, 12345, kLastWord};
  std::size_t next = 0;
  const auto word = [&] { return given[next++]; };
  EXPECT_EQ(stored(300, word),
            BinomialByInversion(256, 0.075, given[0]) + BinomialByInversion(44, 0.075, given[1]));
  EXPECT_EQ(next, 2u);
  next = 0;
  EXPECT_EQ(stored(2000, word), BinomialByInversion(960, 0.075, given[0]) +
                                    BinomialByInversion(960, 0.075, given[1]) +
                                    BinomialByInversion(64, 0.075, given[2]) +
                                    BinomialByInversion(16, 0.075, given[3]));
  EXPECT_EQ(next, 4u);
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
