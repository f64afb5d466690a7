/*
 * Tests the random sources. SeededRandom's stream is pinned to exact words and doubles, and Reseed
 * leaves it unchanged. ClockRandom gives different values even when reseeded many times within one
 * clock tick, all in [0, 1). A thirty-day simulation run twice from one seed must give equal state
 * and history slots, while another seed must differ.
 */
#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/simulation.h"

namespace pokomaru {
namespace {

TEST(SeededRandom, StreamIsTheProductsOwn) {
  SeededRandom words(1);
  EXPECT_EQ(words.NextWord(), 0xb3f2af6d0fc710c5ull);
  EXPECT_EQ(words.NextWord(), 0x853b559647364ceaull);
  EXPECT_EQ(words.NextWord(), 0x92f89756082a4514ull);

  SeededRandom r(1);
  for (double expected : {0.7029218331588505, 0.5204366199388569, 0.5741057000197225,
                          0.39132860204190445, 0.6971784165599615}) {
    EXPECT_DOUBLE_EQ(r.Next(), expected);
  }
}

TEST(SeededRandom, ReseedKeepsTheStream) {
  SeededRandom a(7);
  SeededRandom b(7);
  a.Reseed();
  EXPECT_EQ(a.NextWord(), b.NextWord());
}

TEST(ClockRandom, ReseedsWithinOneClockTickStillDiffer) {
  ClockRandom r;
  std::vector<double> firsts;
  for (int i = 0; i < 50; ++i) {
    r.Reseed();
    firsts.push_back(r.Next());
  }
  // Sorting puts any equal first values next to each other, so adjacent_find finding nothing shows
  // all 50 differ.
  std::sort(firsts.begin(), firsts.end());
  EXPECT_EQ(std::adjacent_find(firsts.begin(), firsts.end()), firsts.end());
  for (double v : firsts) {
    EXPECT_GE(v, 0.0);
    EXPECT_LT(v, 1.0);
  }
}

TEST(Determinism, SameSeedGivesTheSameThirtyDays) {
  auto play = [](uint64_t seed) {
    SeededRandom random(seed);
    NullView view;
    auto sim = std::make_unique<Simulation>(random, view);
    // With every spin hidden, a draw goes straight to settling, so alternating DrawTick and
    // SettleTick advances one spin per pair.
    sim->yugi.digimode = DisplayMode::kHideAll;
    sim->Start();
    // The loop runs until the day counter passes 30.
    while (sim->yugi.nichime <= 30) {
      sim->DrawTick();
      sim->SettleTick();
    }
    return sim;
  };
  const auto a = play(42);
  const auto b = play(42);
  EXPECT_TRUE(a->yugi == b->yugi);
  // At least one jackpot must occur, so that the comparison covers jackpot settlement as well as
  // misses.
  EXPECT_GT(a->yugi.ratarisu, 0);
  for (int i = 1; i <= kRirekiSlots; ++i) {
    ASSERT_EQ(a->rireki.slot(i).line, b->rireki.slot(i).line) << "slot " << i;
    ASSERT_EQ(a->rireki.slot(i).shushi, b->rireki.slot(i).shushi) << "slot " << i;
  }
  const auto c = play(43);
  // A different seed must change the state, which shows the run depends on its stream.
  EXPECT_FALSE(a->yugi == c->yugi);
}

}  // namespace
}  // namespace pokomaru
