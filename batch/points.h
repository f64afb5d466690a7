#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "batch/day_sums.h"
#include "batch/method.h"
#include "batch/runner.h"
#include "engine/zentei.h"

namespace pokomaru::batch {

// Days of one premise set each: day d plays with seed first_seed + d at every
// point, so neighbouring points differ by their premises and not by their luck
// (common random numbers), and the sums are the same for any thread count.
struct PointsRun {
  MachineType genkinki = kCrVersion;
  std::vector<Zentei> points;
  uint64_t days = 1;
  uint64_t first_seed = 0;
  unsigned threads = 1;
  Method method = Method::kSpin;
  // Each day's balance too, for the day's distribution, 4 bytes a day: by
  // default where the run has a single point, as a border has; a sweep's
  // many points keep none.
  std::optional<bool> keep_balances = std::nullopt;
  bool KeepsBalances() const { return keep_balances.value_or(points.size() == 1); }
};

// The days of a point's item: the last item of a point may hold fewer.
inline constexpr uint64_t kPointBlockDays = 256;

// The days of every point, summed per point. The tick counts days over all
// points; a stop leaves the sums incomplete.
std::vector<DaySums> SimulatePoints(const PointsRun& run, const Control& control = {});

// Plays a run's days somewhere: on this machine's threads, or shared out
// over processes, of which only the one that writes gets the sums.
using PointsRunner = std::function<std::vector<DaySums>(const PointsRun&, const Control&)>;

// The run's work as items that can be played anywhere: item i is a block of
// consecutive days of one point, blocks outermost, so that any contiguous
// share holds every point alike (one point's days may cost twice another's).
// Playing items [0, n) in shares and merging them gives the very sums
// SimulatePoints gives.
uint64_t PointItems(const PointsRun& run);
// The items of `items` on run.threads threads, their sums in item order; the
// tick counts days of these items alone.
std::vector<DaySums> SimulateItems(const PointsRun& run, Range items, const Control& control = {});
// Every item's sums, in item order, merged into one per point.
std::vector<DaySums> MergeItems(const PointsRun& run, const std::vector<DaySums>& items);

}  // namespace pokomaru::batch
