/*
 * Splits a run of points into items, each a block of at most kBlockDays consecutive days of one
 * point, plays the chosen items on threads and merges their sums per point. Item i is block i /
 * points.size() of point i % points.size(). Each BlockJob plays one day per Step, reseeding the
 * player from first_seed plus the day, so every point plays the same draws on the same day.
 * SimulatePoints plays every item, then merges them.
 */
#include "batch/points.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "batch/chain_odds.h"
#include "batch/player.h"
#include "batch/thread_runner.h"

namespace pokomaru::batch {
namespace {

// Enough days for a block to outweigh setting up its simulation, few enough
// that the blocks spread evenly over the threads.
constexpr uint64_t kBlockDays = kPointBlockDays;

uint64_t Blocks(const PointsRun& run) {
  // Rounds up: 600 days give (600 + 255) / 256 = 3 blocks, the last holding 88 days.
  return (run.days + kBlockDays - 1) / kBlockDays;
}

// One block of days of one point, a day a step.
class BlockJob {
 public:
  // With 2 points, item 5 is point 1, block 2: days 512 up to 768, or up to run.days if that is
  // fewer. The seed given here does not decide the days, since each day reseeds the generator
  // before it plays.
  BlockJob(const PointsRun& run, uint64_t item)
      : player_(
            std::make_unique<Player>(Premises{run.genkinki, run.points[item % run.points.size()]},
                                     0, Player::Keep{}, run.method)),
        next_day_(item / run.points.size() * kBlockDays),
        end_day_(std::min(run.days, next_day_ + kBlockDays)),
        first_seed_(run.first_seed),
        odds_(ChainOddsOf(run.genkinki, run.points[item % run.points.size()])),
        keep_balances_(run.KeepsBalances()) {
    if (keep_balances_) sums_.balances.reserve(end_day_ - next_day_);
  }

  bool Step(Tally& tally) {
    if (next_day_ < end_day_) {
      const DayRecord& day = player_->PlayDayFrom(first_seed_ + next_day_++);
      const CutChain& cut = player_->day_cut();
      // A chain that the day end cut short adds the point's ChainOdds remainder for its jackpots
      // and spins left; other days add none.
      sums_.Add(day, cut.cut ? std::optional(odds_.Remainder(cut.jackpots, cut.spins_left))
                             : std::nullopt);
      if (keep_balances_) sums_.balances.push_back(static_cast<float>(day.balance));
      tally.Add(1, static_cast<uint64_t>(day.spins));
    }
    return next_day_ >= end_day_;
  }

  DaySums Finish() { return sums_; }

 private:
  std::unique_ptr<Player> player_;
  uint64_t next_day_;
  uint64_t end_day_;
  uint64_t first_seed_;
  ChainOdds odds_;
  bool keep_balances_;
  DaySums sums_;
};

}  // namespace

uint64_t PointItems(const PointsRun& run) {
  return Blocks(run) * run.points.size();
}

std::vector<DaySums> SimulateItems(const PointsRun& run, Range items, const Control& control) {
  // An empty range passes this check and yields no sums.
  if (items.begin > items.end || items.end > PointItems(run)) {
    throw std::out_of_range("items outside the run");
  }
  std::vector<DaySums> sums(items.size());
  RunOnThreads(
      items, run.threads, 1, [&](uint64_t item) { return BlockJob(run, item); },
      [&](uint64_t item, DaySums s) { sums[item - items.begin] = std::move(s); }, control);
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

std::vector<DaySums> SimulatePoints(const PointsRun& run, const Control& control) {
  return MergeItems(run, SimulateItems(run, {0, PointItems(run)}, control));
}

}  // namespace pokomaru::batch
