/*
 * Hands out indices to a pool of threads from one atomic counter, with the calling thread working
 * as one of them. Each worker claims the next index until the counter passes count or a job has
 * failed. The first exception is kept under a mutex and rethrown after every thread has joined.
 */
#include "analysis/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace pokomaru::analysis {

void RunIndexed(uint64_t count, unsigned threads, const std::function<void(uint64_t)>& job) {
  if (count == 0) return;
  std::atomic<uint64_t> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr error;
  std::mutex error_mutex;
  const auto work = [&] {
    for (;;) {
      if (failed.load(std::memory_order_relaxed)) return;
      const uint64_t i = next.fetch_add(1, std::memory_order_relaxed);
      if (i >= count) return;
      try {
        job(i);
      } catch (...) {
        const std::lock_guard lock(error_mutex);
        if (!error) error = std::current_exception();
        // Exceptions after the first are dropped, and indices already claimed still run.
        failed = true;
      }
    }
  };
  // Example: threads = 8 and count = 3 give 2 extra threads besides the caller; threads = 0 is
  // treated as 1.
  const auto extra = static_cast<unsigned>(std::min<uint64_t>(std::max(threads, 1u), count)) - 1;
  std::vector<std::thread> pool;
  pool.reserve(extra);
  for (unsigned t = 0; t < extra; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  if (error) std::rethrow_exception(error);
}

}  // namespace pokomaru::analysis
