// The runner's records against the engine's own state, taken from a
// simulation driven directly and read at its day end.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "engine/engine_view.h"
#include "engine/history_line.h"
#include "engine/panels.h"
#include "engine/random.h"
#include "engine/simulation.h"
#include "engine/symbols.h"
#include "engine/zentei.h"

namespace pokomaru::cli {
namespace {

using test::Lines;
using test::Number;
using test::ParseJson;
using test::Pokosim;
using test::ReadCsv;
using test::TempDir;

constexpr uint64_t kSeed = 20240601;
constexpr std::size_t kDays = 25;

// Plays with the display hidden and keeps a copy of the state at every day
// end and every history record as stored.
class ReferenceRun final : public EngineView {
 public:
  // The reference run is built with the same seed as the CLI run. Member order matters: `random_`
  // is declared before `sim_` and so is built first, and `sim_` keeps references to it and to this
  // view. `days` and `records` already exist when the constructor body runs, so the callbacks
  // fired from inside the loop can append to them.
  ReferenceRun(MachineType genkinki, const Zentei& zentei) : random_(kSeed), sim_(random_, *this) {
    sim_.genkinki = genkinki;
    sim_.SetZentei(zentei);
    sim_.yugi.digimode = DisplayMode::kHideAll;
    sim_.Start();
    // One draw tick and one settle tick per pass. The loop stops right after the pass in which the
    // 25th day-closing callback fired, so `days` holds exactly `kDays` snapshots.
    while (days.size() < kDays) {
      sim_.DrawTick();
      sim_.SettleTick();
    }
  }

  // `days` holds `Yugi` values, so each push keeps its own copy of the state as it was at that day
  // end.
  void DayClosing() override { days.push_back(sim_.yugi); }
  void RecordStored(const RirekiRec& rec) override { records.push_back(rec); }

  // This is the live simulation state, as it stands after the last tick pair, not one of the
  // stored day snapshots.
  const Yugi& final_state() const { return sim_.yugi; }

  std::vector<Yugi> days;
  std::vector<RirekiRec> records;

 private:
  SeededRandom random_;
  Simulation sim_;
};

// `options` is what the CLI receives. `genkinki` and `zentei` are the same premises handed
// straight to the reference run, so each setup's two halves must describe one configuration field
// by field.
struct Setup {
  std::string name;
  std::vector<std::string> options;
  MachineType genkinki;
  Zentei zentei;
};

// Lets gtest print a parameter by its setup name.
void PrintTo(const Setup& setup, std::ostream* os) {
  *os << setup.name;
}

// An empty option list means the CLI defaults, matched here by `DefaultZentei` of the same machine
// type. The other two spell out every premise as text, next to the `Zentei` value that text must
// parse into.
const Setup kSetups[] = {
    {"CrDefaults", {}, kCrVersion, DefaultZentei(kCrVersion)},
    {"CashDefaults", {"--type", "cash"}, kCashMachine, DefaultZentei(kCashMachine)},
    {"CrEveryPremise",
     {"--kakuritu",    "250",        "--dedama",    "1500",   "--kakuhenritu", "3",
      "--limiter",     "無制限",     "--kaiten",    "50",     "--playjikan",   "8",
      "--kankin",      "4",          "--giveup",    "無制限", "--eigyo",       "2",
      "--timeservice", "9:00-12:00", "--hakokisei", "1"},
     kCrVersion,
     Zentei{250, 1500, 3, kUnlimitedLimiter, 50, 8, 4, kUnlimitedGiveup, 2, 4, 1}},
    {"CashEveryPremise",
     {"--type",        "cash",  "--kakuritu",    "99.5",
      "--dedama",      "10000", "--kakuhenritu", "1.5",
      "--limiter",     "4",     "--kaiten",      "12",
      "--playjikan",   "14",    "--kankin",      "2.5",
      "--giveup",      "10000", "--eigyo",       "確変→4･6･9交換",
      "--timeservice", "1",     "--hakokisei",   "７箱"},
     kCashMachine,
     Zentei{99.5f, 10000, 1.5f, 4, 12, 14, 2.5f, 10000, 7, 1, 6}},
};

// `reference_` is a member initializer, so every test of every setup first plays its own 25-day
// reference run and only then enters its body.
class DayRecordsTest : public testing::TestWithParam<Setup> {
 protected:
  // The setup's options come first, then seed, day count and format, so the CLI plays the same
  // seed for the same number of days as the reference.
  static std::vector<std::string> Args(const std::string& format) {
    std::vector<std::string> args = GetParam().options;
    args.insert(args.end(), {"--seed", std::to_string(kSeed), "--days", std::to_string(kDays),
                             "--format", format});
    return args;
  }
  // Any stored record whose line does not begin with "END" counts as a jackpot. The pointers point
  // into `reference_.records` and stay valid only while the fixture lives and that vector is left
  // unchanged.
  std::vector<const RirekiRec*> Jackpots() const {
    std::vector<const RirekiRec*> jackpots;
    for (const RirekiRec& rec : reference_.records) {
      if (!rec.gyou().starts_with("END")) jackpots.push_back(&rec);
    }
    return jackpots;
  }
  ReferenceRun reference_{GetParam().genkinki, GetParam().zentei};
};

TEST_P(DayRecordsTest, CsvColumnsAreTheDayEndState) {
  const auto r = Pokosim(Args("csv"));
  ASSERT_EQ(r.status, 0) << r.err;
  const auto table = ReadCsv(r.out);
  // One CSV row per day end.
  ASSERT_EQ(table.rows.size(), kDays);
  EXPECT_EQ(table.header, (std::vector<std::string>{"day", "spins", "normal_spins", "kakuhen_spins",
                                                    "jackpots", "first_hits", "max_hamari",
                                                    "max_renchan", "end_time", "exchanged", "spent",
                                                    "balance", "cash_spins", "ball_spins"}));
  // These pointers line up one to one, in header order, with the first twelve columns. The last
  // two columns, `cash_spins` and `ball_spins`, are checked below only through their sum.
  const std::array<float Yugi::*, 12> fields = {
      &Yugi::nichime,   &Yugi::sokaitensu,   &Yugi::kaitensu,      &Yugi::kakuhenkaitensu,
      &Yugi::atarisu,   &Yugi::hatsuatarisu, &Yugi::maxhamari,     &Yugi::maxrenchan,
      &Yugi::keikabyou, &Yugi::kankinmikomi, &Yugi::shishutsugaku, &Yugi::shushi};
  for (std::size_t d = 0; d < kDays; ++d) {
    for (std::size_t c = 0; c < fields.size(); ++c) {
      // A float member is compared with the parsed CSV number, so the CSV must print each field
      // exactly, with no rounding.
      EXPECT_EQ(table.At(d, table.header[c]), reference_.days[d].*fields[c])
          << "day " << d + 1 << " column " << table.header[c];
    }
    // Every spin outside 確変 is paid for, except the one that hits.
    const Yugi& y = reference_.days[d];
    EXPECT_EQ(table.At(d, "cash_spins") + table.At(d, "ball_spins"), y.kaitensu - y.hatsuatarisu)
        << "day " << d + 1;
  }
}

TEST_P(DayRecordsTest, HistoryUnderEachDayHasEveryStoredLineOfIt) {
  auto args = Args("table");
  args.push_back("--history");
  const auto r = Pokosim(args);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> expected;
  std::size_t next = 0;
  for (std::size_t d = 0; d < kDays; ++d) {
    expected.push_back("day " + std::to_string(d + 1));
    // Records arrive in day order, and `hi` carries the day as a float. This inner loop takes the
    // run of records for day `d + 1` and leaves `next` at the first record of a later day.
    for (; next < reference_.records.size() &&
           reference_.records[next].hi == static_cast<float>(d + 1);
         ++next) {
      const std::string gyou = reference_.records[next].gyou();
      // Trailing blanks are cut from the stored line. For example, "12 10:05   " becomes "12
      // 10:05". A line made only of blanks gives npos + 1, which is 0, and so an empty string.
      expected.push_back("        " + gyou.substr(0, gyou.find_last_not_of(' ') + 1));
    }
  }
  // If any record is left over, the reference stored a record whose day was not in 1..25 in order.
  EXPECT_EQ(next, reference_.records.size());

  // A day row is too narrow to begin with eight blanks.
  std::vector<std::string> shown;
  const auto lines = Lines(r.out);
  std::size_t day = 0;
  // `lines[0]` is the table header and is skipped. The scan stops at the first empty line, so
  // nothing after it is compared. A day row's contents are not checked here; the row is only
  // counted as "day N".
  for (std::size_t i = 1; i < lines.size() && !lines[i].empty(); ++i) {
    const bool history = lines[i].starts_with("        ");
    shown.push_back(history ? lines[i] : "day " + std::to_string(++day));
  }
  EXPECT_EQ(shown, expected);
}

TEST_P(DayRecordsTest, JackpotRecordsRebuildTheirHistoryLines) {
  TempDir dir;
  auto args = Args("csv");
  args.insert(args.end(), {"--jackpots", dir / "jackpots.csv"});
  const auto r = Pokosim(args);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto table = ReadCsv(test::ReadFile(dir / "jackpots.csv"));
  EXPECT_EQ(table.header,
            (std::vector<std::string>{"day", "number", "time", "spins", "symbol", "kakuhen",
                                      "seconds", "first_hit", "chain", "in_chain", "mode"}));
  const auto jackpots = Jackpots();
  ASSERT_EQ(table.rows.size(), jackpots.size());
  ASSERT_FALSE(jackpots.empty());
  for (std::size_t i = 0; i < jackpots.size(); ++i) {
    EXPECT_EQ(table.At(i, "day"), jackpots[i]->hi);
    const std::string& time = table.Text(i, "time");
    // The time must be exactly "HH:MM".
    ASSERT_EQ(time.size(), 5u) << time;
    ASSERT_EQ(time[2], ':') << time;
    int egara = -1;
    // Symbols 0 to 9 appear in the CSV as their digit, and every other symbol as its `kEgaraTexts`
    // entry with the first three bytes cut off. If several symbols match, the last one wins. If
    // none match, `egara` stays -1 and the assertion fails.
    for (int e = 0; e < kSymbolCount; ++e) {
      const std::string_view text = kEgaraTexts[static_cast<std::size_t>(e)];
      const std::string digit = e <= 9 ? std::to_string(e) : "";
      if (table.Text(i, "symbol") == (e <= 9 ? digit : std::string(text.substr(3)))) egara = e;
    }
    ASSERT_GE(egara, 0) << table.Text(i, "symbol");
    EXPECT_EQ(table.Text(i, "kakuhen"), IsKakuhenEgara(egara) ? "true" : "false");
    // The history line is rebuilt from the CSV fields alone. The hour column takes the clock hour
    // minus 9, so "10:05" gives hour 1 and minute 5.
    const std::string line = RirekiNoColumn(static_cast<float>(table.At(i, "number"))) +
                             RirekiHourColumn(static_cast<float>(Number(time.substr(0, 2)) - 9)) +
                             RirekiMinuteColumn(static_cast<float>(Number(time.substr(3)))) +
                             RirekiSpinsColumn(static_cast<float>(table.At(i, "spins"))) +
                             RirekiSymbolColumn(egara);
    // This proves the CSV's number, time, spins and symbol carry everything the stored history
    // line holds.
    EXPECT_EQ(line, jackpots[i]->gyou()) << "jackpot " << i;
  }
}

TEST_P(DayRecordsTest, TotalsAreTheCumulativePanel) {
  TempDir dir;
  auto args = Args("json");
  args.insert(args.end(), {"--summary", dir / "summary.json"});
  const auto r = Pokosim(args);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto document = ParseJson(r.out);
  const auto file = ParseJson(test::ReadFile(dir / "summary.json"));
  // The summary file must hold the very same `summary` and `run` objects as the JSON document on
  // standard output.
  EXPECT_EQ(file["summary"], document["summary"]);
  EXPECT_EQ(file["run"], document["run"]);
  EXPECT_EQ(document["days"].size(), kDays);

  const Yugi& y = reference_.final_state();
  const auto panel = CumulativePanelTexts(y);
  const auto& total = document["summary"];
  // Each key at index i matches `panel[i]`. The panel's first entry is not compared in the loop;
  // hours are instead checked against `nobejikan` with a 0.05 tolerance.
  const char* keys[] = {
      "hours",      "normal_spins", "jackpots",  "first_hits", "spins_per_first_hit",
      "max_hamari", "max_renchan",  "exchanged", "spent",      "balance",
      "per_hour",   "best_day"};
  EXPECT_NEAR(total["hours"].get<double>(), y.nobejikan, 0.05);
  for (std::size_t i = 1; i < panel.size(); ++i) {
    std::string figure;
    // Thousands separators are stripped before parsing, so "12,345" becomes "12345".
    for (char c : panel[i]) {
      if (c != ',') figure += c;
    }
    // The panel rounds its two ratios; the data keeps them as they are.
    const double x = total[keys[i]].get<double>();
    // Indices 4 and 10 are `spins_per_first_hit` and `per_hour`, rounded half up before comparing.
    // For example, 312.6 gives floor(313.1), which is 313.
    EXPECT_EQ(i == 4 || i == 10 ? std::floor(x + 0.5) : x, Number(figure)) << keys[i];
  }
  // The exact ratios: spins per first hit comes from the cumulative spin and first-hit counts, and
  // per hour divides the cumulative balance by the summary's own hours.
  EXPECT_DOUBLE_EQ(total["spins_per_first_hit"].get<double>(), y.rkaitensu / y.rhatsuatarisu);
  EXPECT_DOUBLE_EQ(total["per_hour"].get<double>(), y.rshushi / total["hours"].get<double>());
}

// Each jackpot's place in the day's chains, checked against the day records
// and the chain's own rule: a chain goes on only from a 確変 (時短) symbol.
TEST_P(DayRecordsTest, JackpotRecordsPlaceEachJackpotInItsChain) {
  TempDir dir;
  auto args = Args("csv");
  args.insert(args.end(), {"--jackpots", dir / "jackpots.csv"});
  const auto r = Pokosim(args);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto days = ReadCsv(r.out);
  const auto j = ReadCsv(test::ReadFile(dir / "jackpots.csv"));
  ASSERT_FALSE(j.rows.empty());
  // The mode text that continuation jackpots must carry depends on the machine type.
  const std::string chain_mode = GetParam().genkinki == kCashMachine ? "時短" : "確変";
  // These tallies are indexed by the 1-based day, so slot 0 stays unused.
  std::vector<double> first_hits(kDays + 1, 0);
  std::vector<double> longest(kDays + 1, 0);
  std::vector<double> jackpots(kDays + 1, 0);
  for (std::size_t i = 0; i < j.rows.size(); ++i) {
    const auto day = static_cast<std::size_t>(j.At(i, "day"));
    // Rows are in day order, so comparing with the previous row tells whether this jackpot shares
    // its day.
    const bool same_day = i > 0 && j.At(i - 1, "day") == j.At(i, "day");
    const bool first = j.Text(i, "first_hit") == "true";
    EXPECT_EQ(j.Text(i, "mode"), first ? "normal" : chain_mode) << "jackpot " << i;
    EXPECT_EQ(j.At(i, "in_chain") == 1, first) << "jackpot " << i;
    if (first) {
      // Chains are numbered within a day: a first hit opens chain 1 on a new day, or the previous
      // row's chain number plus 1 on the same day.
      EXPECT_EQ(j.At(i, "chain"), (same_day ? j.At(i - 1, "chain") : 0) + 1) << "jackpot " << i;
    } else {
      ASSERT_TRUE(same_day) << "a chain never crosses the day end, jackpot " << i;
      // A continuation must follow a jackpot whose symbol is kakuhen, on the same chain, one place
      // further along.
      EXPECT_EQ(j.Text(i - 1, "kakuhen"), "true") << "jackpot " << i;
      EXPECT_EQ(j.At(i, "chain"), j.At(i - 1, "chain")) << "jackpot " << i;
      EXPECT_EQ(j.At(i, "in_chain"), j.At(i - 1, "in_chain") + 1) << "jackpot " << i;
    }
    // The clock of the spin that hit, as the history line shows it or up to
    // a minute and a spin later; each jackpot takes five minutes.
    const std::string& time = j.Text(i, "time");
    // The shown clock is turned into seconds past 9:00. For example, "11:30" gives 2·3600 + 30·60
    // = 9000, so `seconds` must lie in [9000, 9120).
    const double shown = (Number(time.substr(0, 2)) - 9) * 3600 + Number(time.substr(3)) * 60;
    EXPECT_GE(j.At(i, "seconds"), shown) << "jackpot " << i;
    EXPECT_LT(j.At(i, "seconds"), shown + 120) << "jackpot " << i;
    if (same_day) {
      // Two jackpots of the same day are at least 300 seconds apart.
      EXPECT_GE(j.At(i, "seconds") - j.At(i - 1, "seconds"), 300) << "jackpot " << i;
    }
    // The days CSV is 0-based while `day` is 1-based, hence `day - 1`.
    EXPECT_LT(j.At(i, "seconds"), days.At(day - 1, "end_time")) << "jackpot " << i;
    first_hits[day] += first ? 1 : 0;
    longest[day] = std::max(longest[day], j.At(i, "in_chain"));
    jackpots[day] += 1;
  }
  // Summed per day, the jackpot rows must reproduce the day rows' first hits, longest chain and
  // jackpot count.
  for (std::size_t d = 1; d <= kDays; ++d) {
    EXPECT_EQ(first_hits[d], days.At(d - 1, "first_hits")) << "day " << d;
    EXPECT_EQ(longest[d], days.At(d - 1, "max_renchan")) << "day " << d;
    EXPECT_EQ(jackpots[d], days.At(d - 1, "jackpots")) << "day " << d;
  }
}

// Each instance is named after its setup, for example
// `Setups/DayRecordsTest.CsvColumnsAreTheDayEndState/CrDefaults`.
INSTANTIATE_TEST_SUITE_P(Setups, DayRecordsTest, testing::ValuesIn(kSetups),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pokomaru::cli
