#include "cli/multi_player.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace pokomaru::cli {
namespace {

constexpr auto kTickInterval = std::chrono::milliseconds(250);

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

  const auto work = [&] {
    try {
      for (uint64_t i = next++; i < run.players && !stop; i = next++) {
        Player player(run.premises, run.first_seed + i, {});
        std::vector<double> balances;
        if (run.day_balances) balances.reserve(run.days);
        for (uint64_t d = 0; d < run.days && !stop; ++d) {
          const DayRecord& day = player.PlayDay();
          spins.fetch_add(static_cast<uint64_t>(day[1]), std::memory_order_relaxed);
          if (run.day_balances) balances.push_back(player.yugi().rshushi);
        }
        PlayerResult result = player.Result();
        result.day_balances = std::move(balances);
        results.Put(i, std::move(result));
      }
    } catch (...) {
      stop = true;
      results.Fail(std::current_exception());
    }
  };

  const uint64_t count = std::clamp<uint64_t>(run.threads, 1, run.players);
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
