#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_test_support.h"

namespace pokomaru::cli {
namespace {

using test::Lines;
using test::Pokosim;

struct BadOption {
  std::vector<std::string> args;
  std::string named;  // what the one line on standard error must mention
};

class BadOptionTest : public testing::TestWithParam<BadOption> {};

TEST_P(BadOptionTest, OneLineOnStandardErrorNothingOnStandardOutput) {
  const BadOption& c = GetParam();
  const auto r = Pokosim(c.args);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  const auto lines = Lines(r.err);
  ASSERT_EQ(lines.size(), 1u) << r.err;
  EXPECT_TRUE(lines[0].starts_with("pokosim: ")) << lines[0];
  EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Options, BadOptionTest,
    testing::Values(
        BadOption{{"--bogus", "1"}, "--bogus"}, BadOption{{"stray"}, "stray"},
        BadOption{{"-d", "5"}, "-d"}, BadOption{{"--days"}, "--days"},
        BadOption{{"--days", "--seed", "1"}, "--days"}, BadOption{{"--days", "0"}, "--days"},
        BadOption{{"--days", "-3"}, "--days"}, BadOption{{"--days", "1.5"}, "--days"},
        BadOption{{"--days", "ten"}, "--days"}, BadOption{{"--days="}, "--days"},
        BadOption{{"--days", "99999999999999999999"}, "--days"},
        BadOption{{"--players", "0"}, "--players"}, BadOption{{"--threads", "+4"}, "--threads"},
        BadOption{{"--seed", "-1"}, "--seed"},
        BadOption{{"--seed", "18446744073709551616"}, "--seed"},
        BadOption{{"--format", "xml"}, "--format"}, BadOption{{"--type", "slot"}, "--type"},
        BadOption{{"--history=yes"}, "--history"},
        BadOption{{"--players", "2", "--history"}, "--history"},
        BadOption{{"--kakuritu"}, "--kakuritu"}));

struct Refusal {
  std::vector<std::string> args;
  std::vector<std::string> messages;  // exactly these lines, in check order
};

class RefusedPremisesTest : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedPremisesTest, CheckMessagesOnStandardErrorNothingOnStandardOutput) {
  const Refusal& c = GetParam();
  const auto r = Pokosim(c.args);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Lines(r.err), c.messages);  // and no "seed" line: nothing was played
}

INSTANTIATE_TEST_SUITE_P(
    Premises, RefusedPremisesTest,
    testing::Values(Refusal{{"--kakuritu", "0"}, {"確率入力エラーです。"}},
                    Refusal{{"--kakuritu", "1001", "--dedama", "abc"},
                            {"確率は１０００分の１以下です。", "出玉入力エラーです。"}},
                    Refusal{{"--kakuhenritu", "-2", "--kaiten", "2000", "--kankin", "4.01"},
                            {"確変率入力エラーです。", "回転率は１０００回以下です。",
                             "換金率入力エラーです。"}},
                    Refusal{{"--type", "cash", "--limiter", "0", "--giveup", "0"},
                            {"最高継続回数入力エラーです。", "ギブアップ金額入力エラーです。"}},
                    Refusal{{"--playjikan", "15"}, {"時間は最高１４時間です。"}},
                    Refusal{{"--eigyo", "9"}, {"営業形態は８形態だけです。"}},
                    Refusal{{"--eigyo", "確変後無制限 "}, {"営業形態は８形態だけです。"}},
                    Refusal{{"--timeservice", "0"}, {"タイムサービスは４種類だけです。"}},
                    // The list's texts begin with a blank; without it the text is not in the list.
                    Refusal{{"--hakokisei", "４箱"}, {"ドル箱規制選択エラー"}},
                    Refusal{{"--dedama", "1e39"}, {"オーバーフローしました。"}}));

// Premises the check accepts can still overflow the engine's floats in play.
TEST(RefusedPremises, OverflowInPlayIsTheOverflowErrorWithStatus2) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--seed", "1", "--kaiten", "1e-36"},
        std::vector<std::string>{"--seed", "1", "--kaiten", "1e-36", "--players", "4"}}) {
    const auto r = Pokosim(args);
    EXPECT_EQ(r.status, 2) << args.size();
    EXPECT_EQ(Lines(r.err), std::vector<std::string>{"pokosim: オーバーフローしました。"});
    EXPECT_EQ(r.out.find("INF"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("inf"), std::string::npos) << r.out;
  }
}

TEST(Help, ListsEveryOptionAndSucceeds) {
  const auto r = Pokosim({"--days", "3", "--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  for (const char* option :
       {"--type", "--kakuritu", "--dedama", "--kakuhenritu", "--limiter", "--kaiten", "--playjikan",
        "--kankin", "--giveup", "--eigyo", "--timeservice", "--hakokisei", "--days", "--seed",
        "--format", "--history", "--players", "--threads", "--help"}) {
    EXPECT_NE(r.out.find(std::string(option) + " "), std::string::npos) << option;
  }
}

TEST(Options, ValueMayFollowAnEqualsSign) {
  const auto spaced = Pokosim({"--seed", "9", "--days", "2", "--format", "csv"});
  const auto joined = Pokosim({"--seed=9", "--days=2", "--format=csv"});
  EXPECT_EQ(spaced.status, 0);
  EXPECT_EQ(joined.out, spaced.out);
  EXPECT_EQ(Lines(spaced.out).size(), 3u);
}

}  // namespace
}  // namespace pokomaru::cli
