/*
 * Runs the real program through test::Pokosim and checks that its output depends only on the seed.
 * Repeated runs with one seed must give identical bytes in several formats, and a different seed
 * must change them. The number of threads must leave a players run unchanged, and each player must
 * match a single run on its own seed. A seed taken from the clock is printed to standard error
 * and, passed back with --seed, repeats the run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_test_support.h"

namespace pokomaru::cli {
namespace {

using test::ParseJson;
using test::Pokosim;

// Near the top of the 64-bit range, so that the players' seeds wrap to 0.
constexpr uint64_t kHighSeed = 18446744073709551610ull;

using Args = std::vector<std::string>;

// Takes args by value so the caller's vector is left as it was; the result is args followed by
// more.
Args With(Args args, const Args& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

class SameSeedTest : public testing::TestWithParam<Args> {};

// Standard error must be empty because the seed is given explicitly; only the clocked run in the
// Seed test below writes a "seed" line.
TEST_P(SameSeedTest, GivesByteIdenticalOutput) {
  const Args args = With(GetParam(), {"--seed", "77"});
  const auto first = Pokosim(args);
  const auto second = Pokosim(args);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_FALSE(first.out.empty());
  EXPECT_EQ(first.out, second.out);
  EXPECT_EQ(first.err, "");
  // And the seed is what decides it.
  EXPECT_NE(Pokosim(With(GetParam(), {"--seed", "78"})).out, first.out);
}

// Covers the table with --history, csv, json for the cash type, and a five-player run as table and
// as jsonl.
INSTANTIATE_TEST_SUITE_P(
    Formats, SameSeedTest,
    testing::Values(Args{"--days", "40", "--history"}, Args{"--days", "40", "--format", "csv"},
                    Args{"--days", "40", "--format", "json", "--type", "cash"},
                    Args{"--players", "5", "--days", "8"},
                    Args{"--players", "5", "--days", "8", "--format", "jsonl"}));

class ThreadCountTest : public testing::TestWithParam<std::string> {};

// With 13 players from kHighSeed the seeds run to 2^64 − 1 at player 5 and then wrap, so players 6
// to 12 play with seeds 0 to 6 on whichever thread takes them.
TEST_P(ThreadCountTest, PlayersGiveTheSameOutputOnOneThreadAndOnFour) {
  const Args args = {
      "--seed",  std::to_string(kHighSeed), "--players", "13", "--days", "12", "--format",
      GetParam()};
  const auto one = Pokosim(With(args, {"--threads", "1"}));
  const auto four = Pokosim(With(args, {"--threads", "4"}));
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(one.out, four.out);
  // The environment's three cores, and more threads than players.
  EXPECT_EQ(Pokosim(args).out, one.out);
  EXPECT_EQ(Pokosim(With(args, {"--threads", "64"})).out, one.out);
}

INSTANTIATE_TEST_SUITE_P(Formats, ThreadCountTest,
                         testing::Values("table", "csv", "jsonl", "json"));

TEST(Players, EachPlaysAsASinglePlayerWithItsOwnSeed) {
  const auto players = Pokosim(
      {"--seed", std::to_string(kHighSeed), "--players", "9", "--days", "6", "--format", "json"});
  ASSERT_EQ(players.status, 0) << players.err;
  const auto document = ParseJson(players.out);
  const auto& records = document["players"];
  ASSERT_EQ(records.size(), 9u);
  for (uint64_t i : {0u, 5u, 6u, 8u}) {  // 6 and 8 play with the wrapped seeds 0 and 2
    // Unsigned addition wraps modulo 2^64, so i = 6 gives 0 and i = 8 gives 2, and the record must
    // print that wrapped value as a string.
    const uint64_t seed = kHighSeed + i;
    const auto& player = records[i];
    EXPECT_EQ(player["player"], i);
    EXPECT_EQ(player["seed"], std::to_string(seed));

    const auto alone = Pokosim({"--seed", std::to_string(seed), "--days", "6", "--format", "json"});
    const auto total = ParseJson(alone.out)["summary"];
    EXPECT_EQ(ParseJson(alone.out)["run"]["seed"], std::to_string(seed));
    // A player's record and the single run's summary share these key names, and the figures must
    // match exactly, not within a tolerance.
    for (const char* key : {"balance", "hours", "per_hour", "first_hits", "jackpots"}) {
      EXPECT_EQ(player[key].get<double>(), total[key].get<double>())
          << "player " << i << " " << key;
    }
  }
}

// The second argument to Pokosim is the seed this run takes when no --seed is given; the run
// reports it as "seed 4242" and gets the same csv when the seed is passed explicitly.
TEST(Seed, FromTheClockIsPrintedAndRepeatsTheRun) {
  const auto clocked = Pokosim({"--days", "3", "--format", "csv"}, 4242);
  EXPECT_EQ(clocked.status, 0);
  EXPECT_EQ(clocked.err, "seed 4242\n");
  EXPECT_EQ(Pokosim({"--days", "3", "--format", "csv", "--seed", "4242"}).out, clocked.out);
}

}  // namespace
}  // namespace pokomaru::cli
