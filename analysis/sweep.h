#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "analysis/estimates.h"
#include "engine/zentei.h"

namespace pokomaru::analysis {

// Days of one premise set each: day d plays with seed first_seed + d at every
// point, so neighbouring points differ by their premises and not by their luck
// (common random numbers), and the sums are the same for any thread count.
struct PointsRun {
  MachineType genkinki = kCrVersion;
  std::vector<Zentei> points;
  uint64_t days = 1;
  uint64_t first_seed = 0;
  unsigned threads = 1;
  // Asked between days from every thread; once true the run stops early and
  // its sums are incomplete.
  std::function<bool()> stop;
};

// Called from a watching thread of its own a few times a second: days played
// so far over all points, and their spins.
using DaysTick = std::function<void(uint64_t days, uint64_t spins)>;

std::vector<DaySums> SimulatePoints(const PointsRun& run, const DaysTick& tick = {});

// Plays a run's days somewhere: on this machine's threads, or shared out
// over processes, of which only the one that writes gets the sums.
using PointsRunner = std::function<std::vector<DaySums>(const PointsRun&, const DaysTick&)>;

// The run's work as items that can be played anywhere: item i is a block of
// consecutive days of one point, blocks outermost, so that any contiguous
// share holds every point alike (one point's days may cost twice another's).
// Playing items [0, n) in shares and merging them gives the very sums
// SimulatePoints gives.
uint64_t PointItems(const PointsRun& run);
// Items [begin, end) on run.threads threads, their sums in item order; the
// tick counts days of these items alone.
std::vector<DaySums> SimulateItems(const PointsRun& run, uint64_t begin, uint64_t end,
                                   const DaysTick& tick = {});
// Every item's sums, in item order, merged into one per point.
std::vector<DaySums> MergeItems(const PointsRun& run, const std::vector<DaySums>& items);

// Where a curve that is known at ascending x crosses zero.
struct ZeroCrossing {
  std::optional<double> value;  // the estimate, linear between the straddling points
  // The x at which zero lies inside the points' intervals, joined linearly:
  // the interval of the crossing. Missing where that set reaches the end of
  // the range, for the bound then lies beyond it.
  std::optional<double> lo;
  std::optional<double> hi;
};

ZeroCrossing FindZeroCrossing(const std::vector<double>& x, const std::vector<Interval>& y);

}  // namespace pokomaru::analysis
