// Long seeded runs, checked after every day: the results to the previous day
// are exactly the sums of the finished days, the history table keeps whole
// days through its wraps, and no figure becomes infinite or NaN. Premises at
// the edges of what the check accepts play as long as the defaults do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "engine/engine_view.h"
#include "engine/errors.h"
#include "engine/random.h"
#include "engine/simulation.h"
#include "engine/zentei.h"
#include "test_support.h"

namespace pokomaru {
namespace {

// A named premise set played on one machine type for `days` days. CaseName turns the name into the
// test name.
struct SoakCase {
  std::string name;
  MachineType genkinki;
  Zentei zentei;
  int days;
};

// What one finished day comes to, as the engine holds it when the day ends.
struct DayFigures {
  float spins, normal, kakuhen, jackpots, first_hits, hamari, renchan;
  float exchanged, spent, balance, seconds;
};

// Sums in whole numbers, which no number of days makes inexact.
struct Totals {
  // The spins through spent fields are whole-number sums. The three doubles hold running maxima,
  // not sums.
  int64_t spins = 0, normal = 0, kakuhen = 0, jackpots = 0, first_hits = 0;
  int64_t exchanged = 0, spent = 0;
  double max_hamari = 0, max_renchan = 0, best_day = 0;
};

// A fractional or non-finite figure is only a non-fatal failure, so the soak goes on; a finite
// 2.5, for example, records a failure and returns 2.
int64_t Whole(float v) {
  EXPECT_TRUE(std::isfinite(v) && v == std::floor(v)) << v << " is not a whole number";
  return static_cast<int64_t>(v);
}

// Captures the day's figures as DayClosing fires and counts the records stored since the test last
// cleared records_today.
class SoakView final : public EngineView {
 public:
  // The view holds a reference to the test's pointer, because the Simulation needs the view in its
  // constructor and only exists afterwards; the test sets the pointer once the simulation is
  // built.
  explicit SoakView(const Simulation*& sim) : sim_(sim) {}

  void DayClosing() override {
    const Yugi& y = sim_->yugi;
    // The order follows DayFigures: sokaitensu becomes spins, kankinmikomi becomes exchanged,
    // shushi becomes balance, keikabyou becomes seconds, and so on.
    day = {y.sokaitensu, y.kaitensu,     y.kakuhenkaitensu, y.atarisu, y.hatsuatarisu, y.maxhamari,
           y.maxrenchan, y.kankinmikomi, y.shishutsugaku,   y.shushi,  y.keikabyou};
    // The test loop consumes and clears this flag, so each day's figures are checked once.
    closed = true;
  }
  void RecordStored(const RirekiRec& rec) override {
    ++records_today;
    last_record = rec.gyou();
  }

  DayFigures day{};
  bool closed = false;
  int records_today = 0;
  std::string last_record;

 private:
  const Simulation*& sim_;
};

bool IsEndLine(const std::string& gyou) {
  return gyou.starts_with("END");
}

// A non-finite value makes an ASSERT return from this helper at once; callers wrap the call in
// ASSERT_NO_FATAL_FAILURE to stop the test. The day is taken as a double so that nichime can be
// passed as it is.
void ExpectFinite(const Yugi& y, double day) {
  const float floats[] = {y.renchansu,       y.keikabyou,  y.sokaitensu,    y.kaitensu,
                          y.kakuhenkaitensu, y.atarisu,    y.hatsuatarisu,  y.hamarisu,
                          y.maxhamari,       y.maxrenchan, y.mochidamasu,   y.kankingaku,
                          y.kankinmikomi,    y.toushigaku, y.shishutsugaku, y.shushi,
                          y.graphx,          y.graphy,     y.graphx0,       y.graphy0};
  for (float v : floats) ASSERT_TRUE(std::isfinite(v)) << "day " << day;
  const double doubles[] = {y.nobejikan,   y.rsokaitensu,    y.rkaitensu,  y.rkakuhenkaitensu,
                            y.ratarisu,    y.rhatsuatarisu,  y.rmaxhamari, y.rmaxrenchan,
                            y.rkankingaku, y.rshishutsugaku, y.rshushi,    y.maxshushi};
  for (double v : doubles) ASSERT_TRUE(std::isfinite(v)) << "day " << day;
  for (float v : y.hibetsushushi) ASSERT_TRUE(std::isfinite(v)) << "day " << day;
  for (const auto& row : y.reachstat) {
    for (double v : row) ASSERT_TRUE(std::isfinite(v)) << "day " << day;
  }
}

// After a wrap every day is one run of slots ending in its END line. Each
// holds all its records (its jackpots and the END line) but two: the day in
// progress at the wrap starts afresh in slot 1 without its earlier records,
// and the oldest day loses its first slots to the newest records.
void ExpectWholeDays(const RirekiTable& t, const std::vector<int>& records_by_day) {
  // Slots are numbered from 1. next is the slot after rirekipos, wrapping to 1 when rirekipos is
  // the last slot; it holds the oldest day.
  const int next = static_cast<int>(t.rirekipos) % kRirekiSlots + 1;
  const float cut[] = {t.slot(1).hi, t.slot(next).hi};
  std::vector<float> seen;
  // The walk moves one run of equal hi at a time: j grows while the following slot has the same
  // day. A run with hi 0 is empty and is skipped.
  for (int i = 1; i <= kRirekiSlots;) {
    const float day = t.slot(i).hi;
    int j = i;
    while (j < kRirekiSlots && t.slot(j + 1).hi == day) ++j;
    if (day != 0) {
      // Meeting the same day a second time means its slots are not contiguous.
      ASSERT_EQ(std::count(seen.begin(), seen.end(), day), 0) << "day " << day << " split";
      seen.push_back(day);
      ASSERT_TRUE(IsEndLine(t.slot(j).gyou())) << "day " << day << " ends in slot " << j;
      const int held = j - i + 1;
      // The day is read from the float hi and used as an index, so records_by_day must cover every
      // day number played.
      const int written = records_by_day[static_cast<std::size_t>(day)];
      // The two cut days may hold fewer slots than they wrote; every other day must hold exactly
      // what it wrote.
      if (day == cut[0] || day == cut[1]) {
        ASSERT_LE(held, written) << "day " << day;
      } else {
        ASSERT_EQ(held, written) << "day " << day;
      }
    }
    i = j + 1;
  }
}

class Soak : public testing::TestWithParam<SoakCase> {};

TEST_P(Soak, TotalsAreTheSumsOfTheDaysAndTheHistoryKeepsWholeDays) {
  const SoakCase& c = GetParam();
  const Simulation* watched = nullptr;
  SoakView view(watched);
  SeededRandom random(20261217);
  Simulation sim(random, view);
  watched = &sim;
  sim.SelectMachineType(c.genkinki);
  // Marks the premises as edited before the case's own premises are applied.
  sim.zenteihenkou = 1;
  sim.SetZentei(c.zentei);
  sim.yugi.digimode = DisplayMode::kHideAll;
  sim.Start();

  const Yugi& y = sim.yugi;
  Totals sum;
  // Indexed by day number from 1 to days, so the vector is sized beyond days.
  std::vector<int> records_by_day(static_cast<std::size_t>(c.days) + 2, 0);
  float last_pos = sim.rireki.rirekipos;
  double hours = 0;
  // day advances only when a tick closes a day. Ticks that close nothing go straight on.
  for (int day = 1; day <= c.days;) {
    sim.DrawTick();
    sim.SettleTick();
    if (!view.closed) continue;
    view.closed = false;
    const DayFigures& d = view.day;
    // When DayClosing fires, nichime already counts the next day.
    ASSERT_EQ(y.nichime, static_cast<float>(day + 1));

    sum.spins += Whole(d.spins);
    sum.normal += Whole(d.normal);
    sum.kakuhen += Whole(d.kakuhen);
    sum.jackpots += Whole(d.jackpots);
    sum.first_hits += Whole(d.first_hits);
    sum.exchanged += Whole(d.exchanged);
    sum.spent += Whole(d.spent);
    sum.max_hamari = std::max<double>(sum.max_hamari, d.hamari);
    sum.max_renchan = std::max<double>(sum.max_renchan, d.renchan);
    sum.best_day = std::max<double>(sum.best_day, d.balance);
    // The day's own figures must agree exactly, with no tolerance.
    ASSERT_EQ(d.balance, d.exchanged - d.spent) << "day " << day;
    ASSERT_EQ(d.spins, d.normal + d.kakuhen) << "day " << day;

    // The running results are checked after every day against sums that cannot lose precision, so
    // a single dropped or doubled spin fails the test on the day it happens.
    ASSERT_EQ(y.rsokaitensu, static_cast<double>(sum.spins)) << "day " << day;
    ASSERT_EQ(y.rkaitensu, static_cast<double>(sum.normal)) << "day " << day;
    ASSERT_EQ(y.rkakuhenkaitensu, static_cast<double>(sum.kakuhen)) << "day " << day;
    ASSERT_EQ(y.ratarisu, static_cast<double>(sum.jackpots)) << "day " << day;
    ASSERT_EQ(y.rhatsuatarisu, static_cast<double>(sum.first_hits)) << "day " << day;
    ASSERT_EQ(y.rkankingaku, static_cast<double>(sum.exchanged)) << "day " << day;
    ASSERT_EQ(y.rshishutsugaku, static_cast<double>(sum.spent)) << "day " << day;
    ASSERT_EQ(y.rshushi, static_cast<double>(sum.exchanged - sum.spent)) << "day " << day;
    ASSERT_EQ(y.rmaxhamari, sum.max_hamari) << "day " << day;
    ASSERT_EQ(y.rmaxrenchan, sum.max_renchan) << "day " << day;
    ASSERT_EQ(y.maxshushi, sum.best_day) << "day " << day;
    // The day adds its play time rounded to a tenth of an hour.
    const double tenths = (y.nobejikan - hours) * 10;
    ASSERT_NEAR(tenths, std::round(tenths), 1e-6 * std::max(1.0, y.nobejikan)) << "day " << day;
    ASSERT_LE(std::abs(tenths / 10 - static_cast<double>(d.seconds) / 3600), 0.05 + 1e-6) << day;
    hours = y.nobejikan;
    ASSERT_NO_FATAL_FAILURE(ExpectFinite(y, day));

    // The day's records: its jackpots and one END line, the END line last.
    ASSERT_EQ(view.records_today, Whole(d.jackpots) + 1) << "day " << day;
    ASSERT_TRUE(IsEndLine(view.last_record)) << "day " << day;
    records_by_day[static_cast<std::size_t>(day)] = view.records_today;
    view.records_today = 0;
    const RirekiTable& t = sim.rireki;
    // After each day the slot at rirekipos holds that day's END line.
    ASSERT_TRUE(IsEndLine(t.slot(static_cast<int>(t.rirekipos)).gyou())) << "day " << day;
    // Without a wrap rirekipos would grow by exactly the day's records: 98 plus 5 gives 103. A
    // smaller value means writing went past the last slot and started again from slot 1.
    if (t.rirekipos <
        last_pos + static_cast<float>(records_by_day[static_cast<std::size_t>(day)])) {
      ASSERT_EQ(t.rirekiwrap, 1);
      ASSERT_NO_FATAL_FAILURE(ExpectWholeDays(t, records_by_day)) << "wrap on day " << day;
    }
    last_pos = t.rirekipos;
    ++day;
  }
  // The table is checked once more at the end, including for cases that never wrapped.
  ASSERT_NO_FATAL_FAILURE(ExpectWholeDays(sim.rireki, records_by_day));
  std::cout << c.name << ": " << c.days << " days, " << sum.spins << " spins, " << sum.jackpots
            << " jackpots\n";
}

using test::With;

std::vector<SoakCase> EdgeCases() {
  std::vector<SoakCase> cases = {
      {"probability_1", kCrVersion, With(kCrVersion, [](Zentei& z) { z.kakuritu = 1; }), 300},
      {"probability_1000", kCrVersion, With(kCrVersion, [](Zentei& z) { z.kakuritu = 1000; }),
       2000},
      {"kaiten_1000", kCrVersion, With(kCrVersion, [](Zentei& z) { z.kaiten = 1000; }), 2000},
      {"kaiten_0_01", kCrVersion, With(kCrVersion, [](Zentei& z) { z.kaiten = 0.01f; }), 2000},
      {"kaiten_0_01_no_giveup", kCashMachine,
       With(kCashMachine,
            [](Zentei& z) {
              z.kaiten = 0.01f;
              z.giveup = kUnlimitedGiveup;
            }),
       300},
      {"limiter_1", kCrVersion, With(kCrVersion, [](Zentei& z) { z.limiter = 1; }), 2000},
      {"limiter_2_5", kCrVersion, With(kCrVersion, [](Zentei& z) { z.limiter = 2.5f; }), 2000},
      {"giveup_unlimited", kCrVersion,
       With(kCrVersion, [](Zentei& z) { z.giveup = kUnlimitedGiveup; }), 2000},
      {"every_jackpot_kakuhen_unlimited", kCrVersion,
       With(kCrVersion,
            [](Zentei& z) {
              z.kakuritu = 1;
              z.kakuhenritu = 1;
              z.limiter = kUnlimitedLimiter;
            }),
       300},
      {"upper_edges", kCashMachine,
       With(kCashMachine,
            [](Zentei& z) {
              z.dedama = 10000;
              z.kakuhenritu = 1000;
              z.playjikan = 14;
              z.kankin = 4;
            }),
       1000},
      {"tiny_values", kCrVersion,
       With(kCrVersion,
            [](Zentei& z) {
              // 1e-45f rounds to the smallest subnormal float, so these premises are above zero
              // yet as small as a float allows.
              z.dedama = 1e-45f;
              z.kakuhenritu = 1e-45f;
              z.playjikan = 1e-3f;
              z.kankin = 1e-45f;
              z.giveup = 1e-45f;
            }),
       20000},
  };
  // Every business form on both types, with the lucky time and the box
  // regulation going round their codes.
  for (const MachineType type : kMachineTypes) {
    // Timeservice cycles 2, 3, 4, 1 as eigyo goes from 1 to 8. Hakokisei is shifted by the type's
    // index; for example, eigyo 5 with TypeIndex 1 gives 1 + 6 % 6 = 1.
    for (int16_t eigyo = 1; eigyo <= 8; ++eigyo) {
      Zentei z = DefaultZentei(type);
      z.eigyo = eigyo;
      z.timeservice = static_cast<int16_t>(1 + eigyo % 4);
      z.hakokisei = static_cast<int16_t>(1 + (eigyo + static_cast<int>(TypeIndex(type))) % 6);
      // Names read like the type's rules name followed by "_eigyo_3".
      cases.push_back(
          {std::string(RulesOf(type).name) + "_eigyo_" + std::to_string(eigyo), type, z, 500});
    }
  }
  return cases;
}

// Premises the check accepts whose play would go beyond the float range: the
// settlement raises the overflow error, and no figure was infinite before it.
TEST(SoakOverflow, TinyPremisesEndInTheOverflowErrorWithEveryFigureFinite) {
  struct Case {
    const char* name;
    // A plain function pointer is enough here, because the lambdas below capture nothing and
    // convert to it.
    void (*change)(Zentei&);
  };
  for (const Case& c : {Case{"kaiten", [](Zentei& z) { z.kaiten = 1e-36f; }},
                        Case{"playjikan", [](Zentei& z) { z.playjikan = 1e-40f; }},
                        Case{"playjikan_giveup_unlimited", [](Zentei& z) {
                               z.playjikan = 1e-38f;
                               z.giveup = kUnlimitedGiveup;
                             }}}) {
    SCOPED_TRACE(c.name);
    NullView view;
    SeededRandom random(7);
    Simulation sim(random, view);
    sim.zenteihenkou = 1;
    c.change(*sim.EditZentei());
    sim.yugi.digimode = DisplayMode::kHideAll;
    sim.Start();
    int error = 0;
    // The run stops at the first RuntimeError or once nichime passes 1000. In the second case
    // error stays 0 and the final check fails.
    while (error == 0 && sim.yugi.nichime <= 1000) {
      try {
        sim.DrawTick();
        sim.SettleTick();
      } catch (const RuntimeError& e) {
        error = e.number();
      }
      // The figures are checked after the throwing tick as well, so the overflow must be raised
      // before any figure turns infinite.
      ASSERT_NO_FATAL_FAILURE(ExpectFinite(sim.yugi, sim.yugi.nichime));
    }
    EXPECT_EQ(error, kOverflowError);
  }
}

std::string CaseName(const testing::TestParamInfo<SoakCase>& info) {
  return info.param.name;
}

// A single case: the kCrVersion defaults over 100,000 days, which wrap the history table many
// times.
INSTANTIATE_TEST_SUITE_P(HundredThousandDays, Soak,
                         testing::Values(SoakCase{"cr_defaults", kCrVersion,
                                                  DefaultZentei(kCrVersion), 100000}),
                         CaseName);
// EdgeCases runs when the suite is instantiated, which builds the eleven edge cases and the eight
// forms for each type.
INSTANTIATE_TEST_SUITE_P(EdgePremises, Soak, testing::ValuesIn(EdgeCases()), CaseName);

}  // namespace
}  // namespace pokomaru
