#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

namespace pokomaru::cli {

// The progress line on a terminal: shown once a run has taken a second,
// rewritten in place a few times a second, wiped at the end. Disabled, it
// writes nothing.
class Progress {
 public:
  using Clock = std::chrono::steady_clock;

  Progress(std::ostream& err, bool enabled, std::string unit, uint64_t total);
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // `done` units finished and `spins` played so far. Cheap between updates.
  void Update(uint64_t done, uint64_t spins);
  void Finish();

 private:
  std::ostream& err_;
  bool enabled_;
  std::string unit_;
  uint64_t total_;
  Clock::time_point start_;
  Clock::time_point next_;
  std::size_t shown_ = 0;  // width of the line on screen
};

}  // namespace pokomaru::cli
