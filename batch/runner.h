#pragma once

#include <cstdint>
#include <functional>

namespace pokomaru::batch {

// What every runner is given, whether it plays on this machine's threads or
// over processes: the work as numbered items, of which it plays a range, and
// one way each to report progress and to stop.

// Items [begin, end) of a run's work.
struct Range {
  uint64_t begin = 0;
  uint64_t end = 0;
  uint64_t size() const { return end - begin; }
};

struct Control {
  // Called on the calling thread a few times a second: the units finished so
  // far (players, or days) and the spins played. Whatever it throws ends the
  // run and comes out of the runner.
  std::function<void(uint64_t done, uint64_t spins)> tick;
  // Asked on the calling thread at every tick; once true no more work
  // begins, and the runner returns early with its results incomplete.
  std::function<bool()> stop;

  bool Stopped() const { return stop && stop(); }
};

}  // namespace pokomaru::batch
