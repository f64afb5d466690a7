#pragma once

#include <string>
#include <string_view>

#include "engine/zentei.h"
#include "plot/charts.h"

namespace pokomaru::cli {

// "WxH" in pixels, each 100 to 10000.
plot::Size ParsePlotSize(std::string_view text);

// The premises a sweep varies, left out of its title.
struct Swept {
  bool kaiten = false;
  bool kankin = false;
};

// A chart's title: the machine type, its key premises and what was run.
std::string PlotTitle(MachineType genkinki, const Zentei& zentei, std::string_view run,
                      Swept swept = {});

}  // namespace pokomaru::cli
