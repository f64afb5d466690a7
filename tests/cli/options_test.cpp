/*
 * Runs the pokosim command through the test helper Pokosim, which returns its exit status,
 * standard output and standard error, and checks how the command line is read. Malformed options
 * are BadOption cases. Each must end with status 2, a single pokosim: line naming the option, and
 * empty standard output. Refused premise values are Refusal cases whose whole standard error is
 * compared line by line. The remaining tests cover overflow during play, help, version, the
 * equivalent spellings of an option, choice texts and the largest bounds.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli_test_support.h"

namespace pokomaru::cli {
namespace {

using test::Lines;
using test::Pokosim;

// One malformed command line and the text its sole error line must contain. named is the option as
// the message spells it, so a short form such as -d is expected as --days.
struct BadOption {
  std::vector<std::string> args;
  std::string named;  // what the one line on standard error must mention
};

// Lets gtest show a failing case by its argument list rather than as raw bytes.
void PrintTo(const BadOption& c, std::ostream* os) {
  *os << testing::PrintToString(c.args);
}

class BadOptionTest : public testing::TestWithParam<BadOption> {};

TEST_P(BadOptionTest, OneLineOnStandardErrorNothingOnStandardOutput) {
  const BadOption& c = GetParam();
  const auto r = Pokosim(c.args);
  // Status 2 marks a usage fault, distinct from the status 1 that the write-error tests expect.
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  const auto lines = Lines(r.err);
  ASSERT_EQ(lines.size(), 1u) << r.err;
  EXPECT_TRUE(lines[0].starts_with("pokosim: ")) << lines[0];
  EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
}

// Cases cover unknown options and stray operands. After --, everything is an operand, so -d is
// named in quotes. A missing value is not taken from the next option. Values may be zero,
// negative, fractional, in exponent or hex form, or empty after =. Some options are refused in
// combination. 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold exactly.
// 18446744073709551616 is 2^64, one past the largest 64-bit unsigned value.
INSTANTIATE_TEST_SUITE_P(
    Options, BadOptionTest,
    testing::Values(BadOption{{"--bogus", "1"}, "--bogus"}, BadOption{{"stray"}, "stray"},
                    BadOption{{"-x", "5"}, "-x"}, BadOption{{"--", "-d", "5"}, "\"-d\""},
                    BadOption{{"--days"}, "--days"}, BadOption{{"--days", "--seed", "1"}, "--days"},
                    BadOption{{"--days", "0"}, "--days"}, BadOption{{"-d", "-3"}, "--days"},
                    BadOption{{"--days", "1.5"}, "--days"}, BadOption{{"--days", "ten"}, "--days"},
                    BadOption{{"--days="}, "--days"}, BadOption{{"--days", "1e3"}, "--days"},
                    BadOption{{"--days", "0x10"}, "--days"},
                    // The day counter is a 32-bit float: whole numbers are exact up to 2^24.
                    BadOption{{"--days", "16777217"}, "--days"},
                    BadOption{{"--days", "99999999999999999999"}, "--days"},
                    BadOption{{"--players", "0"}, "--players"},
                    BadOption{{"-p", "10000001"}, "--players"},
                    BadOption{{"--threads", "1025"}, "--threads"},
                    BadOption{{"-t", "0"}, "--threads"}, BadOption{{"--seed", "-1"}, "--seed"},
                    BadOption{{"--seed", "18446744073709551616"}, "--seed"},
                    BadOption{{"--format", "xml"}, "--format"},
                    BadOption{{"-f", "JSON"}, "--format"}, BadOption{{"--type", "slot"}, "--type"},
                    BadOption{{"--players", "2", "--history"}, "--history"},
                    BadOption{{"--format", "csv", "--history"}, "--history"},
                    BadOption{{"--players", "2", "--jackpots", "j.csv"}, "--jackpots"},
                    BadOption{{"--bands", "b.csv"}, "--bands"},
                    BadOption{{"-p", "100000", "-d", "10000", "--bands", "b.csv"}, "--bands"},
                    BadOption{{"--config", "/nonexistent/preset.toml"}, "--config"},
                    BadOption{{"--kakuritu"}, "--kakuritu"}));

// A premise command line and the exact error lines it must produce; unlike BadOption, each refused
// value gets its own line rather than only the first.
struct Refusal {
  std::vector<std::string> args;
  std::vector<std::string> messages;  // exactly these lines, in check order
};

void PrintTo(const Refusal& c, std::ostream* os) {
  *os << testing::PrintToString(c.args);
}

class RefusedPremisesTest : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedPremisesTest, CheckMessagesNameTheirOptionNothingOnStandardOutput) {
  const Refusal& c = GetParam();
  const auto r = Pokosim(c.args);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Lines(r.err), c.messages);  // and no "seed" line: nothing was played
}

// The third case lists its lines in the order the check runs, not in command-line order, where
// --playjikan comes first. A choice text with a trailing blank, or with two leading blanks, is
// refused; one leading blank or none is taken. 1e39 is too large to hold, so it is reported as
// overflow instead of with its range message.
INSTANTIATE_TEST_SUITE_P(
    Premises, RefusedPremisesTest,
    testing::Values(
        Refusal{{"--kakuritu", "0"},
                {"pokosim: --kakuritu: 確率入力エラーです。 (accepted: above 0, up to 1000)"}},
        Refusal{
            {"--kakuritu", "1001", "--dedama", "abc"},
            {"pokosim: --kakuritu: 確率は１０００分の１以下です。 (accepted: above 0, up to 1000)",
             "pokosim: --dedama: 出玉入力エラーです。 (accepted: above 0, up to 10000)"}},
        // The check asks about kankin before playjikan.
        Refusal{
            {"--playjikan", "15", "--kakuhenritu", "-2", "--kaiten", "2000", "--kankin", "4.01"},
            {"pokosim: --kakuhenritu: 確変率入力エラーです。 (accepted: above 0, up to 1000)",
             "pokosim: --kaiten: 回転率は１０００回以下です。 (accepted: above 0, up to 1000)",
             "pokosim: --kankin: 換金率入力エラーです。 (accepted: above 0, up to 4)",
             "pokosim: --playjikan: 時間は最高１４時間です。 (accepted: above 0, up to 14)"}},
        Refusal{
            {"--type", "cash", "--limiter", "0", "--giveup", "0"},
            {"pokosim: --limiter: 最高継続回数入力エラーです。 (accepted: above 0, or 無制限)",
             "pokosim: --giveup: ギブアップ金額入力エラーです。 (accepted: above 0, or 無制限)"}},
        Refusal{{"--eigyo", "9"},
                {"pokosim: --eigyo: 営業形態は８形態だけです。 (accepted: 1 to 8, or 確変中持玉, "
                 "オール無制限, 確変後無制限, 3･7無制限, 3･7→4･9交換, 確変→4･9交換, "
                 "確変→4･6･9交換, 確変→49､37無制限)"}},
        Refusal{{"--eigyo", "確変後無制限 "},
                {"pokosim: --eigyo: 営業形態は８形態だけです。 (accepted: 1 to 8, or 確変中持玉, "
                 "オール無制限, 確変後無制限, 3･7無制限, 3･7→4･9交換, 確変→4･9交換, "
                 "確変→4･6･9交換, 確変→49､37無制限)"}},
        Refusal{{"--timeservice", "0"},
                {"pokosim: --timeservice: タイムサービスは４種類だけです。 (accepted: 1 to 4, or "
                 "なし, 9:00-10:00, 9:00-11:00, 9:00-12:00)"}},
        Refusal{{"--hakokisei", "８箱"},
                {"pokosim: --hakokisei: ドル箱規制選択エラー (accepted: 1 to 6, or 規制なし, ３箱, "
                 "４箱, ５箱, ６箱, ７箱)"}},
        Refusal{{"--hakokisei", "  ４箱"},
                {"pokosim: --hakokisei: ドル箱規制選択エラー (accepted: 1 to 6, or 規制なし, ３箱, "
                 "４箱, ５箱, ６箱, ７箱)"}},
        Refusal{{"--dedama", "1e39", "--kaiten", "1e39"},
                {"pokosim: --dedama: オーバーフローしました。 (accepted: above 0, up to 10000)",
                 "pokosim: --kaiten: オーバーフローしました。 (accepted: above 0, up to 1000)"}}));

// Premises the check accepts can still overflow the engine's floats in play.
TEST(RefusedPremises, OverflowInPlayIsTheOverflowErrorWithStatus2) {
  // 1e-36 passes the check, being above 0, yet play overflows both for one player and for four;
  // neither INF nor inf may reach standard output.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--seed", "1", "--kaiten", "1e-36"},
        std::vector<std::string>{"--seed", "1", "--kaiten", "1e-36", "--players", "4"}}) {
    const auto r = Pokosim(args);
    EXPECT_EQ(r.status, 2) << args.size();
    EXPECT_EQ(Lines(r.err), std::vector<std::string>{"pokosim: オーバーフローしました。"});
    EXPECT_EQ(r.out.find("INF"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("inf"), std::string::npos) << r.out;
  }
  // Nothing half-done: no file is renamed into place.
  test::TempDir dir;
  // Neither target nor any temporary file beside it may remain after the overflow, so the
  // directory stays empty.
  const auto r = Pokosim(
      {"-s", "1", "--kaiten", "1e-36", "-o", dir / "days.csv", "--summary", dir / "summary.json"});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(dir.Files().empty());
}

TEST(Help, ListsEveryOptionAndSucceeds) {
  // --help wins even after other valid options and exits 0 with nothing on standard error.
  const auto r = Pokosim({"--days", "3", "--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out.find("Usage: pokosim [OPTIONS]") != std::string::npos) << r.out;
  for (const char* option :
       {"--type",        "--kakuritu",    "--dedama",   "--kakuhenritu",  "--limiter",
        "--kaiten",      "--playjikan",   "--kankin",   "--giveup",       "--eigyo",
        "--timeservice", "--hakokisei",   "-d, --days", "-s, --seed",     "-f, --format",
        "-o, --output",  "--summary",     "--jackpots", "--bands",        "--history",
        "-p, --players", "-t, --threads", "--config",   "--print-config", "-h, --help",
        "-V, --version"}) {
    // The trailing space makes each option match as a whole word, so --days cannot be satisfied by
    // a longer option that starts with it.
    EXPECT_NE(r.out.find(std::string(option) + " "), std::string::npos) << option;
  }
  // The short -h must print the very same text.
  EXPECT_EQ(Pokosim({"-h"}).out, r.out);
}

TEST(Version, IsTheProjectVersionOnStandardOutput) {
  for (const char* flag : {"-V", "--version"}) {
    const auto r = Pokosim({flag});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // The version must be at least two dot-separated numeric parts, followed by a single newline.
    EXPECT_TRUE(std::regex_match(r.out, std::regex("pokosim \\(pokomaru\\) [0-9]+(\\.[0-9]+)+\n")))
        << r.out;
  }
}

TEST(Options, ShortLongAndJoinedFormsAreTheSame) {
  // The reference run: two days in CSV give three lines.
  const auto spaced = Pokosim({"--seed", "9", "--days", "2", "--format", "csv"});
  ASSERT_EQ(spaced.status, 0) << spaced.err;
  EXPECT_EQ(Lines(spaced.out).size(), 3u);
  // Joined =VALUE forms, short forms with a trailing --, and values glued to short options must
  // all give the same bytes.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--seed=9", "--days=2", "--format=csv"},
        std::vector<std::string>{"-s", "9", "-d", "2", "-f", "csv", "--"},
        std::vector<std::string>{"-s9", "-d2", "-fcsv"},
        // The last of a repeated option wins.
        std::vector<std::string>{"-d", "7", "-s", "9", "-d", "2", "-f", "csv"}}) {
    const auto r = Pokosim(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, spaced.out) << testing::PrintToString(args);
  }
}

TEST(Options, ChoiceTextsMayLeaveOutTheirLeadingBlank) {
  // --hakokisei accepts the list text with or without its leading blank, and its code 4; all three
  // play the same run.
  const auto typed = Pokosim({"-s", "4", "-d", "3", "-f", "csv", "--hakokisei", "５箱"});
  ASSERT_EQ(typed.status, 0) << typed.err;
  EXPECT_EQ(typed.out, Pokosim({"-s", "4", "-d", "3", "-f", "csv", "--hakokisei", " ５箱"}).out);
  EXPECT_EQ(typed.out, Pokosim({"-s", "4", "-d", "3", "-f", "csv", "--hakokisei", "4"}).out);
}

// These constants are the inclusive limits, so each at its maximum must still be accepted.
TEST(Options, TheLargestBoundsAreAccepted) {
  // Checked without playing: --print-config stops before the run.
  const auto r =
      Pokosim({"--days", std::to_string(kMaxDays), "--players", std::to_string(kMaxPlayers),
               "--threads", std::to_string(kMaxThreads), "--print-config"});
  EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
}  // namespace pokomaru::cli
