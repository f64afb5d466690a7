#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "batch/runner.h"

namespace pokomaru::batch {

// What the threads have played so far, for the progress line.
struct Tally {
  std::atomic<uint64_t> done{0};
  std::atomic<uint64_t> spins{0};
  void Add(uint64_t units, uint64_t played) {
    done.fetch_add(units, std::memory_order_relaxed);
    spins.fetch_add(played, std::memory_order_relaxed);
  }
};

namespace thread_runner_detail {

inline constexpr auto kTickInterval = std::chrono::milliseconds(250);

// Results finished out of order wait here until every earlier item is done;
// only those are held, so memory does not grow with the items.
template <typename Result>
class InOrder {
 public:
  void Put(uint64_t item, Result result) {
    {
      std::lock_guard lock(mutex_);
      pending_.emplace(item, std::move(result));
    }
    changed_.notify_one();
  }

  void Fail(std::exception_ptr error) {
    {
      std::lock_guard lock(mutex_);
      if (!error_) error_ = std::move(error);
    }
    changed_.notify_one();
  }

  // The results from `from` on that are ready in a row; waits up to
  // `timeout` for the first of them.
  std::vector<Result> TakeReady(uint64_t from, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout, [&] { return error_ || pending_.contains(from); });
    if (error_) std::rethrow_exception(error_);
    std::vector<Result> taken;
    for (auto at = pending_.begin(); at != pending_.end() && at->first == from + taken.size();) {
      taken.push_back(std::move(at->second));
      at = pending_.erase(at);
    }
    return taken;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<uint64_t, Result> pending_;
  std::exception_ptr error_;
};

// One thread's part: it takes the next items as they come and steps the
// jobs it holds in turn, until no item is left or the run is stopping.
template <typename Start, typename Job, typename Result>
void PlayItems(Range items, uint64_t lanes, const Start& start, std::atomic<uint64_t>& next,
               const std::atomic<bool>& stopping, Tally& tally, InOrder<Result>& results) {
  struct Lane {
    std::optional<Job> job;
    uint64_t item = 0;
  };
  std::vector<Lane> held(std::max<uint64_t>(lanes, 1));
  const auto refill = [&](Lane& lane) {
    lane.job.reset();
    const uint64_t i = next++;
    if (i >= items.end || stopping.load(std::memory_order_relaxed)) return false;
    lane.job.emplace(start(i));
    lane.item = i;
    return true;
  };
  std::size_t active = 0;
  for (Lane& lane : held) active += refill(lane) ? 1 : 0;
  while (active > 0 && !stopping.load(std::memory_order_relaxed)) {
    for (Lane& lane : held) {
      if (!lane.job || !lane.job->Step(tally)) continue;
      results.Put(lane.item, lane.job->Finish());
      if (!refill(lane)) --active;
    }
  }
}

}  // namespace thread_runner_detail

// Plays the items of `items` on up to `threads` threads and hands each
// item's result to sink(item, result) on the calling thread, in item order.
//
// start(item) makes an item's job; job.Step(tally) plays a part of it (a
// spin, a day), counting in `tally` what the progress line shows, and
// returns true once the item is complete; job.Finish() then gives its
// result. A thread advances up to `lanes` jobs side by side, a step each in
// turn, so that one job's chain of dependent float operations overlaps
// another's in the pipeline. What an item plays depends on the item alone,
// so the results do not depend on the threads.
//
// An exception on any thread, or from the sink or the tick, stops every
// thread and comes out here; a stop returns early.
template <typename Start, typename Sink>
void RunOnThreads(Range items, uint64_t threads, uint64_t lanes, const Start& start,
                  const Sink& sink, const Control& control) {
  using Job = decltype(start(uint64_t{}));
  using Result = decltype(std::declval<Job&>().Finish());
  if (items.size() == 0 || control.Stopped()) return;

  thread_runner_detail::InOrder<Result> results;
  Tally tally;
  std::atomic<uint64_t> next{items.begin};
  std::atomic<bool> stopping{false};
  const auto work = [&] {
    try {
      thread_runner_detail::PlayItems<Start, Job, Result>(items, lanes, start, next, stopping,
                                                          tally, results);
    } catch (...) {
      stopping = true;
      results.Fail(std::current_exception());
    }
  };

  const uint64_t count = std::clamp<uint64_t>(threads, 1, items.size());
  std::vector<std::jthread> workers;
  workers.reserve(count);
  try {
    for (uint64_t t = 0; t < count; ++t) workers.emplace_back(work);
    for (uint64_t at = items.begin; at < items.end && !control.Stopped();) {
      for (Result& r : results.TakeReady(at, thread_runner_detail::kTickInterval)) {
        sink(at++, std::move(r));
      }
      if (control.tick) {
        control.tick(tally.done.load(std::memory_order_relaxed),
                     tally.spins.load(std::memory_order_relaxed));
      }
    }
  } catch (...) {
    stopping = true;
    throw;  // the workers see `stopping` and are joined on the way out
  }
  stopping = true;
}

}  // namespace pokomaru::batch
