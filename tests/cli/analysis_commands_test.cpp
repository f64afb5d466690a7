/*
 * Runs the pokosim command line through the test helpers and checks the border and sweep commands
 * from outside. It covers their figures and order, CSV and JSON output, the summary file, the cash
 * share, default day counts, grids over any premises and the border along kaiten. It also covers
 * charts, refused arguments and signals. Pokosim plays a whole invocation and returns its status,
 * stdout and stderr. RunPokosim takes an Environment whose hooks replace the simulation and the
 * word between a writing process and the others, so a run spread over processes can be played
 * inside one test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cli_test_support.h"

namespace pokomaru::cli::test {
namespace {

// The border command's CSV has one row per figure in a fixed order. A cell is empty where a figure
// has no closed form or no simulation.
TEST(BorderCommandTest, EveryFigureNamedWithItsClosedFormOrSimulation) {
  const RunOutput r = Pokosim({"border", "--days", "300", "--seed", "5", "-f", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  const CsvTable t = ReadCsv(r.out);
  EXPECT_EQ(t.header, (std::vector<std::string>{"figure", "closed_form", "simulated",
                                                "simulated_lo", "simulated_hi"}));
  struct Expect {
    const char* figure;
    bool closed;
    bool simulated;
  };
  const Expect expected[] = {
      {"spins_per_first_hit", true, true},
      {"kakuhen_chance", true, false},
      {"run_jackpot_chance", true, false},
      {"jackpots_per_first_hit", true, true},
      {"chains_cut_share", false, true},
      {"jackpots_lost_per_first_hit", false, true},
      {"jackpots_per_first_hit_completed", true, true},
      {"balls_per_first_hit", true, true},
      {"border_4yen", true, true},
      {"border_cash", true, true},
      {"yen_per_spin", true, false},
      {"balls_per_spin", true, false},
      {"spins_per_1000yen_cash", true, false},
      {"spins_per_1000yen_balls", true, false},
      {"balance_per_spin", false, true},
      {"balance_per_day", false, true},
      {"day_balance_p5", false, true},
      {"day_balance_p25", false, true},
      {"day_balance_p50", false, true},
      {"day_balance_p75", false, true},
      {"day_balance_p95", false, true},
      {"per_hour", false, true},
      {"cash_spin_share", false, true},
      {"ahead_share", false, true},
  };
  // Rows are matched by position: row 3 is the plain chain, 6 the completed one, 8 border_4yen,
  // and 16 to 20 the day-balance percentiles. A figure added, dropped or moved therefore fails
  // here.
  ASSERT_EQ(t.rows.size(), std::size(expected));
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    const Expect& e = expected[i];
    EXPECT_EQ(t.Text(i, "figure"), e.figure);
    // An empty cell means the figure has no value of that kind, so a filled cell where none is
    // expected fails as well.
    EXPECT_EQ(t.Text(i, "closed_form").empty(), !e.closed) << e.figure;
    EXPECT_EQ(t.Text(i, "simulated").empty(), !e.simulated) << e.figure;
    // A simulated figure's interval must hold its estimate.
    if (e.simulated) {
      EXPECT_LE(t.At(i, "simulated_lo"), t.At(i, "simulated")) << e.figure;
      EXPECT_GE(t.At(i, "simulated_hi"), t.At(i, "simulated")) << e.figure;
    }
  }
  EXPECT_NEAR(t.At(8, "closed_form"), 20.2058, 1e-4);  // border_4yen at the CR defaults
  // The completed chain is held to the same closed form as the plain one.
  EXPECT_EQ(t.At(6, "closed_form"), t.At(3, "closed_form"));
  // The day's spread in order around its mean.
  for (std::size_t i = 16; i < 20; ++i) EXPECT_LE(t.At(i, "simulated"), t.At(i + 1, "simulated"));
}

// --type before the command is a global option. The JSON output carries the run's settings and all
// 24 figures, and --summary writes a file with a closed_form and a simulated section.
TEST(BorderCommandTest, JsonCarriesTheRunAndTheSummaryFileBothSides) {
  TempDir dir;
  const RunOutput r = Pokosim({"--type", "cash", "border", "--days", "200", "--seed", "9", "-f",
                               "json", "--summary", dir / "s.json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json doc = ParseJson(r.out);
  EXPECT_EQ(doc["run"]["command"], "border");
  EXPECT_EQ(doc["run"]["type"], "cash");
  EXPECT_EQ(doc["run"]["days"], 200);
  EXPECT_EQ(doc["border"].size(), 24u);
  // The cash machine's closed-form chain is read from the summary file, not from stdout.
  const nlohmann::json summary = ParseJson(ReadFile(dir / "s.json"))["summary"];
  EXPECT_NEAR(summary["closed_form"]["jackpots_per_first_hit"].get<double>(), 1.27509, 1e-5);
  const nlohmann::json& day = summary["simulated"]["balance_per_day"];
  EXPECT_LT(day["lo"].get<double>(), day["hi"].get<double>());
}

// border_mixed stands after border_cash only when a share is asked for; at
// the ends of the range it is the 4-yen and the all-cash border, closed form
// and simulation alike.
TEST(BorderCommandTest, CashShareAddsTheMixedBorderBetweenFourYenAndCash) {
  // Maps each figure name to its row, so the test can check where border_mixed stands without
  // fixed positions.
  const auto rows = [](const CsvTable& t) {
    std::map<std::string, std::size_t> at;
    for (std::size_t i = 0; i < t.rows.size(); ++i) at[t.Text(i, "figure")] = i;
    return at;
  };
  const std::vector<std::string> base = {"border", "--days", "200", "--seed", "3", "-f", "csv"};
  const RunOutput plain = Pokosim(base);
  ASSERT_EQ(plain.status, 0) << plain.err;
  // Without --cash-share there is no border_mixed row.
  EXPECT_EQ(rows(ReadCsv(plain.out)).count("border_mixed"), 0u);

  struct Case {
    const char* share;
    const char* equals;  // the row it must match, or none
    double factor;       // of border_4yen, at kankin 3.2
  };
  // At kankin 3.2 the all-cash border is 4/3.2 = 1.25 times the 4-yen one. A share mixes the two
  // linearly: (1 − 0.25)·1 + 0.25·1.25 = 1.0625.
  for (const Case& c : {Case{"0", "border_4yen", 1}, Case{"1", "border_cash", 1.25},
                        Case{"0.25", nullptr, 1.0625}}) {
    std::vector<std::string> args = base;
    args.insert(args.end(), {"--kankin", "3.2", "--cash-share", c.share});
    const RunOutput r = Pokosim(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const CsvTable t = ReadCsv(r.out);
    const auto at = rows(t);
    ASSERT_EQ(at.count("border_mixed"), 1u) << c.share;
    const std::size_t mixed = at.at("border_mixed");
    // border_mixed must sit directly after border_cash.
    EXPECT_EQ(mixed, at.at("border_cash") + 1);
    const std::size_t four = at.at("border_4yen");
    for (const char* column : {"closed_form", "simulated", "simulated_lo", "simulated_hi"}) {
      // By hand, with 3.2 as a decimal; the premise is its float.
      EXPECT_NEAR(t.At(mixed, column), c.factor * t.At(four, column), 1e-7 * t.At(four, column))
          << c.share << " " << column;
      if (c.equals) {
        // At share 0 or 1 the mixed border must equal its end row with a far tighter tolerance
        // than the by-hand factor allows.
        EXPECT_NEAR(t.At(mixed, column), t.At(at.at(c.equals), column), 1e-12 * t.At(four, column))
            << c.share << " " << column;
      }
    }
  }
  TempDir dir;
  std::vector<std::string> json = base;
  json.back() = "json";
  // The share is recorded in the run section of both stdout and the summary file, and border_mixed
  // joins both summary sections.
  json.insert(json.end(), {"--cash-share", "0.5", "--summary", dir / "s.json"});
  const RunOutput r = Pokosim(json);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ParseJson(r.out)["run"]["cash_share"], 0.5);
  const nlohmann::json summary = ParseJson(ReadFile(dir / "s.json"));
  EXPECT_EQ(summary["run"]["cash_share"], 0.5);
  EXPECT_TRUE(summary["summary"]["closed_form"].contains("border_mixed"));
  EXPECT_TRUE(summary["summary"]["simulated"].contains("border_mixed"));
}

TEST(BorderCommandTest, ACashShareOutsideZeroToOneIsRefusedWithTheRange) {
  // Each value must be refused with the usage status and a message quoting it, and nothing on
  // stdout. The list covers a negative, a value above 1, a word, nan, inf, two decimal points and
  // the empty string.
  for (const char* share : {"-0.1", "1.5", "x", "nan", "inf", "0.5.1", ""}) {
    const RunOutput r = Pokosim({"border", "--days", "10", "--cash-share", share});
    EXPECT_EQ(r.status, kExitUsage) << share;
    EXPECT_NE(r.err.find("--cash-share: '" + std::string(share) + "' is not a share from 0 to 1"),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
  // sweep refuses --cash-share altogether.
  const RunOutput sweep = Pokosim({"sweep", "--kaiten", "20", "--cash-share", "0.5"});
  EXPECT_EQ(sweep.status, kExitUsage) << sweep.err;
}

TEST(AnalysisDaysTest, BorderAndSweepPlaySixtyFourThousandDaysUnlessTold) {
  for (const char* command : {"border", "sweep"}) {
    // --print-config prints the settings, so the default day count can be read without playing.
    const RunOutput r = Pokosim({command, "--kankin", "2.5", "--print-config"});
    // --kankin is the sweep's axis, and a premise of border.
    ASSERT_EQ(r.status, 0) << command << ": " << r.err;
    EXPECT_NE(r.out.find("days = 64000\n"), std::string::npos) << r.out;
  }
  const RunOutput plain = Pokosim({"--print-config"});
  // Without border or sweep the default is 30 days.
  EXPECT_NE(plain.out.find("days = 30\n"), std::string::npos) << plain.out;
}

TEST(SweepCommandTest, PointsInOrderWithTheBorderInTheSummary) {
  // kaiten 16:40:8 gives 16, 24, 32 and 40, and with two kankin values that makes 8 points. kaiten
  // changes fastest, so point i has the (i % 4)th kaiten, and the first four points have kankin
  // 2.5.
  const RunOutput r = Pokosim({"sweep", "--kaiten", "16:40:8", "--kankin", "2.5,4", "--days", "300",
                               "--seed", "2", "-f", "json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json doc = ParseJson(r.out);
  const nlohmann::json& points = doc["points"];
  ASSERT_EQ(points.size(), 8u);
  const double kaiten[] = {16, 24, 32, 40};
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(points[i]["kaiten"].get<double>(), kaiten[i % 4]);
    EXPECT_EQ(points[i]["kankin"].get<double>(), i < 4 ? 2.5 : 4);
    // Each point carries balance_per_day and per_hour, each strictly inside its interval.
    for (const char* name : {"balance_per_day", "per_hour"}) {
      const double v = points[i][name];
      const double lo = points[i][std::string(name) + "_lo"];
      const double hi = points[i][std::string(name) + "_hi"];
      EXPECT_LT(lo, v);
      EXPECT_GT(hi, v);
    }
  }
  // More spins for the yen, and more yen for the balls, never hurt by much.
  EXPECT_LT(points[0]["balance_per_day"].get<double>(), points[3]["balance_per_day"].get<double>());
  EXPECT_LT(points[0]["balance_per_day"].get<double>(), points[4]["balance_per_day"].get<double>());

  // One border per kankin value, found along kaiten and strictly inside the swept range.
  const nlohmann::json& borders = doc["summary"]["borders"];
  ASSERT_EQ(borders.size(), 2u);
  for (const nlohmann::json& b : borders) {
    EXPECT_EQ(b["along"], "kaiten");
    ASSERT_TRUE(b["border"].is_number()) << b;
    EXPECT_GT(b["border"].get<double>(), 16);
    EXPECT_LT(b["border"].get<double>(), 40);
  }
  // Balls worth more put the break-even lower.
  EXPECT_LT(borders[1]["border"].get<double>(), borders[0]["border"].get<double>());
}

// The engine rounds what a spin costs: 20 spins per 1000 yen cost 50 yen or
// 13 balls (12.5 rounded), 20.25 cost 49 yen (49.38) or 12 balls (12.35).
// Points that cost the same play the same days, and the border in those
// effective terms agrees with the border command's.
TEST(SweepCommandTest, PointsSayWhatASpinCostsAndTheBorderIsFoundAtTheSteps) {
  // 19:22:0.25 gives (22 − 19)/0.25 + 1 = 13 points.
  const RunOutput r = Pokosim({"sweep", "--kaiten", "19:22:0.25", "--kankin", "4", "--days", "3000",
                               "--seed", "2", "-f", "json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json doc = ParseJson(r.out);
  const nlohmann::json& points = doc["points"];
  ASSERT_EQ(points.size(), 13u);
  // On a miss the failure is recorded and the first point is returned, so the rest of the test can
  // still run.
  const auto at = [&](double kaiten) -> const nlohmann::json& {
    for (const nlohmann::json& p : points) {
      if (p["kaiten"].get<double>() == kaiten) return p;
    }
    ADD_FAILURE() << "no point at " << kaiten;
    return points[0];
  };
  struct Cost {
    double kaiten, yen, balls;
  };
  // At 20.5, a spin costs 48.78 yen, rounded to 49, or 12.20 balls, rounded to 12. At 22 it costs
  // 45.45 yen, rounded to 45, or 11.36 balls, rounded to 11. The effective kaiten are 1000/yen and
  // 250/balls.
  for (const Cost c :
       {Cost{20, 50, 13}, Cost{20.25, 49, 12}, Cost{20.5, 49, 12}, Cost{22, 45, 11}}) {
    const nlohmann::json& p = at(c.kaiten);
    EXPECT_EQ(p["yen_per_spin"].get<double>(), c.yen) << c.kaiten;
    EXPECT_EQ(p["balls_per_spin"].get<double>(), c.balls) << c.kaiten;
    EXPECT_DOUBLE_EQ(p["effective_kaiten_cash"].get<double>(), 1000 / c.yen) << c.kaiten;
    EXPECT_DOUBLE_EQ(p["effective_kaiten_balls"].get<double>(), 250 / c.balls) << c.kaiten;
  }
  // Same cost, same days.
  EXPECT_EQ(at(20.25)["balance_per_day"], at(20.5)["balance_per_day"]);

  const nlohmann::json& b = doc["summary"]["borders"][0];
  ASSERT_TRUE(b["border_effective"].is_number()) << b;
  EXPECT_LE(b["border_effective_lo"].get<double>(), b["border_effective"].get<double>());
  EXPECT_GE(b["border_effective_hi"].get<double>(), b["border_effective"].get<double>());
  // The sign changes between two neighbouring points, whose balances straddle zero.
  const double step_lo = b["step_lo"].get<double>();
  const double step_hi = b["step_hi"].get<double>();
  // step_lo and step_hi are neighbouring points one step, 0.25, apart, and the product of their
  // balances must be negative.
  EXPECT_DOUBLE_EQ(step_hi - step_lo, 0.25);
  EXPECT_LT(
      at(step_lo)["balance_per_day"].get<double>() * at(step_hi)["balance_per_day"].get<double>(),
      0);
  // Within the border command's interval of its 4-yen border, played over as many days.
  const CsvTable border = ReadCsv(
      Pokosim({"border", "--kankin", "4", "--days", "3000", "--seed", "2", "-f", "csv"}).out);
  std::size_t row = 0;
  while (row < border.rows.size() && border.Text(row, "figure") != "border_4yen") ++row;
  ASSERT_LT(row, border.rows.size());
  EXPECT_LE(b["border_effective_lo"].get<double>(), border.At(row, "simulated_hi"));
  EXPECT_GE(b["border_effective_hi"].get<double>(), border.At(row, "simulated_lo"));
}

TEST(SweepCommandTest, SameOutputForAnyThreadCount) {
  const std::vector<std::string> args = {"sweep",  "--kaiten", "20:30:5", "--days", "700",
                                         "--seed", "11",       "-f",      "csv"};
  std::string reference;
  for (const char* threads : {"1", "2", "7"}) {
    std::vector<std::string> a = args;
    a.insert(a.end(), {"--threads", threads});
    const RunOutput r = Pokosim(a);
    ASSERT_EQ(r.status, 0) << r.err;
    // The first run's stdout and stderr are the reference, and every thread count must reproduce
    // them byte for byte.
    if (reference.empty()) reference = r.out + r.err;
    EXPECT_EQ(r.out + r.err, reference) << threads << " threads";
  }
  // The CSV output ends with a border section, so only the text before the word border is read as
  // the points table.
  EXPECT_EQ(ReadCsv(reference.substr(0, reference.find("border"))).header,
            (std::vector<std::string>{"kaiten", "kankin", "yen_per_spin", "balls_per_spin",
                                      "effective_kaiten_cash", "effective_kaiten_balls",
                                      "balance_per_day", "balance_per_day_lo", "balance_per_day_hi",
                                      "per_hour", "per_hour_lo", "per_hour_hi"}));
}

// A point of a kaiten × kankin grid plays the very days of the same point
// swept alone: every figure of its record is the same.
TEST(SweepCommandTest, AGridPointIsTheSinglePointSweep) {
  // A 2×2 grid: row 0 is kaiten 20 with kankin 3, and row 3 is kaiten 25 with kankin 4, since
  // kaiten changes fastest.
  const CsvTable grid = ReadCsv(Pokosim({"sweep", "--kaiten", "20,25", "--kankin", "3,4", "--days",
                                         "300", "--seed", "8", "-f", "csv"})
                                    .out);
  ASSERT_EQ(grid.rows.size(), 4u);
  for (const auto& [kaiten, kankin, row] : {std::tuple{"25", "4", 3}, std::tuple{"20", "3", 0}}) {
    const RunOutput single = Pokosim({"sweep", "--kaiten", kaiten, "--kankin", kankin, "--days",
                                      "300", "--seed", "8", "-f", "csv"});
    ASSERT_EQ(single.status, 0) << single.err;
    const CsvTable one = ReadCsv(single.out.substr(0, single.out.find("border")));
    ASSERT_EQ(one.rows.size(), 1u);
    // Whole rows are compared as text, every figure included.
    EXPECT_EQ(one.rows[0], grid.rows[static_cast<std::size_t>(row)]) << kaiten << " " << kankin;
  }
}

// A grid over any two premises plays at each point the days of that point
// swept alone, its premises given as plain options; the record names each
// swept premise in a column of its own.
TEST(SweepCommandTest, AGridPointOverAnyPremiseIsThePlainRun) {
  struct Case {
    std::vector<std::string> grid;
    std::size_t row;
    std::vector<std::string> plain;
    std::map<std::string, double> swept;
  };
  // Each case gives a grid, the row of one of its points, the plain options that play that point
  // alone, and the swept values that row must show. A plain sweep needs --kaiten or --kankin.
  // Where the grid sweeps neither, the plain run gives kaiten 30, the value the grid points play
  // at, as the refused limiter point's message shows.
  const Case cases[] = {
      {{"sweep", "--kakuritu", "200,300", "--kaiten", "20,25"},
       3,
       {"--kakuritu", "300", "sweep", "--kaiten", "25"},
       {{"kakuritu", 300}, {"kaiten", 25}}},
      {{"sweep", "--dedama", "1500:2500:1000", "--giveup", "10000,30000"},
       1,
       {"--dedama", "2500", "--giveup", "10000", "sweep", "--kaiten", "30"},
       {{"dedama", 2500}, {"giveup", 10000}}},
      {{"sweep", "--kakuhenritu", "2,4", "--playjikan", "5,10", "--type", "cash"},
       2,
       {"--kakuhenritu", "2", "--playjikan", "10", "--type", "cash", "sweep", "--kaiten", "30"},
       {{"kakuhenritu", 2}, {"playjikan", 10}}},
      {{"sweep", "--limiter", "1:3:2", "--kankin", "3,4"},
       2,
       {"--limiter", "1", "sweep", "--kankin", "4"},
       {{"limiter", 1}, {"kankin", 4}}},
  };
  // The same days, seed and format are added to both runs.
  const std::vector<std::string> run = {"--days", "200", "--seed", "8", "-f", "csv"};
  for (const Case& c : cases) {
    std::vector<std::string> grid_args = c.grid;
    std::vector<std::string> plain_args = c.plain;
    grid_args.insert(grid_args.end(), run.begin(), run.end());
    plain_args.insert(plain_args.end(), run.begin(), run.end());
    const RunOutput g = Pokosim(grid_args);
    ASSERT_EQ(g.status, 0) << g.err;
    const CsvTable grid = ReadCsv(g.out);
    ASSERT_EQ(grid.rows.size(), 4u) << c.grid[1];
    const RunOutput p = Pokosim(plain_args);
    ASSERT_EQ(p.status, 0) << p.err;
    const CsvTable plain = ReadCsv(p.out);
    ASSERT_EQ(plain.rows.size(), 1u);
    // Every column of the plain record must match as text. The grid record also has a column for
    // each swept premise, checked next.
    for (const std::string& column : plain.header) {
      EXPECT_EQ(grid.Text(c.row, column), plain.Text(0, column)) << c.grid[1] << " " << column;
    }
    for (const auto& [premise, value] : c.swept) {
      EXPECT_EQ(grid.At(c.row, premise), value) << premise;
    }
  }
}

// One value of a premise after `sweep` is the premise, as it always was: the
// same records as the premise given before it, 無制限 included.
TEST(SweepCommandTest, OneValueOfAnotherPremiseIsThatPremise) {
  // A limiter of 無制限 and a giveup of 1 are each given after sweep or before it; stdout and stderr
  // must match.
  const std::vector<std::string> run = {"--days", "100", "--seed", "3", "-f", "csv"};
  for (const auto& [after, before] : {
           std::pair<std::vector<std::string>, std::vector<std::string>>{
               {"sweep", "--kaiten", "20,25", "--limiter", "無制限"},
               {"--limiter", "無制限", "sweep", "--kaiten", "20,25"}},
           {{"sweep", "--kankin", "3,4", "--giveup", "1"},
            {"--giveup", "1", "sweep", "--kankin", "3,4"}},
       }) {
    std::vector<std::string> a = after;
    std::vector<std::string> b = before;
    a.insert(a.end(), run.begin(), run.end());
    b.insert(b.end(), run.begin(), run.end());
    const RunOutput one = Pokosim(a);
    const RunOutput other = Pokosim(b);
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, other.out) << after[3];
    EXPECT_EQ(one.err, other.err) << after[3];
  }
}

// Along kaiten the border is found per value of the other premise; where
// kaiten is not swept the summary says there is none rather than claim one.
TEST(SweepCommandTest, TheBorderRunsAlongKaitenOnly) {
  // Plays a sweep with fixed days, seed and JSON output and returns its summary.
  const auto summary = [](std::vector<std::string> args) {
    args.insert(args.end(), {"--days", "300", "--seed", "2", "-f", "json"});
    const RunOutput r = Pokosim(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return ParseJson(r.out)["summary"];
  };
  // kaiten 14:42:4 gives 8 values. There is one border per kakuritu value, in the order given,
  // each found along kaiten.
  const nlohmann::json along = summary({"sweep", "--kakuritu", "250,400", "--kaiten", "14:42:4"});
  ASSERT_EQ(along["borders"].size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(along["borders"][i]["along"], "kaiten");
    EXPECT_EQ(along["borders"][i]["kakuritu"], i == 0 ? 250 : 400);
  }
  // Rarer jackpots need more spins for the money.
  EXPECT_LT(along["borders"][0]["border"].get<double>(),
            along["borders"][1]["border"].get<double>());
  // When borders are found there is no no_border note.
  EXPECT_FALSE(along.contains("no_border"));
  // When kaiten is not swept the borders list is empty and no_border says why; this includes a
  // one-value dedama range, 2000:2000:1.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"sweep", "--kakuritu", "250,400"},
        std::vector<std::string>{"sweep", "--kankin", "2,4", "--giveup", "10000,30000"},
        std::vector<std::string>{"sweep", "--dedama", "2000:2000:1", "--kankin", "2,4"}}) {
    const nlohmann::json none = summary(args);
    EXPECT_TRUE(none["borders"].empty()) << args[1];
    EXPECT_NE(none["no_border"].get<std::string>().find("kaiten is not swept"), std::string::npos);
  }
}

// Either axis takes steps or a list.
TEST(SweepCommandTest, KankinTakesStepsAsKaitenDoes) {
  // 3:4:0.5 gives 3, 3.5 and 4.
  const RunOutput r = Pokosim({"sweep", "--kaiten", "25", "--kankin", "3:4:0.5", "--days", "20",
                               "--seed", "1", "-f", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  const CsvTable t = ReadCsv(r.out);
  ASSERT_EQ(t.rows.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(t.At(i, "kankin"), 3 + 0.5 * static_cast<double>(i));
  // A range without a step is refused with status 2.
  EXPECT_EQ(Pokosim({"sweep", "--kankin", "3:4", "--days", "20"}).status, 2);
}

// Covers plain days, players, one-axis sweeps and grids, each writing its chart. The extension may
// be in capitals, and without --plot-size the SVG viewBox is 800 × 500.
TEST(PlotOptionTest, EveryRunDrawsItsChartAtTheAskedSize) {
  TempDir dir;
  const std::vector<std::vector<std::string>> runs = {
      {"--days", "5", "--seed", "1", "--plot", dir / "days.png", "-f", "csv"},
      {"--days", "4", "--players", "20", "--seed", "1", "--plot", dir / "players.svg",
       "--plot-size", "640x400", "-f", "csv"},
      {"sweep", "--kaiten", "24:30:3", "--days", "50", "--seed", "1", "--plot", dir / "sweep.PNG",
       "--plot-size", "640x400", "-f", "csv"},
      {"sweep", "--kankin", "2,3,4", "--kaiten", "25", "--days", "50", "--seed", "1",
       "--plot-value", "per_hour", "--plot", dir / "per_hour.svg", "-f", "csv"},
      // Both axes swept: the heat map.
      {"sweep", "--kaiten", "20:30:5", "--kankin", "2.5,4", "--days", "50", "--seed", "1",
       "--plot-value", "per_hour", "--plot", dir / "grid.png", "--plot-size", "640x400", "-f",
       "csv"},
      {"sweep", "--kaiten", "20:30:5", "--kankin", "2.5,4", "--days", "50", "--seed", "1", "--plot",
       dir / "grid.svg", "-f", "csv"},
      // Any two premises, kaiten or not; and one alone as curves.
      {"sweep", "--kakuritu", "250:350:50", "--kankin", "2.5,4", "--days", "50", "--seed", "1",
       "--plot", dir / "premises.svg", "-f", "csv"},
      {"sweep", "--limiter", "1,5", "--kakuritu", "200,300", "--days", "50", "--seed", "1",
       "--plot", dir / "premises.png", "--plot-size", "640x400", "-f", "csv"},
      {"sweep", "--playjikan", "4,8,12", "--days", "50", "--seed", "1", "--plot",
       dir / "playjikan.svg", "-f", "csv"},
  };
  for (const auto& args : runs) {
    const RunOutput r = Pokosim(args);
    EXPECT_EQ(r.status, 0) << r.err;
  }
  // A size above 1000 bytes shows that a chart was drawn rather than an empty file.
  EXPECT_TRUE(std::filesystem::file_size(dir / "days.png") > 1000);
  EXPECT_TRUE(std::filesystem::file_size(dir / "per_hour.svg") > 1000);
  EXPECT_NE(ReadFile(dir / "players.svg").find("viewBox=\"0 0 640 400\""), std::string::npos);
  const std::string png = ReadFile(dir / "sweep.PNG");
  ASSERT_GT(png.size(), 24u);
  // The PNG header's width and height, big-endian at bytes 16 and 20.
  const auto word = [&](std::size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) |
           (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  // The asked size, 640 × 400, reaches the PNG.
  EXPECT_EQ(word(16), 640);
  EXPECT_EQ(word(20), 400);
  const std::string grid = ReadFile(dir / "grid.png");
  ASSERT_GT(grid.size(), 1000u);
  // Bytes 16 to 23 hold the width and height, so equal bytes mean equal sizes.
  EXPECT_EQ(grid.substr(16, 8), png.substr(16, 8));  // 640 × 400 as well
  EXPECT_NE(ReadFile(dir / "grid.svg").find("viewBox=\"0 0 800 500\""), std::string::npos);
  EXPECT_EQ(ReadFile(dir / "premises.png").substr(16, 8), png.substr(16, 8));
  for (const char* file : {"premises.svg", "playjikan.svg"}) {
    EXPECT_NE(ReadFile(dir / file).find("viewBox=\"0 0 800 500\""), std::string::npos) << file;
  }
}

// Each case is refused with the usage status and its message before any day is played, leaving
// stdout empty.
TEST(PlotOptionTest, WhatCannotBeRunIsRefusedBeforePlaying) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // kaiten 0 fails as a point of the grid, and its message names the point, kankin 2.27 included.
  // Three axes are refused, since a sweep takes two at most.
  const Case cases[] = {
      {{"--plot", "chart.pdf"}, "--plot: a plot is written as .png or .svg"},
      {{"--plot-size", "800by500"}, "--plot-size: '800by500' is not WxH"},
      {{"border", "--plot", "b.png"}, "border has no chart"},
      {{"sweep", "--kaiten", "20", "--plot-value", "per_week"},
       "--plot-value: is per_day or per_hour, not \"per_week\""},
      {{"--plot-value", "per_hour"}, "unexpected arguments \"--plot-value\""},
      {{"border", "--players", "10"}, "cannot go with --players"},
      {{"sweep"}, "sweep needs --kaiten A:B:STEP or --kankin LIST"},
      {{"sweep", "--kaiten", "36:20:1"}, "--kaiten: B must not be below A"},
      {{"sweep", "--kankin", "2.5,x"}, "--kankin: value: 'x' is not a number"},
      {{"sweep", "--kaiten", "0:10:5", "--days", "10"}, "sweep point kaiten 0, kankin 2.27"},
      {{"sweep", "--limiter", "0,3", "--days", "10"},
       "sweep point limiter 0, kaiten 30, kankin 2.27: --limiter"},
      {{"sweep", "--dedama", "2000:1000:100"}, "--dedama: B must not be below A"},
      {{"sweep", "--playjikan", "5:10:0"}, "--playjikan: STEP must be above 0"},
      {{"sweep", "--giveup", "1e4,x"}, "--giveup: value: 'x' is not a number"},
      {{"sweep", "--kakuritu", "300,400", "--kaiten", "20", "--kankin", "3"},
       "sweep: --kakuritu, --kaiten and --kankin are 3 axes; a sweep takes one, or two"},
  };
  for (const Case& c : cases) {
    const RunOutput r = Pokosim(c.args);
    EXPECT_EQ(r.status, kExitUsage) << c.args.front();
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

// A run spread over two processes, played here: each plays its half of the
// items and only the writing one receives the merged sums.
TEST(PointsRunnerTest, TheWriterWritesWhatOneMachineWritesTheOtherNothing) {
  // A JSON-lines sweep and a border run for the cash machine, each played once whole and then in
  // two halves.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"sweep", "--kaiten", "18:26:4", "--days", "600", "--seed", "6", "-f", "jsonl"},
           {"border", "--type", "cash", "--days", "900", "--seed", "8", "-f", "csv"}}) {
    const RunOutput plain = Pokosim(args);
    ASSERT_EQ(plain.status, 0) << plain.err;

    TempDir dir;
    std::vector<std::string> with_files = args;
    with_files.insert(with_files.end(), {"--summary", dir / "summary.json", "-o", dir / "records"});
    if (args[0] == "sweep") with_files.insert(with_files.end(), {"--plot", dir / "chart.svg"});
    // Records how many items each process played, in turn, and collects all sums in item order.
    std::vector<uint64_t> played_by;  // items played by each process, in turn
    std::vector<batch::DaySums> items;
    // half(true) plays the first half of the items and returns nothing. half(false) plays the rest
    // and merges all items into the run's sums.
    const auto half = [&](bool first) {
      return [&, first](const batch::PointsRun& run, const batch::Control& control) {
        // A share cut short by a signal would be merged as if it were whole.
        EXPECT_FALSE(control.stop);
        const uint64_t count = batch::PointItems(run);
        const uint64_t begin = first ? 0 : count / 2;
        const uint64_t end = first ? count / 2 : count;
        const std::vector<batch::DaySums> mine = batch::SimulateItems(run, {begin, end}, control);
        played_by.push_back(mine.size());
        // The first half goes to the front, so the items stay in item order whichever half arrives
        // first.
        items.insert(first ? items.begin() : items.end(), mine.begin(), mine.end());
        return first ? std::vector<batch::DaySums>{} : batch::MergeItems(run, items);
      };
    };
    // The non-writing process starts with a signal already recorded, yet must play its share
    // whole: its hook gets no stop function, and it exits 0.
    const std::atomic<int> signalled{2};
    Environment other;
    other.run_points = half(true);
    other.writes = false;
    other.interrupted = &signalled;
    std::ostringstream nothing;
    EXPECT_EQ(RunPokosim(with_files, nothing, nothing, other), 0);
    EXPECT_EQ(nothing.str(), "");
    // Although --summary, -o and, for sweep, --plot were given, a process with writes false leaves
    // no file and prints nothing.
    EXPECT_TRUE(dir.Files().empty()) << dir.Files().front();

    Environment writer;
    writer.cores = 2;
    writer.run_points = half(false);
    std::ostringstream out;
    std::ostringstream err;
    // The writer runs the plain arguments, and its stdout and stderr must be those of the single
    // run.
    ASSERT_EQ(RunPokosim(args, out, err, writer), 0) << err.str();
    EXPECT_EQ(out.str(), plain.out) << args[0];
    EXPECT_EQ(err.str(), plain.err) << args[0];
    // Each process must have played part of the items.
    ASSERT_EQ(played_by.size(), 2u);
    EXPECT_GT(played_by[0], 0u);
    EXPECT_GT(played_by[1], 0u);
  }
}

// The others wait for the writer's word before they play: a file it cannot
// open must reach them as a stop, not leave them waiting.
TEST(PointsRunnerTest, TheWriterTellsTheOthersWhetherItCouldOpenItsFiles) {
  // Covers a sweep, a border and a players run, each with -o into a directory that exists and into
  // one that does not.
  TempDir dir;
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"sweep", "--kaiten", "18,20", "--days", "300", "--seed", "1"},
           {"border", "--days", "300", "--seed", "1"},
           {"--players", "3", "--days", "2", "--seed", "1"}}) {
    for (const bool can_open : {true, false}) {
      std::vector<std::string> a = args;
      a.insert(a.end(), {"-o", dir / (can_open ? "records" : "missing/records")});
      std::vector<bool> said;
      Environment writer;
      // Records each word the writer gives. It must give exactly one, true when its files opened;
      // when they did not, it fails with kExitWriteError.
      writer.writer_ready = [&said](bool ready) {
        said.push_back(ready);
        return ready;
      };
      std::ostringstream out;
      std::ostringstream err;
      EXPECT_EQ(RunPokosim(a, out, err, writer), can_open ? 0 : kExitWriteError) << err.str();
      EXPECT_EQ(said, std::vector<bool>{can_open}) << a[0];

      bool played = false;
      Environment other;
      other.writes = false;
      // The others receive the writer's word from this hook and play only when it is true, exiting
      // 0 either way.
      other.writer_ready = [can_open](bool) { return can_open; };
      other.run_points = [&played](const batch::PointsRun& run, const batch::Control&) {
        played = true;
        // Plays nothing and returns empty sums, one per point.
        return std::vector<batch::DaySums>(run.points.size());
      };
      other.run_players = [&played](const batch::PlayersRun&, const batch::PlayerSink&,
                                    const batch::Control&) { played = true; };
      EXPECT_EQ(RunPokosim(a, out, err, other), 0);
      EXPECT_EQ(played, can_open) << a[0];
    }
  }
}

TEST(SweepCommandTest, ASignalStopsTheDaysAndWritesNothing) {
  const std::atomic<int> interrupted{2};
  // Signal 2 is recorded before the run, so the days stop, the status is kExitSignalBase plus the
  // signal, and stdout stays empty.
  const RunOutput r = Pokosim({"sweep", "--kaiten", "20:36:1", "--seed", "1"}, 1, &interrupted);
  EXPECT_EQ(r.status, kExitSignalBase + 2);
  EXPECT_TRUE(r.out.empty()) << r.out;
}

// The bound is on the grid, all axes together: each axis alone is allowed.
TEST(SweepCommandTest, GridOfMoreThanTenThousandPointsIsRefusedNamingItsAxes) {
  // Builds n distinct kankin values, 2, 2.0001 and onward, joined by commas.
  const auto list = [](int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += (i ? "," : "") + std::to_string(2 + i * 0.0001);
    return text;
  };
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // 1:1000:0.1 gives (1000 − 1)/0.1 + 1 = 9991 values, 20:120:1 gives 101 and 100:300:2 gives 101,
  // so each pair tops 10000 points. The message names --kakuritu first although --kankin was given
  // first. 1:10000:0.5 gives 19999 values and is refused by that axis alone.
  const Case cases[] = {
      {{"sweep", "--kaiten", "1:1000:0.1", "--kankin", list(10000)},
       "pokosim: sweep: --kaiten (9991 values) x --kankin (10000 values) make more than 10000 "
       "points"},
      {{"sweep", "--kaiten", "20:120:1", "--kankin", list(100)},
       "pokosim: sweep: --kaiten (101 values) x --kankin (100 values) make more than 10000 "
       "points"},
      {{"sweep", "--kankin", list(100), "--kakuritu", "100:300:2"},
       "pokosim: sweep: --kakuritu (101 values) x --kankin (100 values) make more than 10000 "
       "points"},
      {{"sweep", "--dedama", "1:10000:0.5"}, "--dedama: '1:10000:0.5' makes more than 10000"},
  };
  for (const Case& c : cases) {
    const RunOutput r = Pokosim(c.args);
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err.substr(0, 300);
  }
  // 20:119:1 gives 100 values, and 100 × 100 = 10000 points exactly is allowed.
  EXPECT_EQ(
      Pokosim({"sweep", "--kaiten", "20:119:1", "--kankin", list(100), "--print-config"}).status,
      0);
}

// The grid's set-up stops checking points once a signal came (the last point
// here is refused), and the days stop before the first.
TEST(SweepCommandTest, ASignalDuringSetUpStopsBeforeAnyDay) {
  // Signal 15 is recorded before the run. The kaiten list holds 0, a point that would be refused,
  // yet the run ends with the signal status rather than a usage error.
  const std::atomic<int> interrupted{15};
  bool stopped = false;
  Environment env;
  env.interrupted = &interrupted;
  // The hook is still called, and its stop must already report true.
  env.run_points = [&](const batch::PointsRun& run, const batch::Control& control) {
    stopped = control.stop && control.stop();
    return std::vector<batch::DaySums>(run.points.size());
  };
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string> args = {"sweep", "--kaiten", "20,25,0", "-s", "1"};
  EXPECT_EQ(RunPokosim(args, out, err, env), kExitSignalBase + 15) << err.str();
  EXPECT_TRUE(stopped);
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace pokomaru::cli::test
