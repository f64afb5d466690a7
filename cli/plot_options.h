#pragma once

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

// The premises a sweep varies, left out of its title.
struct Swept {
  bool kaiten = false;
  bool kankin = false;
};

// A chart's title: the machine type, its key premises and what was run.
std::string PlotTitle(int16_t genkinki, const Zentei& zentei, std::string_view run,
                      Swept swept = {});

}  // namespace pokomaru::cli
