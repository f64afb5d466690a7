#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/border_theory.h"
#include "batch/day_sums.h"
#include "batch/statistics.h"
#include "engine/zentei.h"

namespace pokomaru::analysis {

// One figure of the border report: its closed form and its simulated estimate
// with the 95 % interval, each missing where the figure has none.
struct BorderFigure {
  std::string_view figure;
  std::optional<double> closed_form;
  std::optional<batch::Interval> simulated;
};

// The closed form's figures beside the same under the full rules, then what
// only the simulation tells; border_mixed only when a cash share is given.
std::vector<BorderFigure> BorderFigures(const Zentei& zentei, const BorderTheory& theory,
                                        const batch::DayEstimates& simulated,
                                        std::optional<double> cash_share = std::nullopt);

}  // namespace pokomaru::analysis
