// The runner's records against the engine's own state, taken from a
// simulation driven directly and read at its day end.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "engine/engine_view.h"
#include "engine/panels.h"
#include "engine/random.h"
#include "engine/simulation.h"
#include "engine/zentei.h"

namespace pokomaru::cli {
namespace {

using test::JsonNumber;
using test::Lines;
using test::Number;
using test::Pokosim;
using test::Split;

constexpr uint64_t kSeed = 20240601;
constexpr std::size_t kDays = 25;

// Plays with the display hidden and keeps a copy of the state at every day
// end and every history record as stored.
class ReferenceRun final : public EngineView {
 public:
  ReferenceRun(int16_t genkinki, const Zentei& zentei) : random_(kSeed), sim_(random_, *this) {
    sim_.genkinki = genkinki;
    sim_.zentei = zentei;
    sim_.yugi.digimode = 1;
    sim_.Start();
    while (days.size() < kDays) {
      sim_.DrawTick();
      sim_.SettleTick();
    }
  }

  void DayClosing() override { days.push_back(sim_.yugi); }
  void RecordStored(const RirekiRec& rec) override { records.push_back(rec); }

  const Yugi& final_state() const { return sim_.yugi; }

  std::vector<Yugi> days;
  std::vector<RirekiRec> records;

 private:
  SeededRandom random_;
  Simulation sim_;
};

struct Setup {
  std::string name;
  std::vector<std::string> options;
  int16_t genkinki;
  Zentei zentei;
};

void PrintTo(const Setup& setup, std::ostream* os) {
  *os << setup.name;
}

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
      "--timeservice", "1",     "--hakokisei",   " ７箱"},
     kCashMachine,
     Zentei{99.5f, 10000, 1.5f, 4, 12, 14, 2.5f, 10000, 7, 1, 6}},
};

class DayRecordsTest : public testing::TestWithParam<Setup> {
 protected:
  std::vector<std::string> Args(const std::string& format, bool history = false) const {
    std::vector<std::string> args = GetParam().options;
    args.insert(args.end(), {"--seed", std::to_string(kSeed), "--days", std::to_string(kDays),
                             "--format", format});
    if (history) args.push_back("--history");
    return args;
  }
  ReferenceRun reference_{GetParam().genkinki, GetParam().zentei};
};

TEST_P(DayRecordsTest, CsvColumnsAreTheDayEndState) {
  const auto r = Pokosim(Args("csv"));
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), kDays + 1);
  EXPECT_EQ(lines[0],
            "day,spins,normal_spins,kakuhen_spins,jackpots,first_hits,max_hamari,max_renchan,"
            "end_time,exchanged,spent,balance");
  const std::array<float Yugi::*, 12> fields = {
      &Yugi::nichime,   &Yugi::sokaitensu,   &Yugi::kaitensu,      &Yugi::kakuhenkaitensu,
      &Yugi::atarisu,   &Yugi::hatsuatarisu, &Yugi::maxhamari,     &Yugi::maxrenchan,
      &Yugi::keikabyou, &Yugi::kankinmikomi, &Yugi::shishutsugaku, &Yugi::shushi};
  for (std::size_t d = 0; d < kDays; ++d) {
    const auto cells = Split(lines[d + 1], ',');
    ASSERT_EQ(cells.size(), fields.size()) << lines[d + 1];
    for (std::size_t c = 0; c < fields.size(); ++c) {
      EXPECT_EQ(Number(cells[c]), reference_.days[d].*fields[c])
          << "day " << d + 1 << " column " << Split(lines[0], ',')[c];
    }
  }
}

TEST_P(DayRecordsTest, HistoryHasEveryStoredLineOfItsDay) {
  const auto r = Pokosim(Args("json", true));
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), kDays + 1);

  std::size_t next = 0;
  for (std::size_t d = 0; d < kDays; ++d) {
    std::string expected = "\"history\":[";
    for (bool first = true; next < reference_.records.size() &&
                            reference_.records[next].hi == static_cast<float>(d + 1);
         ++next, first = false) {
      const std::string gyou = reference_.records[next].gyou();
      expected += (first ? "\"" : ",\"") + gyou.substr(0, gyou.find_last_not_of(' ') + 1) + "\"";
    }
    expected += "]}";
    EXPECT_TRUE(lines[d].ends_with(expected)) << lines[d] << "\nexpected ..." << expected;
  }
  EXPECT_EQ(next, reference_.records.size());
}

TEST_P(DayRecordsTest, JsonTotalIsTheCumulativePanel) {
  const auto r = Pokosim(Args("json"));
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), kDays + 1);
  const std::string& total = lines.back();
  ASSERT_TRUE(total.starts_with("{\"total\":{")) << total;

  const Yugi& y = reference_.final_state();
  const auto panel = CumulativePanelTexts(y);
  const char* keys[] = {
      "hours",      "normal_spins", "jackpots",  "first_hits", "spins_per_first_hit",
      "max_hamari", "max_renchan",  "exchanged", "spent",      "balance",
      "per_hour",   "best_day"};
  EXPECT_NEAR(JsonNumber(total, "hours"), y.nobejikan, 0.05);
  for (std::size_t i = 1; i < panel.size(); ++i) {
    std::string figure;
    for (char c : panel[i]) {
      if (c != ',') figure += c;
    }
    EXPECT_EQ(JsonNumber(total, keys[i]), Number(figure)) << keys[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Setups, DayRecordsTest, testing::ValuesIn(kSetups),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pokomaru::cli
