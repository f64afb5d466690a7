#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pokomaru::cli {

// "A:B:STEP": A, A + STEP, ... up to B, B included when a step lands on it
// (within a millionth of a step, so 0.1 steps do not lose their last point).
// Throws std::invalid_argument with a message that names what is wrong.
std::vector<double> ParseSteps(std::string_view text);

// "2.5,3,3.57": the values in the order given.
std::vector<double> ParseList(std::string_view text);

// A share from 0 to 1, both included.
double ParseShare(std::string_view text);

// A sweep value as the premise text the check reads: 20, 20.5, 3.57.
std::string PremiseText(double value);

}  // namespace pokomaru::cli
