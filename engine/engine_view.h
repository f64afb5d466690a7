#pragma once

#include <string>

#include "engine/rireki.h"

namespace pokomaru {

// The graph boxes the engine draws on: today's (with the per-day line) and
// the replayed day's. Coordinates are logical units; the view scales them.
enum class GraphBox { kToday = 1, kReplay = 2 };
enum class Pen { kBlue, kRed };

// Everything the engine makes visible besides its state. Calls are cheap and
// synchronous; a view reads the Simulation it belongs to and never changes it.
class EngineView {
 public:
  EngineView() = default;
  virtual ~EngineView() = default;

  // False for a view that shows nothing while spins are played, as in a
  // headless run: the engine then skips the calls that would show a spin,
  // computes today's money and clock only when they are read, and draws by
  // cut-off words. DayClosing and RecordStored still come.
  bool shows_spins() const { return shows_spins_; }
  // False for a view that takes no history record, as a headless run that
  // lists neither jackpots nor history: the engine then builds no record,
  // nor settles a jackpot's money and clock for one.
  bool reads_records() const { return reads_records_; }

  // hyouji(0..10) and the clock jikan(0..2).
  virtual void RefreshToday() {}
  // rhyouji(0..11).
  virtual void RefreshCumulative() {}
  // The 時給 line, blue while rshushi >= 0, red below.
  virtual void ColourJikyu() {}
  // zentei(0..8); the texts come from PremisePanelTexts().
  virtual void RefreshPremisePanel() {}
  // The box-regulation panel; `caption` is empty when it stays as it was.
  virtual void ShowHakokisei(bool /*visible*/, const std::string& /*caption*/) {}
  virtual void ShowTimeService(bool /*visible*/) {}
  virtual void ShowTags(bool /*fuda0*/, bool /*fuda1*/) {}
  // Box pictures 1..count shown, the rest hidden.
  virtual void ShowBoxes(int /*count*/) {}

  // Today's history list rireki.
  virtual void AddTodayLine(const std::string& /*line*/) {}
  virtual void ClearTodayList() {}

  // ListReach from ReachListLines(); `selected` -1 for none.
  virtual void RefreshReachList(int /*selected*/) {}

  virtual void ClearGraph(GraphBox /*box*/) {}
  virtual void DrawLine(GraphBox /*box*/, Pen /*pen*/, double /*x0*/, double /*y0*/, double /*x1*/,
                        double /*y1*/) {}

  // The day list ComboRireki is to be refilled from ListRirekiDays().
  virtual void RefreshDayList() {}

  // The second strips ImageEgara(3..5) hidden (Start).
  virtual void HideSecondStrips() {}
  // A 時短 ran out: second strips hidden, the reels on the normal strip.
  virtual void NormalStripOnReels() {}

  // A day is about to end; the state still holds the finished day.
  virtual void DayClosing() {}
  // A history record was stored (a jackpot or a day's END line).
  virtual void RecordStored(const RirekiRec& /*rec*/) {}

 protected:
  explicit EngineView(bool shows_spins) : shows_spins_(shows_spins) {}
  void set_reads_records(bool reads) { reads_records_ = reads; }

 private:
  bool shows_spins_ = true;
  bool reads_records_ = true;
};

// For headless runs: shows nothing.
class NullView final : public EngineView {
 public:
  NullView() : EngineView(false) {}
};

}  // namespace pokomaru
