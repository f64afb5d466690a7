// --method event: the same commands and formats as the spin method, days
// found from jackpot to jackpot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_test_support.h"

namespace pokomaru::cli {
namespace {

using test::ParseJson;
using test::Pokosim;
using Args = std::vector<std::string>;

// `args` is taken by value, so the caller's list is left unchanged.
Args With(Args args, const Args& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// `--history` together with the event method is a usage error that prints nothing to standard
// output, and the error names both options. An unknown method name is a usage error too.
TEST(MethodTest, HistoryIsRefusedWithTheEventMethod) {
  const auto r = Pokosim({"--seed", "1", "--method", "event", "--history"});
  EXPECT_EQ(r.status, kExitUsage);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("--history"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--method event"), std::string::npos) << r.err;
  EXPECT_EQ(Pokosim({"--method", "jump"}).status, kExitUsage);
}

TEST(MethodTest, RunObjectAndPresetNameTheMethod) {
  // The chosen method must appear both in the run object and as a line of the printed preset.
  for (const std::string method : {"spin", "event"}) {
    const auto r = Pokosim({"--seed", "5", "--days", "2", "--format", "json", "--method", method});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ParseJson(r.out)["run"]["method"], method);
    const auto preset = Pokosim({"--seed", "5", "--method", method, "--print-config"});
    EXPECT_NE(preset.out.find("method = \"" + method + "\"\n"), std::string::npos) << preset.out;
  }
  // Without --method, the days are the window's.
  EXPECT_EQ(Pokosim({"--seed", "5", "--days", "3"}).out,
            Pokosim({"--seed", "5", "--days", "3", "--method", "spin"}).out);
}

class EventOutputTest : public testing::TestWithParam<Args> {};

// The thread count must not change any byte of the event method's output.
TEST_P(EventOutputTest, IsTheSameForAnyThreadCount) {
  const Args args = With(GetParam(), {"--method", "event", "--seed", "99", "--format", "csv"});
  const auto one = Pokosim(With(args, {"--threads", "1"}));
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_FALSE(one.out.empty());
  for (const std::string threads : {"2", "5"}) {
    EXPECT_EQ(Pokosim(With(args, {"--threads", threads})).out, one.out) << threads;
  }
  // And differs from the spin method's days.
  EXPECT_NE(Pokosim(With(GetParam(), {"--seed", "99", "--format", "csv", "--threads", "1"})).out,
            one.out);
}

// The player batch, border and sweep commands, each checked under both methods.
INSTANTIATE_TEST_SUITE_P(Commands, EventOutputTest,
                         testing::Values(Args{"--players", "40", "--days", "3"},
                                         Args{"border", "--days", "700"},
                                         Args{"sweep", "--days", "600", "--kaiten", "20:30:5"}));

TEST(MethodTest, EventJackpotsAreTheDaysJackpots) {
  const std::string file = ::testing::TempDir() + "/event_jackpots.csv";
  const auto r = Pokosim(
      {"--seed", "8", "--days", "20", "--method", "event", "--format", "csv", "--jackpots", file});
  ASSERT_EQ(r.status, 0) << r.err;
  // One record per jackpot of every day.
  double jackpots = 0;
  const std::vector<std::string> days = test::Lines(r.out);
  const std::vector<std::string> heading = test::Split(days.at(0), ',');
  // The position of the "jackpots" column in the CSV header.
  const auto column = std::find(heading.begin(), heading.end(), "jackpots") - heading.begin();
  for (std::size_t d = 1; d < days.size(); ++d) {
    jackpots += std::stod(test::Split(days[d], ',').at(static_cast<std::size_t>(column)));
  }
  std::ifstream in(file);
  std::string line;
  std::size_t records = 0;
  while (std::getline(in, line)) ++records;
  EXPECT_GT(jackpots, 0);
  // The jackpot file must hold one record for every jackpot counted in the day rows.
  EXPECT_EQ(static_cast<double>(records - 1), jackpots);
}

}  // namespace
}  // namespace pokomaru::cli
