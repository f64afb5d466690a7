// The balance graph in logical units: x 0..5200 across the day or across a
// 30-day page, y 0..3000 with a zero balance at 1500.
#include <cmath>

#include "engine/errors.h"
#include "engine/numbers.h"
#include "engine/simulation.h"

namespace pokomaru {

namespace {

constexpr double kDayStep = 5200.0 / 30;

float ClipY(float y) {
  if (y > 3000) return 3000;
  if (y < 50) return 50;
  return y;
}

}  // namespace

int16_t Simulation::GraphSlotToday() {
  // The day changes once a day; its slot is worked out again only then.
  if (yugi.nichime != graph_slot_day_ || graph_slot_ == 0) {
    graph_slot_ = GraphSlot(yugi.nichime);
    if (graph_slot_ == 0) graph_slot_ = 30;
    graph_slot_day_ = yugi.nichime;
  }
  return graph_slot_;
}

void Simulation::DrawGraph(GraphCommand command) {
  Yugi& y = yugi;
  y.graphhi = GraphSlotToday();

  if (command == GraphCommand::kPoint) {
    const float graphx = Derived().graph_scale * y.keikabyou;
    const float graphy = ClipY(1500 - 0.015 * y.shushi);
    // A tiny playjikan stretches the day beyond the float range; raised
    // before the pen moves, so no point is left infinite behind the error.
    if (!std::isfinite(graphx) || !std::isfinite(graphy)) throw OverflowError();
    y.graphx = graphx;
    y.graphy = graphy;
    if (view_.shows_spins()) {
      view_.DrawLine(GraphBox::kToday, Pen::kBlue, y.graphx0, y.graphy0, y.graphx, y.graphy);
    }
    y.graphx0 = y.graphx;
    y.graphy0 = y.graphy;
  } else if (!view_.shows_spins()) {
    y.graphx0 = 0;
    y.graphy0 = 1500;
  } else {
    view_.ClearGraph(GraphBox::kToday);
    const auto& h = y.hibetsushushi;
    for (int i = 0; i < y.graphhi - 1; ++i) {
      const auto a = static_cast<std::size_t>(i);
      view_.DrawLine(GraphBox::kToday, Pen::kRed, kDayStep * i, 1500 - 0.015 * h[a],
                     kDayStep * (i + 1), 1500 - 0.015 * h[a + 1]);
    }
    y.graphx0 = 0;
    y.graphy0 = 1500;
  }
}

void Simulation::DrawReplayPoint(float byou, float shushi) {
  Yugi& y = yugi;
  y.rgraphx = Derived().graph_scale * byou;
  y.rgraphy = ClipY(1500 - 0.015 * shushi);
  view_.DrawLine(GraphBox::kReplay, Pen::kBlue, y.rgraphx0, y.rgraphy0, y.rgraphx, y.rgraphy);
  y.rgraphx0 = y.rgraphx;
  y.rgraphy0 = y.rgraphy;
}

}  // namespace pokomaru
