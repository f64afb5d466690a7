/*
 * Tests RunOnThreads with a counting job. Results must reach the receiver in item order for any
 * thread and lane count. A fault in a job or in the tick must come out on the calling thread, a
 * stop must end the run early, and the tick must report the items done and steps taken.
 */
#include "batch/thread_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace pokomaru::batch {
namespace {

// An item of `steps` steps whose result is its own number; item `fails_at`
// throws instead.
struct CountingJob {
  uint64_t item;
  uint64_t steps_left;
  uint64_t fails_at;
  // Each step adds one to the tally's second count, and the last step also adds one to its first.
  // The tick is expected to report these as items done and spins.
  bool Step(Tally& tally) {
    if (item == fails_at) throw std::runtime_error("fault in play");
    tally.Add(0, 1);
    if (--steps_left > 0) return false;
    tally.Add(1, 0);
    return true;
  }
  uint64_t Finish() const { return item; }
};

constexpr uint64_t kNone = ~uint64_t{0};

std::vector<uint64_t> Played(Range items, uint64_t threads, uint64_t lanes, uint64_t fails_at,
                             const Control& control = {}) {
  std::vector<uint64_t> got;
  RunOnThreads(
      items, threads, lanes,
      [&](uint64_t i) {
        // Items take from 1 to 301 steps, so they finish out of order across several threads or
        // lanes.
        return CountingJob{i, 1 + i % 7 * 50, fails_at};
      },
      [&](uint64_t i, uint64_t r) {
        EXPECT_EQ(i, r);
        got.push_back(r);
      },
      control);
  return got;
}

TEST(ThreadRunnerTest, ResultsArriveInItemOrderForAnyThreadsAndLanes) {
  std::vector<uint64_t> expected;
  for (uint64_t i = 40; i < 140; ++i) expected.push_back(i);
  for (const uint64_t threads : {1u, 3u, 8u}) {
    for (const uint64_t lanes : {1u, 4u}) {
      EXPECT_EQ(Played({40, 140}, threads, lanes, kNone), expected) << threads << " x " << lanes;
    }
  }
  // An empty range gives no results.
  EXPECT_TRUE(Played({5, 5}, 4, 1, kNone).empty());
}

TEST(ThreadRunnerTest, AFaultOnAnyThreadComesOutOnTheCallingOne) {
  for (const uint64_t threads : {1u, 4u}) {
    EXPECT_THROW(Played({0, 200}, threads, 2, 37), std::runtime_error) << threads;
  }
  // One thrown by the tick ends the run too.
  const Control throwing{.tick = [](uint64_t, uint64_t) { throw std::logic_error("full disk"); },
                         .stop = {}};
  // The tick throws on its first call, ending a run that would otherwise take long.
  EXPECT_THROW(Played({0, 100000}, 2, 1, kNone, throwing), std::logic_error);
}

TEST(ThreadRunnerTest, AStopReturnsEarlyAndTheTickCountsWhatWasPlayed) {
  std::atomic<bool> stop{true};
  const Control stopped{.tick = {}, .stop = [&] { return stop.load(); }};
  // A stop that is true from the start gives no results at all.
  EXPECT_TRUE(Played({0, 100000}, 2, 1, kNone, stopped).empty());

  uint64_t last_done = 0;
  uint64_t last_spins = 0;
  const Control counted{.tick =
                            [&](uint64_t done, uint64_t spins) {
                              last_done = done;
                              last_spins = spins;
                            },
                        .stop = {}};
  Played({0, 10}, 3, 1, kNone, counted);
  EXPECT_EQ(last_done, 10u);
  uint64_t steps = 0;
  // Each item takes 1 + i % 7 · 50 steps, as built in Played.
  for (uint64_t i = 0; i < 10; ++i) steps += 1 + i % 7 * 50;
  EXPECT_EQ(last_spins, steps);
}

}  // namespace
}  // namespace pokomaru::batch
