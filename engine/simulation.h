#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine_view.h"
#include "engine/random.h"
#include "engine/rireki.h"
#include "engine/yugi.h"
#include "engine/zentei.h"

namespace pokomaru {

// One player at one machine, day after day. The fields are plain data shared
// with the window and the display; the operations are the stages of a spin
// and the commands that act on the whole run.
class Simulation {
 public:
  Simulation(Random& random, EngineView& view) : random_(random), view_(view) {}

  Zentei zentei;
  int16_t genkinki = kCrVersion;
  int16_t zenteihenkou = 0;
  Yugi yugi;
  RirekiTable rireki;

  Random& random() { return random_; }
  EngineView& view() { return view_; }

  // The machine-type menu: while the premise dialog was never opened, the
  // type also brings its own probability and limiter.
  void SelectMachineType(int16_t type);

  // The state side of Start: the day, the pen, the parlour panels, an empty
  // history table and cleared reach statistics.
  void Start();

  // The Timer1 stage: draws the spin when phase is 0.
  void DrawTick();
  // The Timer3 stage: settles the spin when phase is 2.
  void SettleTick();

  // The stages themselves, without the phase gate.
  void Draw();
  void Settle();
  int16_t ChooseReach();
  void SettleJackpot();
  void ApplyEigyo();
  void EndJitan();
  void ShowBoxes();
  void EndDay();

  // 0 clears, 1..9 counts a reach of that kind, 10 only refreshes.
  void UpdateReachList(int k);
  // 0 plots today's next point, 1 redraws the box for a new day.
  void DrawGraph(int arg);
  // 0 a jackpot's record, 1 the day's END record.
  void AddRireki(int arg);

  std::vector<std::string> ListRirekiDays() const;
  // The lines of day d; draws its balance line on the replay box when the
  // table holds it.
  std::vector<std::string> ReplayDay(double d);
  void DrawReplayPoint(float byou, float shushi);

  // The state side of Reset.
  void Reset();

  // While the lucky time service is in force.
  bool LuckyTime() const;
  // Boxes a player would fill with the balls held.
  int BoxCount() const;

 private:
  // The history line's columns: all five for a jackpot, hour to spins for
  // the day's END line. Both take the spins since the previous jackpot.
  void BuildRirekiLine();
  void BuildEndColumns();
  std::string RirekiLine() const;
  std::string EndLine() const;
  // Today's clock, counters, balls and money, the run in force and the
  // parlour's hold: what both the day end and Reset return to zero.
  void ClearDay();

  // What a spin without reach takes in normal mode: seconds, and yen or
  // balls. Exactly the float values the formulas give, kept per kaiten.
  struct Costs {
    float kaiten = -1;
    float seconds = 0;
    float yen = 0;
    float balls = 0;
  };
  const Costs& SpinCosts();

  Random& random_;
  EngineView& view_;
  Costs costs_;
};

// The per-day graph slot 1..30 of day `nichime`, or 0 for a multiple of 30.
int16_t GraphSlot(float nichime);

}  // namespace pokomaru
