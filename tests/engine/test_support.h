/*
 * Helpers shared by the engine tests. ScriptedRandom hands out a queue of values, RecordingView
 * keeps what the engine showed, and ScriptedSim bundles both with a Simulation. SettleSpin and
 * SettleJackpotOn settle one spin from a draw set by hand, skipping DrawTick. In ScriptedSim,
 * random and view are declared before sim, so they are constructed before sim is built from them.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/engine_view.h"
#include "engine/random.h"
#include "engine/simulation.h"

namespace pokomaru::test {

// A machine type's default premises with some of them changed.
inline Zentei With(MachineType genkinki, void (*change)(Zentei&)) {
  Zentei z = DefaultZentei(genkinki);
  change(z);
  return z;
}

// Hands out exactly the values a test scripts, in order.
class ScriptedRandom final : public Random {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<double> values) : values_(values) {}
  void Push(std::initializer_list<double> values) {
    values_.insert(values_.end(), values.begin(), values.end());
  }
  // When the queue is empty the test is marked failed and 0 is returned, so the engine finishes
  // the draw instead of stopping.
  double Next() override {
    if (values_.empty()) {
      ADD_FAILURE() << "the draw took more values than scripted";
      return 0;
    }
    const double r = values_.front();
    values_.pop_front();
    return r;
  }
  // Reseeding draws nothing; it is only counted, so tests can check how many times it happened.
  void Reseed() override { ++reseeds; }
  // Lets a test confirm that a draw used every scripted value.
  std::size_t left() const { return values_.size(); }
  int reseeds = 0;

 private:
  std::deque<double> values_;
};

// Remembers what the engine showed.
class RecordingView final : public EngineView {
 public:
  struct Line {
    GraphBox box;
    Pen pen;
    double x0, y0, x1, y1;
  };

  void RefreshToday() override { ++today_refreshes; }
  void RefreshCumulative() override { ++cumulative_refreshes; }
  void ColourJikyu() override { calls.push_back("ColourJikyu"); }
  void RefreshPremisePanel() override { calls.push_back("RefreshPremisePanel"); }
  void ShowHakokisei(bool visible, const std::string& caption) override {
    hakokisei_visible = visible;
    hakokisei_caption = caption;
  }
  void ShowTimeService(bool visible) override { time_service = visible; }
  void ShowTags(bool f0, bool f1) override {
    fuda0 = f0;
    fuda1 = f1;
  }
  void ShowBoxes(int count) override { boxes = count; }
  void AddTodayLine(const std::string& line) override { today_list.push_back(line); }
  void ClearTodayList() override { today_list.clear(); }
  void RefreshReachList(int selected) override {
    ++reach_refreshes;
    reach_selected = selected;
  }
  void ClearGraph(GraphBox box) override {
    // kToday is recorded as "ClearGraph(1)" and any other box as "ClearGraph(2)".
    calls.push_back(box == GraphBox::kToday ? "ClearGraph(1)" : "ClearGraph(2)");
  }
  void DrawLine(GraphBox box, Pen pen, double x0, double y0, double x1, double y1) override {
    lines.push_back({box, pen, x0, y0, x1, y1});
  }
  void RefreshDayList() override { calls.push_back("RefreshDayList"); }
  void HideSecondStrips() override { calls.push_back("HideSecondStrips"); }
  void NormalStripOnReels() override { calls.push_back("NormalStripOnReels"); }
  void DayClosing() override { calls.push_back("DayClosing"); }
  void RecordStored(const RirekiRec& rec) override { records.push_back(rec); }

  bool Called(const std::string& name) const {
    // True if the call appears anywhere in calls, whatever its order or count.
    return std::ranges::find(calls, name) != calls.end();
  }

  std::vector<std::string> calls;
  std::vector<std::string> today_list;
  std::vector<Line> lines;
  std::vector<RirekiRec> records;
  int today_refreshes = 0;
  int cumulative_refreshes = 0;
  int reach_refreshes = 0;
  // The starting values -2 and -1 tell "never called" apart from a call with -1 or 0, which the
  // Start and Reset tests expect.
  int reach_selected = -2;
  int boxes = -1;
  bool fuda0 = false;
  bool fuda1 = false;
  bool time_service = false;
  bool hakokisei_visible = false;
  std::string hakokisei_caption;
};

// A simulation on a scripted generator and a recording view.
struct ScriptedSim {
  ScriptedRandom random;
  RecordingView view;
  Simulation sim{random, view};
};

// Settles one spin whose draw is given directly.
inline void SettleSpin(Simulation& sim, int16_t atari, int16_t reach, int16_t egara = 0) {
  sim.yugi.atari = atari;
  sim.yugi.reach = reach;
  sim.yugi.egara = egara;
  // Setting the phase directly lets SettleTick run without a DrawTick before it.
  sim.yugi.phase = Phase::kSettle;
  sim.SettleTick();
}

// Settles a jackpot on `egara` with the reach its mode gives it.
inline void SettleJackpotOn(Simulation& sim, int16_t egara) {
  // Reach 9 is used while kakuhen is 1, and reach 1 otherwise.
  SettleSpin(sim, 1, sim.yugi.kakuhen == 1 ? 9 : 1, egara);
}

// A uniform value that lands in slot `k` of Int(R * n).
inline double Slot(double k, double n) {
  // Aims at the middle of slot k. For k = 3 and n = 10 this gives 0.35, and 0.35 * 10 = 3.5
  // truncates to 3.
  return (k + 0.5) / n;
}

}  // namespace pokomaru::test
