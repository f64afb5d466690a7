#pragma once

#include "engine/engine_view.h"
#include "ui/main_controls.h"

namespace pokomaru {

class Simulation;
class DigitalDisplay;

// What the engine makes visible, written into the main window's controls.
// It reads the state of the simulation it is attached to.
class WindowView final : public EngineView {
 public:
  explicit WindowView(const MainControls& controls) : c_(controls) {}
  void Attach(const Simulation& simulation, DigitalDisplay& display) {
    sim_ = &simulation;
    display_ = &display;
  }

  void RefreshToday() override;
  void RefreshCumulative() override;
  void ColourJikyu() override;
  void RefreshPremisePanel() override;
  void ShowHakokisei(bool visible, const std::string& caption) override;
  void ShowTimeService(bool visible) override;
  void ShowTags(bool fuda0, bool fuda1) override;
  void ShowBoxes(int count) override;
  void AddTodayLine(const std::string& line) override;
  void ClearTodayList() override;
  void RefreshReachList(int selected) override;
  void ClearGraph(GraphBox box) override;
  void DrawLine(GraphBox box, Pen pen, double x0, double y0, double x1, double y1) override;
  void RefreshDayList() override;
  void HideSecondStrips() override;
  void NormalStripOnReels() override;

 private:
  const MainControls& c_;
  const Simulation* sim_ = nullptr;
  DigitalDisplay* display_ = nullptr;
  // The reach line the last refresh selected, -1 for none.
  int reach_selected_ = -1;
};

}  // namespace pokomaru
