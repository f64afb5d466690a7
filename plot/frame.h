#pragma once

#include <string>
#include <vector>

#include "plot/axes.h"
#include "plot/canvas.h"
#include "plot/charts.h"

namespace pokomaru::plot {

// The axes of a chart of this size over these data ranges; the y range always
// holds zero, so the zero line is always drawn.
Axes FrameAxes(Range x, Range y, Size size);

// What every chart has: the title, the grid, the ticks and the axis labels,
// drawn before the data; the zero line and the frame, drawn after it.
void DrawGrid(Canvas& canvas, const Axes& axes, const std::string& title,
              const std::string& x_label, const std::string& y_label);
void DrawFrame(Canvas& canvas, const Axes& axes);

enum class Swatch { kBox, kLine, kDashed, kWhisker };
struct LegendEntry {
  std::string text;
  Swatch swatch;
  Colour colour;
};
void DrawLegend(Canvas& canvas, const Axes& axes, const std::vector<LegendEntry>& entries);

// The plot area as the clip, so that nothing spills over the frame.
void ClipToArea(Canvas& canvas, const Axes& axes);

// The range of values, widened a little so that nothing touches the frame.
Range Padded(double lo, double hi);

}  // namespace pokomaru::plot
