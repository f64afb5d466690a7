/*
 * Draws a progress line on standard error at a limited rate. start_ and next_ are set at
 * construction: Update does nothing until a second has passed, then redraws at most once per
 * kInterval, returning to the line's start and padding over a longer previous text. Finish blanks
 * the width last drawn; the destructor calls it, so the line is wiped even when the run ends
 * early.
 */
#include "cli/progress.h"

#include <cstdio>

#include "engine/numbers.h"

namespace pokomaru::cli {
namespace {

constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kInterval = std::chrono::milliseconds(250);

}  // namespace

Progress::Progress(std::ostream& err, bool enabled, std::string unit, uint64_t total)
    : err_(err),
      enabled_(enabled),
      unit_(std::move(unit)),
      total_(total),
      start_(Clock::now()),
      next_(start_ + kQuietStart) {}

Progress::~Progress() {
  Finish();
}

void Progress::Update(uint64_t done, uint64_t spins) {
  if (!enabled_) return;
  const Clock::time_point now = Clock::now();
  if (now < next_) return;
  next_ = now + kInterval;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  char rate[32];
  // Millions of spins a second: 5,000,000 spins after 2 s gives "2.5"; seconds is at least one
  // here, because of the quiet start.
  std::snprintf(rate, sizeof rate, "%.1f", static_cast<double>(spins) / seconds / 1e6);
  const std::string line = "pokosim: " + unit_ + " " + FormatFigure(static_cast<double>(done)) +
                           "/" + FormatFigure(static_cast<double>(total_)) + ", " + rate +
                           " M spins/s";
  // Blanks cover whatever a longer previous line left on screen.
  const std::size_t pad = shown_ > line.size() ? shown_ - line.size() : 0;
  err_ << '\r' << line << std::string(pad, ' ') << std::flush;
  shown_ = line.size();
}

void Progress::Finish() {
  if (shown_ == 0) return;
  err_ << '\r' << std::string(shown_, ' ') << '\r' << std::flush;
  shown_ = 0;
}

}  // namespace pokomaru::cli
