// The event method against the spin method: for a table of premise sets, the
// days of each method must come from the same distribution. Seeded, so it is
// repeatable. POKOMARU_EVENT_DAYS sets the days per method and set (default
// 20,000); bench/event_distributions.sh runs the full 100,000.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "batch/player.h"
#include "engine/event_play.h"

namespace pokomaru::batch {
namespace {

// A premise set holds its machine type and a change applied to the defaults. The change is a
// capture-free lambda, so it fits a plain function pointer.
struct PremiseSet {
  const char* name;
  MachineType genkinki;
  void (*change)(Zentei&);
};

// Each set moves one premise away from the defaults, or two in the last set.
const PremiseSet kSets[] = {
    {"CR defaults", kCrVersion, [](Zentei&) {}},
    {"cash defaults", kCashMachine, [](Zentei&) {}},
    {"limiter 1", kCrVersion, [](Zentei& z) { z.limiter = 1; }},
    {"limiter 2.5", kCrVersion, [](Zentei& z) { z.limiter = 2.5f; }},
    {"limiter 無制限", kCrVersion, [](Zentei& z) { z.limiter = kUnlimitedLimiter; }},
    {"cash limiter 3", kCashMachine, [](Zentei& z) { z.limiter = 3; }},
    {"eigyo 1", kCrVersion, [](Zentei& z) { z.eigyo = 1; }},
    {"eigyo 2", kCrVersion, [](Zentei& z) { z.eigyo = 2; }},
    {"eigyo 4", kCashMachine, [](Zentei& z) { z.eigyo = 4; }},
    {"eigyo 5", kCrVersion, [](Zentei& z) { z.eigyo = 5; }},
    {"eigyo 6", kCashMachine, [](Zentei& z) { z.eigyo = 6; }},
    {"eigyo 7", kCrVersion, [](Zentei& z) { z.eigyo = 7; }},
    {"eigyo 8", kCrVersion, [](Zentei& z) { z.eigyo = 8; }},
    {"hakokisei 1", kCrVersion, [](Zentei& z) { z.hakokisei = 1; }},
    {"hakokisei 2", kCrVersion, [](Zentei& z) { z.hakokisei = 2; }},
    {"hakokisei 4", kCashMachine, [](Zentei& z) { z.hakokisei = 4; }},
    {"hakokisei 5", kCrVersion, [](Zentei& z) { z.hakokisei = 5; }},
    {"hakokisei 6", kCrVersion, [](Zentei& z) { z.hakokisei = 6; }},
    {"no lucky time", kCrVersion, [](Zentei& z) { z.timeservice = 1; }},
    {"lucky time to 12:00", kCashMachine, [](Zentei& z) { z.timeservice = 4; }},
    {"giveup 2000", kCrVersion, [](Zentei& z) { z.giveup = 2000; }},
    {"giveup 200000", kCrVersion, [](Zentei& z) { z.giveup = 200000; }},
    {"giveup 無制限", kCashMachine, [](Zentei& z) { z.giveup = kUnlimitedGiveup; }},
    {"playjikan 1", kCrVersion, [](Zentei& z) { z.playjikan = 1; }},
    {"playjikan 14", kCashMachine, [](Zentei& z) { z.playjikan = 14; }},
    {"kakuritu 1", kCrVersion, [](Zentei& z) { z.kakuritu = 1; }},
    {"kakuritu 1000", kCrVersion, [](Zentei& z) { z.kakuritu = 1000; }},
    {"cash kakuritu 1000", kCashMachine, [](Zentei& z) { z.kakuritu = 1000; }},
    {"kakuhenritu 1", kCrVersion, [](Zentei& z) { z.kakuhenritu = 1; }},
    {"kakuhenritu 1000", kCrVersion, [](Zentei& z) { z.kakuhenritu = 1000; }},
    {"kaiten 12, kankin 4", kCrVersion, [](Zentei& z) { z.kaiten = 12, z.kankin = 4; }},
};

// A figure compared between the methods: it is named for the report and read through a pointer to
// a DayRecord member.
struct Figure {
  const char* name;
  double DayRecord::*figure;
};
const Figure kFigures[] = {
    {"balance", &DayRecord::balance},       {"jackpots", &DayRecord::jackpots},
    {"first_hits", &DayRecord::first_hits}, {"spins", &DayRecord::spins},
    {"cash_spins", &DayRecord::cash_spins}, {"ball_spins", &DayRecord::ball_spins},
    {"end_time", &DayRecord::end_time},
};

// z of the 99.9 % two-sided interval, and the two-sample
// Kolmogorov–Smirnov coefficient c(0.001) = sqrt(-ln(0.0005) / 2).
constexpr double kZ999 = 3.2905267314919255;
// Below, this is scaled by √(2/days) to give the critical distance for two samples of equal size.
constexpr double kKs001 = 1.9494746752571;

// When the variable is unset, 20,000 days are played; when set, it is read as a decimal count.
uint64_t DaysPerMethod() {
  const char* given = std::getenv("POKOMARU_EVENT_DAYS");
  return given != nullptr ? std::strtoull(given, nullptr, 10) : 20000;
}

// Each day is seeded first_seed + d, so the days depend neither on which thread plays them nor on
// where the split falls.
std::vector<DayRecord> PlayDays(const Premises& p, Method method, uint64_t first_seed,
                                uint64_t days) {
  // Spread over two threads, each day from a seed of its own.
  std::vector<DayRecord> out(days);
  // Each thread builds its own Player and writes only its own slice of out, so no element is
  // written by both threads.
  const auto part = [&](uint64_t from, uint64_t to) {
    Player player(p, 0, {}, method);
    for (uint64_t d = from; d < to; ++d) out[d] = player.PlayDayFrom(first_seed + d);
  };
  // The second half runs on a new thread while the calling thread plays the first half. The join
  // must come before out is returned.
  std::thread other(part, days / 2, days);
  part(0, days / 2);
  other.join();
  return out;
}

struct Moments {
  double mean = 0;
  double variance = 0;
};
// Works in two passes: the mean first, then the squared deviations divided by n − 1. This is the
// sample variance, which needs at least two values.
Moments MomentsOf(const std::vector<double>& x) {
  Moments m;
  for (double v : x) m.mean += v;
  m.mean /= static_cast<double>(x.size());
  for (double v : x) m.variance += (v - m.mean) * (v - m.mean);
  m.variance /= static_cast<double>(x.size() - 1);
  return m;
}

// The largest distance between the two samples' distribution functions.
double KsDistance(std::vector<double> a, std::vector<double> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  std::size_t i = 0;
  std::size_t j = 0;
  double most = 0;
  // Both samples are sorted and walked together. At each distinct value v, both indices pass all
  // copies of v, so ties move the two distribution functions at once, and i/|a| and j/|b| are
  // their heights just after v. Once one sample is used up its function stands at 1 while the
  // other only climbs, so no later distance can be larger. For example, with a = {1, 2} and b =
  // {2, 3}, the distance is 0.5 at 1, and 1 − 0.5 = 0.5 at 2.
  while (i < a.size() && j < b.size()) {
    const double v = std::min(a[i], b[j]);
    while (i < a.size() && a[i] == v) ++i;
    while (j < b.size() && b[j] == v) ++j;
    most = std::max(most, std::fabs(static_cast<double>(i) / static_cast<double>(a.size()) -
                                    static_cast<double>(j) / static_cast<double>(b.size())));
  }
  return most;
}

std::vector<double> Column(const std::vector<DayRecord>& days, double DayRecord::*figure) {
  std::vector<double> out;
  out.reserve(days.size());
  for (const DayRecord& d : days) out.push_back(d.*figure);
  return out;
}

class EventMethodTest : public testing::TestWithParam<PremiseSet> {};

TEST_P(EventMethodTest, DaysHaveTheSpinMethodsDistribution) {
  const PremiseSet& set = GetParam();
  Premises p{set.genkinki, DefaultZentei(set.genkinki)};
  set.change(p.zentei);
  const uint64_t days = DaysPerMethod();
  // The two seed bases are far apart, so the two methods' samples share no seed.
  const std::vector<DayRecord> spin = PlayDays(p, Method::kSpin, 1'000'000, days);
  const std::vector<DayRecord> event = PlayDays(p, Method::kEvent, 9'000'000'000, days);

  std::string row = std::string("| ") + set.name;
  for (const Figure& f : kFigures) {
    const Moments a = MomentsOf(Column(spin, f.figure));
    const Moments b = MomentsOf(Column(event, f.figure));
    const double n = static_cast<double>(days);
    // The standard error of the difference between two means from independent samples of n days
    // each.
    const double se = std::sqrt(a.variance / n + b.variance / n);
    // A zero standard error means both columns are constant. Equal means then give z 0, and
    // unequal ones give infinity, which fails the check.
    const double z = se > 0 ? (b.mean - a.mean) / se : (a.mean == b.mean ? 0 : INFINITY);
    EXPECT_LE(std::fabs(z), kZ999)
        << set.name << ": " << f.name << " spin " << a.mean << " event " << b.mean;
    char cell[96];
    // Each cell shows the spin mean, the event mean and z, appended to one printed table row per
    // set.
    std::snprintf(cell, sizeof cell, " | %.6g / %.6g (z %+.2f)", a.mean, b.mean, z);
    row += cell;
  }
  // The two-sample Kolmogorov–Smirnov critical distance for sizes n and m is c·√((n + m)/(n·m));
  // here n = m = days.
  const double critical = kKs001 * std::sqrt(2.0 / static_cast<double>(days));
  // Only the first two figures, balance and jackpots, get the test over the whole distribution.
  for (const Figure& f : {kFigures[0], kFigures[1]}) {
    const double d = KsDistance(Column(spin, f.figure), Column(event, f.figure));
    EXPECT_LT(d, critical) << set.name << ": " << f.name << " KS distance";
    char cell[64];
    std::snprintf(cell, sizeof cell, " | KS %.4f", d);
    row += cell;
  }
  std::printf("%s | KS critical %.4f |\n", row.c_str(), critical);
}

INSTANTIATE_TEST_SUITE_P(PremiseSets, EventMethodTest, testing::ValuesIn(kSets));

}  // namespace
}  // namespace pokomaru::batch
