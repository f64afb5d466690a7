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

TEST(BinomialTest, StoredSizesHoldTheLaw) {
  // Each stored size's alias table gives every count the binomial's chance,
  // to the last few bits, and the counts left out nothing a word can tell.
  for (const double p : {0.075, 0.33, 0.5, 0.8}) {
    const StoredBinomial stored(p);
    for (const uint64_t n : {0u, 1u, 7u, 63u, 64u, 640u, 960u}) {
      double total = 0;
      for (uint64_t k = 0; k <= n; ++k) {
        const double exact = std::exp(
            std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) +
            static_cast<double>(k) * std::log(p) + static_cast<double>(n - k) * std::log1p(-p));
        const double chance = stored.Chance(n, k);
        ASSERT_NEAR(chance, exact, 1e-12 + exact * 1e-9) << p << " " << n << " " << k;
        total += chance;
      }
      EXPECT_NEAR(total, 1, 1e-12) << p << " " << n;
    }
  }
}

TEST(BinomialTest, DrawsAsTheTablesSayOneWordForEachStoredSize) {
  // An even spread of words draws each count as often as its table says.
  const StoredBinomial stored(0.075);
  constexpr uint64_t kSteps = 1 << 18;
  std::vector<double> seen(641, 0);
  for (uint64_t i = 0; i < kSteps; ++i) {
    const uint64_t u = i * (kWordRange / kSteps) + 12345;
    seen[stored(640, [u] { return u; })] += 1.0 / kSteps;
  }
  for (uint64_t k = 0; k <= 640; ++k) {
    ASSERT_NEAR(seen[k], stored.Chance(640, k), 4.0 / kSteps) << k;
  }
  // Other sizes are sums of stored ones, one word each: 300 = 256 + 44, and
  // 2000 = 960 + 960 + 64 + 16.
  const std::vector<uint64_t> given = {kWordRange / 3, kWordRange / 5 * 4, 12345, kLastWord};
  std::size_t next = 0;
  const auto word = [&] { return given[next++]; };
  const auto one = [&](uint64_t n, uint64_t u) { return stored(n, [u] { return u; }); };
  EXPECT_EQ(stored(300, word), one(256, given[0]) + one(44, given[1]));
  EXPECT_EQ(next, 2u);
  next = 0;
  EXPECT_EQ(stored(2000, word),
            one(960, given[0]) + one(960, given[1]) + one(64, given[2]) + one(16, given[3]));
  EXPECT_EQ(next, 4u);
  next = 0;
  EXPECT_EQ(stored(0, word), 0u);
  EXPECT_EQ(next, 0u);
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
