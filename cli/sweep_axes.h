#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pokomaru::cli {

// More points than any sweep is worth playing, all axes together; a typo
// like 20:36:0.0001 should be an error, not a night's run.
inline constexpr uint64_t kMaxSweepPoints = 10000;

// One swept premise: its option and how many values it takes.
struct SweepAxis {
  std::string_view option;
  std::size_t values = 0;
};

// "sweep: --kaiten (101 values) x --kankin (100 values) make more than 10000
// points" when the grid of all `axes` is larger than kMaxSweepPoints; empty
// otherwise. Axes with no values are not swept.
std::string GridTooLarge(std::span<const SweepAxis> axes);

// "A:B:STEP": A, A + STEP, ... up to B, B included when a step lands on it
// (within a millionth of a step, so 0.1 steps do not lose their last point).
// Throws std::invalid_argument with a message that names what is wrong.
std::vector<double> ParseSteps(std::string_view text);

// "2.5,3,3.57": the values in the order given.
std::vector<double> ParseList(std::string_view text);

// An axis as either of the two: steps where the text has a ':', else a list.
std::vector<double> ParseAxis(std::string_view text);

// A share from 0 to 1, both included.
double ParseShare(std::string_view text);

// A sweep value as the premise text the check reads: 20, 20.5, 3.57.
std::string PremiseText(double value);

}  // namespace pokomaru::cli
