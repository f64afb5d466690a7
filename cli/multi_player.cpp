#include "cli/multi_player.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace pokomaru::cli {
namespace {

constexpr auto kTickInterval = std::chrono::milliseconds(250);
// Players a thread must have to play before it takes them side by side.
constexpr uint64_t kPlayersPerLane = 8;

// A player being played on a thread, the days it has still to play and
// its balance at each day's end when they are asked for.
struct Lane {
  std::unique_ptr<Player> player;
  uint64_t index = 0;
  uint64_t days_left = 0;
  std::vector<double> balances;
};

// Results finished out of order wait here until every earlier player is
// done; only those are held, so memory does not grow with the players.
class Results {
 public:
  void Put(uint64_t index, PlayerResult result) {
    {
      std::lock_guard lock(mutex_);
      pending_.emplace(index, std::move(result));
    }
    changed_.notify_one();
  }

  void Fail(std::exception_ptr error) {
    {
      std::lock_guard lock(mutex_);
      if (!error_) error_ = error;
    }
    changed_.notify_one();
  }

  // The results from `from` on that are ready in a row; waits up to `timeout`
  // for the first of them.
  std::vector<PlayerResult> TakeReady(uint64_t from, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout, [&] { return error_ || pending_.contains(from); });
    if (error_) std::rethrow_exception(error_);
    std::vector<PlayerResult> taken;
    for (auto at = pending_.begin(); at != pending_.end() && at->first == from + taken.size();) {
      taken.push_back(std::move(at->second));
      at = pending_.erase(at);
    }
    return taken;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<uint64_t, PlayerResult> pending_;
  std::exception_ptr error_;
};

}  // namespace

void RunPlayers(const PlayersRun& run, const PlayerSink& sink, const PlayersTick& tick) {
  Results results;
  std::atomic<uint64_t> next{0};
  std::atomic<uint64_t> spins{0};
  std::atomic<bool> stop{false};

  if (run.players == 0) return;
  const uint64_t count = std::clamp<uint64_t>(run.threads, 1, run.players);
  // Each thread advances a few players side by side, one spin each in turn,
  // so that one player's chain of dependent float operations overlaps
  // another's in the pipeline. A player still plays only its own seed. The
  // overlap gains a few percent, but a thread holding several players at
  // once leaves cores idle at the end of a run with few players per thread,
  // so it is used only where every thread has many players to play.
  const uint64_t lanes_per_thread = std::clamp<uint64_t>(run.players / (count * kPlayersPerLane), 1,
                                                         std::max<uint64_t>(run.interleave, 1));
  const auto work = [&] {
    try {
      std::vector<Lane> lanes(lanes_per_thread);
      const auto refill = [&](Lane& lane) {
        lane = {};
        for (uint64_t i = next++; i < run.players && !stop; i = next++) {
          auto player = std::make_unique<Player>(run.premises, run.first_seed + i, Player::Keep{});
          if (run.days == 0) {
            results.Put(i, player->Result());
            continue;
          }
          lane.player = std::move(player);
          lane.index = i;
          lane.days_left = run.days;
          if (run.day_balances) lane.balances.reserve(run.days);
          return true;
        }
        return false;
      };
      std::size_t active = 0;
      for (Lane& lane : lanes) active += refill(lane) ? 1 : 0;
      while (active > 0 && !stop) {
        for (Lane& lane : lanes) {
          if (!lane.player || !lane.player->Spin()) continue;
          spins.fetch_add(static_cast<uint64_t>(lane.player->day()[1]), std::memory_order_relaxed);
          if (run.day_balances) lane.balances.push_back(lane.player->yugi().rshushi);
          if (--lane.days_left > 0) continue;
          PlayerResult result = lane.player->Result();
          result.day_balances = std::move(lane.balances);
          results.Put(lane.index, std::move(result));
          if (!refill(lane)) --active;
        }
      }
    } catch (...) {
      stop = true;
      results.Fail(std::current_exception());
    }
  };

  std::vector<std::jthread> workers;
  workers.reserve(count);
  try {
    for (uint64_t t = 0; t < count; ++t) workers.emplace_back(work);
    for (uint64_t done = 0; done < run.players;) {
      for (const PlayerResult& r : results.TakeReady(done, kTickInterval)) sink(done++, r);
      tick(done, spins.load(std::memory_order_relaxed));
    }
  } catch (...) {
    stop = true;
    throw;  // the workers see `stop` and are joined on the way out
  }
}

}  // namespace pokomaru::cli
