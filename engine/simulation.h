#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/draw_cutoffs.h"
#include "engine/engine_view.h"
#include "engine/random.h"
#include "engine/rireki.h"
#include "engine/yugi.h"
#include "engine/zentei.h"

namespace pokomaru {

// A spin's seconds besides a plain miss's, which follow from the premises:
// with a reach of kind 1, with any other reach, and in 確変 or 時短.
inline constexpr float kShortReachSeconds = 12;
inline constexpr float kLongReachSeconds = 20;
inline constexpr float kFreeSpinSeconds = 4;

// What DrawGraph does: plot today's next point, or redraw the box for a new
// day (the days' balances of the page so far).
enum class GraphCommand : uint8_t { kPoint, kNewDay };

// The record AddRireki stores: a jackpot's, or the day's END.
enum class RirekiEntry : uint8_t { kJackpot, kEnd };

// What UpdateReachList does: clear the statistics, count a reach of the
// spin's kind, or only redraw the list.
enum class ReachListCommand : uint8_t { kClear, kCount, kRefresh };

// One player at one machine, day after day. The fields are plain data shared
// with the window and the display; the operations are the stages of a spin
// and the commands that act on the whole run.
class Simulation {
 public:
  Simulation(Random& random, EngineView& view);

  // The premises. Whatever follows from them alone is kept beside them, so
  // they change only through SetZentei or an editor, which refresh it.
  const Zentei& zentei() const { return zentei_; }
  void SetZentei(const Zentei& z);
  // Changes fields of the premises in place; what follows from them is
  // refreshed when the editor goes.
  class ZenteiEditor {
   public:
    explicit ZenteiEditor(Simulation& sim) : sim_(sim) {}
    ZenteiEditor(const ZenteiEditor&) = delete;
    ZenteiEditor& operator=(const ZenteiEditor&) = delete;
    ~ZenteiEditor() { sim_.derived_.valid = false; }
    Zentei* operator->() { return &sim_.zentei_; }
    Zentei& operator*() { return sim_.zentei_; }

   private:
    Simulation& sim_;
  };
  ZenteiEditor EditZentei() { return ZenteiEditor(*this); }

  MachineType genkinki = kCrVersion;
  int16_t zenteihenkou = 0;
  Yugi yugi;
  RirekiTable rireki;
  // A headless run that lists no history keeps no table: the records still
  // reach the view's RecordStored.
  bool keep_rireki = true;

  // Today's spins by what paid for them: a jackpot and a spin in 確変 or 時短
  // are free; a miss is taken out of the balls held while there are any, and
  // out of the purse otherwise. The day end's view reads them before they
  // return to zero.
  struct PaidSpins {
    uint32_t yen = 0;
    uint32_t balls = 0;
  };
  const PaidSpins& paid_spins_today() const { return paid_spins_; }

  Random& random() { return random_; }
  EngineView& view() { return view_; }

  // The machine-type menu: while the premise dialog was never opened, the
  // type also brings its own probability and limiter.
  void SelectMachineType(MachineType type);

  // The state side of Start: the day, the pen, the parlour panels, an empty
  // history table and cleared reach statistics.
  void Start();

  // The Timer1 stage: draws the spin when phase is 0.
  void DrawTick() {
    if (yugi.phase == Phase::kDrawDue) Draw();
  }
  // The Timer3 stage: settles the spin when phase is 2.
  void SettleTick() {
    if (yugi.phase == Phase::kSettle) Settle();
  }

  // The stages themselves, without the phase gate. A headless view on a
  // SeededRandom draws by cut-off words, any other by the formulas; both give
  // the same spins from the same generator words.
  void Draw() {
    if (cutoff_draw_) {
      DrawByCutoffs();
    } else {
      DrawByFormulas();
    }
  }
  void DrawByFormulas();
  void DrawByCutoffs();
  // A headless draw whose outcome the event-driven play has already drawn:
  // a jackpot or a miss, the rest of the spin by cut-off words as usual.
  void DrawJackpotByCutoffs();
  void DrawMissByCutoffs();
  void Settle();
  void SettleJackpot();
  void ApplyEigyo();
  void EndJitan();
  void ShowBoxes();
  void EndDay();

  // `kind` 1..9 is the reach counted by kCount; the others take none.
  void UpdateReachList(ReachListCommand command, int16_t kind = 0);
  void DrawGraph(GraphCommand command);
  void AddRireki(RirekiEntry entry);

  std::vector<std::string> ListRirekiDays() const;
  // The lines of day d; draws its balance line on the replay box when the
  // table holds it.
  std::vector<std::string> ReplayDay(double d);
  void DrawReplayPoint(float byou, float shushi);

  // The state side of Reset.
  void Reset();

  // Today's money and clock from their inputs. A headless view leaves them to
  // be computed when read; a reader of a headless run's state calls this.
  void SettleToday();

  // While the lucky time service is in force.
  bool LuckyTime() const;
  // Boxes a player would fill with the balls held.
  int BoxCount() const;

 private:
  // Books many quiet spins at once between the spins the engine settles.
  friend class EventPlay;

  // The history line's columns: all five for a jackpot, hour to spins for
  // the day's END line. Both take the spins since the previous jackpot.
  void BuildRirekiLine();
  void BuildEndColumns();
  // Today's clock, counters, balls and money, the run in force and the
  // parlour's hold: what both the day end and Reset return to zero.
  void ClearDay();

  template <class Draws>
  void DrawWith(Draws& draws);

  // What follows from the premises alone: the draw's cut-off words and the
  // settlement's quotients, exactly the float values the formulas give. Made
  // on first use after the premises changed.
  struct PremiseDerived {
    bool valid = false;
    PremiseCutoffs cutoffs;
    float seconds = 0;  // a spin without reach in normal mode
    float yen = 0;      // its cost without balls
    float balls = 0;    // its cost in balls
    float day_seconds = 0;
    float graph_scale = 0;        // graph x units per second of the day
    bool costs_overflow = false;  // a spin's seconds beyond the float range
  };
  const PremiseDerived& Derived() {
    if (!derived_.valid) RebuildDerived();
    return derived_;
  }
  void RebuildDerived();

  // The settlement's two paths on the booking they share.
  void BookSpin(const PremiseDerived& q);
  void SettleShown();
  void SettleHeadless();

  // Today's money and the clock, as each spin's settlement leaves them.
  void SettleMoney();
  void SettleClock();
  // The overflow error for a balance or clock beyond the float range.
  void CheckFinite() const;

  // Whether today's balance has fallen below the give-up amount, without
  // computing it: while no balls are held the balance falls only with the
  // yen put in, and while balls are held only with the balls, so each case
  // is one compare against a limit found by bisection with the balance's own
  // formula as the judge. The limit is found again when its inputs change.
  struct GiveUpLimit {
    // What it was found for: kNone before the first, and the bit patterns of
    // the yen received and of the input that stays put (mochidamasu by yen,
    // toushigaku by balls), so that one compare tells whether they changed.
    enum Mode : uint8_t { kNone, kByYen, kByBalls };
    Mode mode = kNone;
    uint64_t key = 0;
    bool by_yen() const { return mode == kByYen; }
    float limit = 0;     // by yen: gives up from here on; by balls: below this
    bool small = false;  // the inputs were far inside the float range
    // While the input that moves (toushigaku by yen, mochidamasu by balls)
    // stays in [quiet_from, quiet_to), the day goes on and the balance stays
    // far inside the float range: a spin needs no other test.
    float quiet_from = 0;
    float quiet_to = 0;
  };
  // The give-up limit's inputs that stay put while it holds, as one word.
  static uint64_t GiveUpKey(const Yugi& y, bool by_yen) {
    return uint64_t{std::bit_cast<uint32_t>(y.kankingaku)} << 32 |
           std::bit_cast<uint32_t>(by_yen ? y.mochidamasu : y.toushigaku);
  }
  // The limit for today's money as it stands, found again only when its
  // inputs changed: by yen while no balls are held, by balls while some are.
  const GiveUpLimit& CurrentGiveUpLimit() {
    const bool by_yen = !(yugi.mochidamasu > 0);
    const auto mode = by_yen ? GiveUpLimit::kByYen : GiveUpLimit::kByBalls;
    if (give_up_.mode != mode || give_up_.key != GiveUpKey(yugi, by_yen)) FindGiveUpLimit(by_yen);
    return give_up_;
  }
  void FindGiveUpLimit(bool by_yen);

  int16_t GraphSlotToday();
  // Whether anything takes the history records: the table or the view.
  bool RecordsRead() const { return keep_rireki || view_.reads_records(); }

  Zentei zentei_;
  Random& random_;
  EngineView& view_;
  SeededRandom* words_ = nullptr;
  bool reseeds_ = true;
  bool cutoff_draw_ = false;
  PremiseDerived derived_;
  GiveUpLimit give_up_;
  PaidSpins paid_spins_;
  float graph_slot_day_ = 0;
  int16_t graph_slot_ = 0;
};

// The per-day graph slot 1..30 of day `nichime`, or 0 for a multiple of 30.
int16_t GraphSlot(float nichime);

}  // namespace pokomaru
