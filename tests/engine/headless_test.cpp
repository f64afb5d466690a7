// A headless run draws by cut-off words and leaves today's money and clock
// until they are read. Both must give exactly what the formulas give.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/draw_cutoffs.h"
#include "engine/draw_formulas.h"
#include "engine/engine_view.h"
#include "engine/random.h"
#include "engine/simulation.h"
#include "test_support.h"

namespace pokomaru {
namespace {

// Premise sets at the edges of what the premise check accepts, and a few
// between: odds of 1 and 1000, 確変 rates of 1, 1000, 2.17 and its neighbour,
// every limiter form, both machine types, tight and loose give-ups.
struct Premise {
  // Printed with every failure message so the failing premise can be told apart.
  const char* name;
  MachineType genkinki;
  Zentei z;
};

using test::With;

// Built once, on the first call, and shared by every test. Each With entry edits a few fields of a
// Zentei for its machine type.
const std::vector<Premise>& Premises() {
  static const std::vector<Premise> premises = {
      {"cr defaults", kCrVersion, DefaultZentei(kCrVersion)},
      {"cash defaults", kCashMachine, DefaultZentei(kCashMachine)},
      {"kakuritu 1", kCrVersion, With(kCrVersion, [](Zentei& z) { z.kakuritu = 1; })},
      {"kakuritu 1 cash", kCashMachine, With(kCashMachine, [](Zentei& z) { z.kakuritu = 1; })},
      {"kakuritu 1000", kCrVersion, With(kCrVersion, [](Zentei& z) { z.kakuritu = 1000; })},
      {"kakuritu 0.5", kCrVersion, With(kCrVersion, [](Zentei& z) { z.kakuritu = 0.5f; })},
      {"kakuritu 3.3", kCrVersion, With(kCrVersion, [](Zentei& z) { z.kakuritu = 3.3f; })},
      {"kakuhenritu 1", kCrVersion, With(kCrVersion, [](Zentei& z) { z.kakuhenritu = 1; })},
      {"kakuhenritu 1000", kCrVersion, With(kCrVersion, [](Zentei& z) { z.kakuhenritu = 1000; })},
      {"kakuhenritu 2.18", kCashMachine,
       With(kCashMachine, [](Zentei& z) { z.kakuhenritu = 2.18f; })},
      {"kakuhenritu 0.5", kCrVersion, With(kCrVersion, [](Zentei& z) { z.kakuhenritu = 0.5f; })},
      {"limiter 1", kCrVersion, With(kCrVersion, [](Zentei& z) { z.limiter = 1; })},
      {"limiter 2.5", kCrVersion,
       With(kCrVersion,
            [](Zentei& z) {
              z.limiter = 2.5f;
              z.kakuritu = 20;
            })},
      {"limiter 0.5", kCashMachine, With(kCashMachine, [](Zentei& z) { z.limiter = 0.5f; })},
      {"limiter 999, rate 1", kCrVersion,
       With(kCrVersion,
            [](Zentei& z) {
              z.limiter = 999;
              z.kakuhenritu = 1;
              z.kakuritu = 50;
            })},
      {"give-up 1, kaiten 1000", kCrVersion,
       With(kCrVersion,
            [](Zentei& z) {
              z.giveup = 1;
              z.kaiten = 1000;
              z.kankin = 4;
            })},
      {"unlimited play, kaiten 1", kCrVersion,
       With(kCrVersion,
            [](Zentei& z) {
              z.eigyo = 2;
              z.kaiten = 1;
              z.kankin = 0.01f;
              z.giveup = 12345;
              z.dedama = 10000;
              z.hakokisei = 1;
            })},
      {"form 8, 14 hours", kCashMachine,
       With(kCashMachine,
            [](Zentei& z) {
              z.eigyo = 8;
              z.playjikan = 14;
              z.kaiten = 7.3f;
              z.giveup = 200000;
              z.timeservice = 4;
              z.hakokisei = 6;
            })},
  };
  return premises;
}

// Remembers the state as each day closes and every record stored; whether it
// shows spins is chosen.
class Recorder final : public EngineView {
 public:
  // shows is passed to EngineView. Setting reads_records to false turns off the record reader,
  // which ClosesTheSameDaysWhenNoRecordIsRead relies on.
  explicit Recorder(bool shows, bool reads_records = true) : EngineView(shows) {
    set_reads_records(reads_records);
  }
  // Copies the whole Yugi and the day's paid spins through sim, so sim must be set before any day
  // closes.
  void DayClosing() override {
    days.push_back(sim->yugi);
    const Simulation::PaidSpins& p = sim->paid_spins_today();
    paid.push_back({p.yen, p.balls});
  }
  // Keeps each record's line together with its hi, byou and shushi figures.
  void RecordStored(const RirekiRec& rec) override {
    records.push_back(rec.line);
    record_money.push_back({rec.hi, rec.byou, rec.shushi});
  }

  const Simulation* sim = nullptr;
  std::vector<Yugi> days;
  std::vector<std::array<uint32_t, 2>> paid;  // yen, balls
  std::vector<RirekiLine> records;
  std::vector<std::array<float, 3>> record_money;
};

// random and view are declared before sim, so they are constructed before the Simulation that
// receives them. The constructor sets the machine type, the premise and kHideAll, so no spin is
// animated, and only then calls Start.
struct Player {
  Player(const Premise& p, uint64_t seed, bool shows, bool reads_records = true)
      : random(seed), view(shows, reads_records) {
    view.sim = &sim;
    sim.SelectMachineType(p.genkinki);
    sim.zenteihenkou = 1;
    sim.SetZentei(p.z);
    sim.yugi.digimode = DisplayMode::kHideAll;
    sim.Start();
  }
  SeededRandom random;
  Recorder view;
  Simulation sim{random, view};
};

// check asserts that a cutoff is the lowest word at which the formula reaches target. The word
// below the cutoff stays under target, and the cutoff word itself reaches it unless the cutoff is
// kWordRange, which lies past every word. Entry j of a slot table is the first word where
// draw::Slot gives j + 1.
TEST(CutoffDraw, EveryCutoffIsWhereItsFormulaChangesItsAnswer) {
  const FixedCutoffs& f = Fixed();
  const auto check = [](uint64_t cut, auto formula, double target, const std::string& what) {
    ASSERT_GT(cut, 0u) << what;
    EXPECT_LT(formula(WordValue(cut - 1)), target) << what;
    if (cut < kWordRange) {
      EXPECT_GE(formula(WordValue(cut)), target) << what;
    }
  };
  const auto slot = [](int n) { return [n](double r) { return draw::Slot(r, n); }; };
  for (std::size_t j = 0; j < f.slot7.size(); ++j) check(f.slot7[j], slot(7), j + 1.0, "slot7");
  for (std::size_t j = 0; j < f.slot6.size(); ++j) check(f.slot6[j], slot(6), j + 1.0, "slot6");
  for (std::size_t j = 0; j < f.slot13.size(); ++j) {
    check(f.slot13[j], slot(13), j + 1.0, "slot13");
  }
  for (std::size_t k = 0; k < f.jackpot_reach.size(); ++k) {
    check(f.jackpot_reach[k], slot(345), draw::kJackpotReachBounds[k] + 1.0, "jackpot reach");
  }
  for (std::size_t k = 0; k < f.miss_reach.size(); ++k) {
    check(f.miss_reach[k], slot(8931), draw::kMissReachBounds[k] + 1.0, "miss reach");
  }
  check(f.slides, slot(100), 1, "slides");
  check(f.slow_stop, slot(5), 1, "slow stop");
  check(f.reach_after_slow, slot(195), 2, "reach after a slow stop");
  check(f.reach_after_slide, slot(3), 1, "reach after a slide");

  // For each premise, the low and high jackpot cutoffs are the words where the formula first
  // reaches 1 and then 2, checked for both normal and 確変 play.
  for (const Premise& p : Premises()) {
    const PremiseCutoffs c = CutoffsFor(p.z);
    const float k = p.z.kakuritu;
    const auto normal = [k](double r) { return draw::NormalAtari(r, k); };
    const auto kakuhen = [k](double r) { return draw::KakuhenAtari(r, k); };
    const float rate = p.z.kakuhenritu;
    // A jackpot from word 0 on has no word below its first.
    if (c.normal_lo > 0) check(c.normal_lo, normal, 1, p.name);
    check(c.normal_hi, normal, 2, p.name);
    if (c.kakuhen_lo > 0) check(c.kakuhen_lo, kakuhen, 1, p.name);
    check(c.kakuhen_hi, kakuhen, 2, p.name);
    check(
        c.non_kakuhen_rate, [rate](double r) { return draw::KakuhenRate(r, rate); }, 1000, p.name);
  }
}

// Two players with the same premise and seed, one drawing by cutoffs and one by formulas, must
// agree on atari, egara, reach, suberi and keizoku on each of 40000 spins, for three seeds.
TEST(CutoffDraw, DrawsEverySpinAsTheFormulasDo) {
  constexpr int kSpins = 40000;
  for (const Premise& p : Premises()) {
    for (uint64_t seed : {1u, 2u, 77u}) {
      Player cut(p, seed, false);
      Player formula(p, seed, false);
      for (int i = 0; i < kSpins; ++i) {
        cut.sim.DrawByCutoffs();
        formula.sim.DrawByFormulas();
        const Yugi& a = cut.sim.yugi;
        const Yugi& b = formula.sim.yugi;
        ASSERT_TRUE((a.atari == 1) == (b.atari == 1) && a.egara == b.egara && a.reach == b.reach &&
                    a.suberi == b.suberi && a.keizoku == b.keizoku)
            << p.name << ", seed " << seed << ", spin " << i;
        // Both players settle, so the next draw starts from the same state in each.
        cut.sim.Settle();
        formula.sim.Settle();
      }
      // Both took the same number of words.
      EXPECT_EQ(cut.random.NextWord(), formula.random.NextWord()) << p.name;
      EXPECT_EQ(cut.view.records, formula.view.records) << p.name;
      EXPECT_GT(cut.view.days.size(), 0u) << p.name;
    }
  }
}

// A player that shows spins and one that does not, both on seed 5, must close the same days with
// the same state, records and paid spins. The headless player matches today's balance and clock
// only after SettleToday.
TEST(HeadlessSettlement, ClosesEveryDayAndStoresEveryRecordAsTheWindowWould) {
  constexpr int kSpins = 60000;
  for (const Premise& p : Premises()) {
    Player headless(p, 5, false);
    Player shown(p, 5, true);
    // What paid for each spin, told from the state the draw leaves.
    std::vector<std::array<uint32_t, 2>> paid;
    // Paid spins are tallied from the shown player's state after each draw. A spin that is neither
    // a jackpot nor under 確変 counts as yen while no balls are held, and as balls otherwise.
    std::array<uint32_t, 2> today = {0, 0};
    for (int i = 0; i < kSpins; ++i) {
      headless.sim.DrawByFormulas();
      shown.sim.DrawByFormulas();
      const Yugi& y = shown.sim.yugi;
      if (y.atari != 1 && y.kakuhen != 1) ++today[y.mochidamasu <= 0 ? 0 : 1];
      // The number of closed days is read before Settle, so the spin that closes a day is counted
      // in that day's tally.
      const std::size_t closed = shown.view.days.size();
      headless.sim.Settle();
      shown.sim.Settle();
      if (shown.view.days.size() > closed) {
        paid.push_back(today);
        today = {0, 0};
      }
    }
    EXPECT_EQ(shown.view.paid, paid) << p.name;
    EXPECT_EQ(headless.view.paid, paid) << p.name;
    ASSERT_EQ(headless.view.days.size(), shown.view.days.size()) << p.name;
    for (std::size_t d = 0; d < shown.view.days.size(); ++d) {
      ASSERT_TRUE(headless.view.days[d] == shown.view.days[d]) << p.name << ", day " << d + 1;
    }
    EXPECT_EQ(headless.view.records, shown.view.records) << p.name;
    EXPECT_EQ(headless.view.record_money, shown.view.record_money) << p.name;
    // Brings the headless run's held-back money and clock up to date before they are compared.
    headless.sim.SettleToday();
    EXPECT_EQ(headless.sim.yugi.shushi, shown.sim.yugi.shushi) << p.name;
    EXPECT_EQ(headless.sim.yugi.keikafun, shown.sim.yugi.keikafun) << p.name;
  }
}

TEST(HeadlessSettlement, ClosesTheSameDaysWhenNoRecordIsRead) {
  // Without a reader of records no jackpot line is built and no money or
  // clock settled for one; every figure of the days stays the same.
  constexpr int kSpins = 60000;
  // keep_rireki is off in both players, so only the view's record reader differs. After 60000 draw
  // and settle ticks, every listed figure of each closed day must match.
  for (const Premise& p : Premises()) {
    Player reading(p, 9, false);
    Player blind(p, 9, false, false);
    reading.sim.keep_rireki = false;
    blind.sim.keep_rireki = false;
    for (int i = 0; i < kSpins; ++i) {
      reading.sim.DrawTick();
      reading.sim.SettleTick();
      blind.sim.DrawTick();
      blind.sim.SettleTick();
    }
    EXPECT_TRUE(blind.view.records.empty()) << p.name;
    EXPECT_FALSE(reading.view.records.empty()) << p.name;
    EXPECT_EQ(blind.view.paid, reading.view.paid) << p.name;
    ASSERT_EQ(blind.view.days.size(), reading.view.days.size()) << p.name;
    for (std::size_t d = 0; d < blind.view.days.size(); ++d) {
      const Yugi& a = blind.view.days[d];
      const Yugi& b = reading.view.days[d];
      const auto figures = [](const Yugi& y) {
        return std::vector<double>{y.nichime,   y.sokaitensu,   y.kaitensu,      y.kakuhenkaitensu,
                                   y.atarisu,   y.hatsuatarisu, y.maxhamari,     y.maxrenchan,
                                   y.keikabyou, y.kankinmikomi, y.shishutsugaku, y.shushi,
                                   y.rshushi,   y.nobejikan,    y.maxshushi,     y.renchansu};
      };
      ASSERT_EQ(figures(a), figures(b)) << p.name << ", day " << d + 1;
    }
    // Equal next words show that the two runs drew the same number of words.
    EXPECT_EQ(blind.random.NextWord(), reading.random.NextWord()) << p.name;
  }
}

// With keep_rireki off, the run goes until day 4 begins. No history table is allocated and no day
// can be listed, yet the records still reach the view.
TEST(HeadlessSettlement, KeepsNoHistoryTableWhenAskedToKeepNone) {
  Player run(Premises()[0], 3, false);
  run.sim.keep_rireki = false;
  while (run.sim.yugi.nichime <= 3) {
    run.sim.DrawTick();
    run.sim.SettleTick();
  }
  EXPECT_FALSE(run.sim.rireki.allocated());
  EXPECT_GT(run.view.records.size(), 3u);  // the records still reach the view
  EXPECT_TRUE(run.sim.ListRirekiDays().empty());
}

}  // namespace
}  // namespace pokomaru
