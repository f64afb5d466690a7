#pragma once

#include <string>
#include <vector>

#include "plot/axes.h"
#include "plot/canvas.h"
#include "plot/charts.h"

namespace pokomaru::plot {

// How much larger than at 800 × 500 text and lines are drawn at this size.
double Scale(Size size);

// The plot area of a chart of this size whose legend takes `legend_rows` rows
// between the title and the area.
Rect PlotArea(Size size, int legend_rows = 1);

// The axes over these data ranges within `area`; the y range always holds
// zero, so the zero line is always drawn.
Axes AreaAxes(Range x, Range y, Rect area, double scale);
Axes FrameAxes(Range x, Range y, Size size, int legend_rows = 1);

// What every chart has: the title; for each panel the grid, the ticks and the
// axis labels, drawn before the data (the x figures and label only where an x
// label is given, under the lowest panel); the zero line and the frame, drawn
// after it.
void DrawTitle(Canvas& canvas, const std::string& title);
void DrawPanel(Canvas& canvas, const Axes& axes, const std::string& x_label,
               const std::string& y_label);
void DrawGrid(Canvas& canvas, const Axes& axes, const std::string& title,
              const std::string& x_label, const std::string& y_label);
void DrawFrame(Canvas& canvas, const Axes& axes);

enum class Swatch { kBox, kLine, kDashed, kDotted, kWhisker };
struct LegendEntry {
  std::string text;
  Swatch swatch;
  Colour colour;
};
// The rows the legend takes: as many entries on a row as the plot area's
// width holds, so that none is cut at the picture's edges.
int LegendRows(const std::vector<LegendEntry>& entries, Size size);
// The rows above the plot area, each centred on it.
void DrawLegend(Canvas& canvas, const Axes& axes, const std::vector<LegendEntry>& entries);

// The plot area as the clip, so that nothing spills over the frame.
void ClipToArea(Canvas& canvas, const Axes& axes);

// The range of values, widened a little so that nothing touches the frame.
Range Padded(double lo, double hi);

}  // namespace pokomaru::plot
