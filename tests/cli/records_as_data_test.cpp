// What an analyst loads: seeds that survive a JSON reader, nothing written
// before a failure, every figure under one name and unrounded, the player
// rows in the table, and refusals that say what is accepted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "cli_test_support.h"

namespace pokomaru::cli::test {
namespace {

using nlohmann::json;
using Args = std::vector<std::string>;

// A clock seed past 2^53: a reader that keeps JSON numbers as doubles, as
// jq and JavaScript do, would change its last digits.
constexpr uint64_t kClockSeed = 8540660771530561198u;

TEST(Seeds, AreStringsInEveryJsonRecordAndDocument) {
  TempDir dir;
  const RunOutput days =
      Pokosim({"--days", "2", "-f", "json", "--summary", dir / "s.json"}, kClockSeed);
  ASSERT_EQ(days.status, 0) << days.err;
  EXPECT_EQ(ParseJson(days.out)["run"]["seed"], std::to_string(kClockSeed));
  EXPECT_EQ(ParseJson(ReadFile(dir / "s.json"))["run"]["seed"], std::to_string(kClockSeed));
  // Not even for a moment a number in the text.
  EXPECT_EQ(days.out.find("\"seed\":" + std::to_string(kClockSeed)), std::string::npos);

  const RunOutput players = Pokosim({"--players", "3", "--days", "1", "-f", "jsonl"}, kClockSeed);
  ASSERT_EQ(players.status, 0) << players.err;
  const std::vector<json> records = ParseJsonLines(players.out);
  ASSERT_EQ(records.size(), 3u);
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i]["seed"], std::to_string(kClockSeed + i));
  }
  // CSV and the table write the number as it is.
  const CsvTable csv =
      ReadCsv(Pokosim({"--players", "3", "--days", "1", "-f", "csv"}, kClockSeed).out);
  EXPECT_EQ(csv.Text(2, "seed"), std::to_string(kClockSeed + 2));

  for (const Args& analysis :
       {Args{"border", "--days", "20"}, Args{"sweep", "--kaiten", "20,30", "--days", "20"}}) {
    Args args = analysis;
    args.insert(args.end(), {"-f", "json"});
    const RunOutput r = Pokosim(args, kClockSeed);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ParseJson(r.out)["run"]["seed"], std::to_string(kClockSeed)) << analysis[0];
  }
}

// A premise the engine's floats cannot carry fails on the first spin: no
// header, no opening of a document, nothing a loader would half read.
TEST(Failures, BeforeTheFirstRecordWriteNothing) {
  for (const Args& run :
       {Args{"--days", "3"}, Args{"--players", "3", "--days", "2"}, Args{"border", "--days", "5"},
        Args{"sweep", "--kankin", "2,4", "--days", "5"}}) {
    for (const char* format : {"csv", "jsonl", "json", "table"}) {
      Args args = run;
      args.insert(args.end(), {"--seed", "1", "--kaiten", "1e-36", "-f", format});
      const RunOutput r = Pokosim(args);
      EXPECT_EQ(r.status, 2) << run[0] << " " << format;
      EXPECT_EQ(r.out, "") << run[0] << " " << format;
      EXPECT_EQ(r.err, "pokosim: オーバーフローしました。\n") << run[0] << " " << format;
    }
  }
}

TEST(PlayersTable, ShowsEveryPlayersRecordBeforeTheSummary) {
  const Args args = {"--players", "4", "--days", "3", "--seed", "9"};
  Args csv_args = args;
  csv_args.insert(csv_args.end(), {"-f", "csv"});
  const CsvTable csv = ReadCsv(Pokosim(csv_args).out);
  const RunOutput table = Pokosim(args);
  ASSERT_EQ(table.status, 0) << table.err;
  const std::vector<std::string> lines = Lines(table.out);
  ASSERT_GT(lines.size(), 6u);
  // The header, the records with their figures as the table writes them,
  // then a blank line before the summary.
  std::vector<std::string> header;
  std::istringstream words(lines[0]);
  for (std::string w; words >> w;) header.push_back(w);
  EXPECT_EQ(header, csv.header);
  for (std::size_t p = 0; p < 4; ++p) {
    std::istringstream row(lines[1 + p]);
    std::vector<std::string> cells;
    for (std::string w; row >> w;) cells.push_back(std::regex_replace(w, std::regex(","), ""));
    ASSERT_EQ(cells.size(), csv.header.size()) << lines[1 + p];
    for (const char* exact : {"player", "seed", "balance", "hours", "first_hits", "jackpots"}) {
      EXPECT_EQ(cells[csv.Column(exact)], csv.Text(p, exact)) << exact;
    }
    EXPECT_EQ(Number(cells[csv.Column("per_hour")]), std::round(csv.At(p, "per_hour")));
  }
  EXPECT_EQ(lines[5], "");
  EXPECT_TRUE(lines[6].starts_with("players")) << lines[6];
}

TEST(Summaries, KeepTheirFiguresUnrounded) {
  const json document = ParseJson(Pokosim({"--days", "30", "--seed", "1", "-f", "json"}).out);
  const json& total = document["summary"];
  double normal_spins = 0;
  double first_hits = 0;
  double balance = 0;
  for (const json& day : document["days"]) {
    normal_spins += day["normal_spins"].get<double>();
    first_hits += day["first_hits"].get<double>();
    balance += day["balance"].get<double>();
  }
  EXPECT_DOUBLE_EQ(total["spins_per_first_hit"].get<double>(), normal_spins / first_hits);
  EXPECT_NE(total["spins_per_first_hit"].get<double>(),
            std::round(normal_spins / first_hits));  // 323.2459…
  EXPECT_DOUBLE_EQ(total["per_hour"].get<double>(), balance / total["hours"].get<double>());

  // A player's 時給 is the same figure as a run of days gives it.
  const json player =
      ParseJson(Pokosim({"--players", "1", "--days", "30", "--seed", "1", "-f", "json"}).out);
  EXPECT_EQ(player["players"][0]["per_hour"], total["per_hour"]);
}

TEST(Summaries, OfOnePlayerHaveNoSpread) {
  const json summary = ParseJson(
      Pokosim({"--players", "1", "--days", "2", "--seed", "4", "-f", "json"}).out)["summary"];
  for (const char* figure : {"balance", "per_hour"}) {
    for (const char* statistic : {"sd", "se", "ci95_low", "ci95_high"}) {
      EXPECT_TRUE(summary[figure][statistic].is_null()) << figure << " " << statistic;
    }
    EXPECT_EQ(summary[figure]["p50"], summary[figure]["mean"]) << figure;
  }
}

TEST(BorderDocument, ClosesWithTheSummaryItsFileHolds) {
  TempDir dir;
  const RunOutput r =
      Pokosim({"border", "--days", "50", "--seed", "3", "-f", "json", "--summary", dir / "s.json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const json document = ParseJson(r.out);
  ASSERT_TRUE(document.contains("summary"));
  EXPECT_EQ(document["summary"], ParseJson(ReadFile(dir / "s.json"))["summary"]);
  EXPECT_TRUE(document["summary"]["simulated"].contains("per_hour"));
}

// One figure, one name: the balance per hour is per_hour wherever it is.
TEST(FigureNames, TheHourlyBalanceIsPerHourInEveryCommand) {
  const CsvTable border = ReadCsv(Pokosim({"border", "--days", "30", "-s", "1", "-f", "csv"}).out);
  std::vector<std::string> figures;
  for (std::size_t i = 0; i < border.rows.size(); ++i) figures.push_back(border.Text(i, "figure"));
  EXPECT_NE(std::find(figures.begin(), figures.end(), "per_hour"), figures.end());
  EXPECT_EQ(std::find(figures.begin(), figures.end(), "balance_per_hour"), figures.end());
  const CsvTable sweep =
      ReadCsv(Pokosim({"sweep", "--kaiten", "20,30", "--days", "30", "-s", "1", "-f", "csv"}).out);
  EXPECT_NE(std::find(sweep.header.begin(), sweep.header.end(), "per_hour"), sweep.header.end());
  const CsvTable players = ReadCsv(Pokosim({"-p", "2", "-d", "2", "-s", "1", "-f", "csv"}).out);
  EXPECT_NE(std::find(players.header.begin(), players.header.end(), "per_hour"),
            players.header.end());
}

// Unlimited play has no lucky time: the run object says what was played, and
// it plays as the same run without one.
TEST(RunObject, StatesThePremisesAsTheEnginePlaysThem) {
  const Args base = {"--eigyo", "2", "--days", "20", "--seed", "8", "-f", "json"};
  Args with_lucky_time = base;
  with_lucky_time.insert(with_lucky_time.end(), {"--timeservice", "4"});
  Args without = base;
  without.insert(without.end(), {"--timeservice", "1"});
  const json played = ParseJson(Pokosim(with_lucky_time).out);
  const json plain = ParseJson(Pokosim(without).out);
  EXPECT_EQ(played["run"]["premises"]["timeservice"], 1);
  EXPECT_EQ(played, plain);
}

// Each player's lowest running balance, recomputed from its days played
// alone; the bankroll percentiles and the risk of ruin recomputed from them.
TEST(Bankroll, IsTheLowestRunningBalanceAndRuinItsShareBelowTheBankroll) {
  constexpr uint64_t kPlayers = 12;
  constexpr uint64_t kDays = 8;
  constexpr double kBankroll = 30000;
  const json document =
      ParseJson(Pokosim({"-p", std::to_string(kPlayers), "-d", std::to_string(kDays), "-s", "21",
                         "--kaiten", "18", "--bankroll", "30000", "-f", "json"})
                    .out);
  const json& players = document["players"];
  ASSERT_EQ(players.size(), kPlayers);
  std::vector<double> needs;
  double ruined = 0;
  for (uint64_t p = 0; p < kPlayers; ++p) {
    const CsvTable days = ReadCsv(Pokosim({"-s", std::to_string(21 + p), "-d",
                                           std::to_string(kDays), "--kaiten", "18", "-f", "csv"})
                                      .out);
    double running = 0;
    double lowest = 0;
    double lowest_day = 0;
    for (std::size_t d = 0; d < kDays; ++d) {
      running += days.At(d, "balance");
      if (running < lowest) {
        lowest = running;
        lowest_day = static_cast<double>(d + 1);
      }
    }
    EXPECT_EQ(players[p]["min_balance"].get<double>(), lowest) << "player " << p;
    EXPECT_EQ(players[p]["min_day"].get<double>(), lowest_day) << "player " << p;
    needs.push_back(-lowest);
    if (lowest < -kBankroll) ruined += 1;
  }
  std::sort(needs.begin(), needs.end());
  const json& summary = document["summary"];
  EXPECT_EQ(document["run"]["bankroll"], 30000);
  // R's type 7 over 12 values: p50 halfway between the 6th and 7th,
  // p90 at rank 9.9, p95 at 10.45, p99 at 10.89 (from 0).
  const auto at = [&](double rank) {
    const auto i = static_cast<std::size_t>(rank);
    return needs[i] +
           (rank - static_cast<double>(i)) * (needs[std::min(i + 1, needs.size() - 1)] - needs[i]);
  };
  EXPECT_DOUBLE_EQ(summary["bankroll"]["p50"].get<double>(), at(5.5));
  EXPECT_NEAR(summary["bankroll"]["p90"].get<double>(), at(9.9), 1e-6);
  EXPECT_NEAR(summary["bankroll"]["p95"].get<double>(), at(10.45), 1e-6);
  EXPECT_NEAR(summary["bankroll"]["p99"].get<double>(), at(10.89), 1e-6);
  EXPECT_GT(ruined, 0);  // the fixture shows a ruin
  EXPECT_DOUBLE_EQ(summary["ruin"].get<double>(), ruined / kPlayers);
  // Wilson's interval of the share.
  const double n = kPlayers;
  const double share = ruined / n;
  const double z = 1.959963984540054;
  const double centre = (share + z * z / (2 * n)) / (1 + z * z / n);
  const double half =
      z / (1 + z * z / n) * std::sqrt(share * (1 - share) / n + z * z / (4 * n * n));
  EXPECT_NEAR(summary["ruin_lo"].get<double>(), centre - half, 1e-9);
  EXPECT_NEAR(summary["ruin_hi"].get<double>(), centre + half, 1e-9);
}

TEST(Bankroll, IsRefusedWithoutPlayersOrBelowZero) {
  for (const Args& args : {Args{"--bankroll", "1000"}, Args{"-p", "2", "--bankroll", "-5"},
                           Args{"-p", "2", "--bankroll", "x"}}) {
    const RunOutput r = Pokosim(args);
    EXPECT_EQ(r.status, 2) << args[1];
    EXPECT_NE(r.err.find("--bankroll"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
}  // namespace pokomaru::cli::test
