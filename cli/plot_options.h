#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/zentei.h"
#include "plot/charts.h"

namespace pokomaru::cli {

// One chart's pixels at most: 64 MB drawn, a few seconds to compress. At
// 10000 x 10000 a chart took 400 MB and half a minute.
inline constexpr long kMaxPlotPixels = 16'000'000;

// "WxH" in pixels, each 100 to 10000, together at most kMaxPlotPixels.
plot::Size ParsePlotSize(std::string_view text);

// A chart's title: the machine type, the key premises as they were played and
// what was run (days, players, the seed). A premise that differs between the
// points played is stated as its range, lowest to highest; the give-up sum
// only then.
std::string PlotTitle(MachineType genkinki, std::span<const Zentei> played, std::string_view run);
std::string PlotTitle(MachineType genkinki, const Zentei& zentei, std::string_view run);

}  // namespace pokomaru::cli
