#include "analysis/sweep.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "analysis/day_sampler.h"
#include "analysis/parallel.h"

namespace pokomaru::analysis {
namespace {

// Enough days for a block to outweigh setting up its simulation, few enough
// that the blocks spread evenly over the threads.
constexpr uint64_t kBlockDays = 256;

// The t in [0, 1] where a + t·(b − a) <= 0, as an interval; empty when none.
struct Span {
  double from = 1, to = 0;
  bool empty() const { return from > to; }
};
Span NonPositive(double a, double b) {
  if (a <= 0 && b <= 0) return {0, 1};
  if (a > 0 && b > 0) return {};
  const double t = a / (a - b);
  return a <= 0 ? Span{0, t} : Span{t, 1};
}

uint64_t Blocks(const PointsRun& run) {
  return (run.days + kBlockDays - 1) / kBlockDays;
}

}  // namespace

uint64_t PointItems(const PointsRun& run) {
  return Blocks(run) * run.points.size();
}

std::vector<DaySums> SimulateItems(const PointsRun& run, uint64_t begin, uint64_t end,
                                   const DaysTick& tick) {
  if (begin > end || end > PointItems(run)) throw std::out_of_range("items outside the run");
  const uint64_t points = run.points.size();
  std::vector<DaySums> sums(end - begin);
  std::atomic<uint64_t> done{0};
  std::atomic<uint64_t> spins{0};
  std::atomic<bool> finished{false};

  std::thread ticker;
  if (tick) {
    ticker = std::thread([&] {
      while (!finished.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        if (!finished.load()) tick(done.load(), spins.load());
      }
    });
  }
  try {
    RunIndexed(sums.size(), run.threads, [&](uint64_t slot) {
      const uint64_t item = begin + slot;
      const uint64_t point = item % points;
      const uint64_t first = item / points * kBlockDays;
      const uint64_t last = std::min(run.days, first + kBlockDays);
      DaySampler sampler(run.genkinki, run.points[point]);
      for (uint64_t d = first; d < last; ++d) {
        if (run.stop && run.stop()) return;
        const DayFigures day = sampler.PlayDay(run.first_seed + d);
        sums[slot].Add(day);
        done.fetch_add(1, std::memory_order_relaxed);
        spins.fetch_add(static_cast<uint64_t>(day.spins), std::memory_order_relaxed);
      }
    });
  } catch (...) {
    finished = true;
    if (ticker.joinable()) ticker.join();
    throw;
  }
  finished = true;
  if (ticker.joinable()) ticker.join();
  return sums;
}

std::vector<DaySums> MergeItems(const PointsRun& run, const std::vector<DaySums>& items) {
  if (items.size() != PointItems(run)) throw std::invalid_argument("sums for every item");
  // Each point's blocks in ascending order, as one machine merges them.
  std::vector<DaySums> out(run.points.size());
  for (uint64_t item = 0; item < items.size(); ++item) {
    out[item % run.points.size()].Merge(items[item]);
  }
  return out;
}

std::vector<DaySums> SimulatePoints(const PointsRun& run, const DaysTick& tick) {
  return MergeItems(run, SimulateItems(run, 0, PointItems(run), tick));
}

ZeroCrossing FindZeroCrossing(const std::vector<double>& x, const std::vector<Interval>& y) {
  if (x.size() != y.size()) throw std::invalid_argument("a value for every point");
  ZeroCrossing c;
  for (std::size_t i = 0; i + 1 < x.size() && !c.value; ++i) {
    const double a = y[i].value, b = y[i + 1].value;
    if (a == 0) {
      c.value = x[i];
    } else if ((a < 0) != (b < 0) || b == 0) {
      c.value = x[i] + (x[i + 1] - x[i]) * a / (a - b);
    }
  }
  if (x.size() == 1 && y[0].value == 0) c.value = x[0];

  // The set where lo <= 0 <= hi, segment by segment.
  std::optional<double> from, to;
  for (std::size_t i = 0; i + 1 < x.size(); ++i) {
    const Span lo = NonPositive(y[i].lo, y[i + 1].lo);
    const Span hi = NonPositive(-y[i].hi, -y[i + 1].hi);
    const Span both{std::max(lo.from, hi.from), std::min(lo.to, hi.to)};
    if (both.empty()) continue;
    const double a = x[i] + (x[i + 1] - x[i]) * both.from;
    const double b = x[i] + (x[i + 1] - x[i]) * both.to;
    if (!from || a < *from) from = a;
    if (!to || b > *to) to = b;
  }
  if (from && *from > x.front()) c.lo = from;
  if (to && *to < x.back()) c.hi = to;
  return c;
}

}  // namespace pokomaru::analysis
