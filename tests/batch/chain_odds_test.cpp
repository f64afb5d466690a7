#include "batch/chain_odds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pokomaru::batch {
namespace {

// A chain stopped in the middle, its remainder worked out by hand from the
// rules: the run in force brings the next jackpot (within its spins left,
// for a 時短), and each jackpot drawn freely goes on with chance r.
struct RemainderCase {
  const char* name;
  MachineType genkinki;
  float kakuritu;
  float kakuhenritu;
  float limiter;
  double in_chain;
  double spins_left;
  double expected;
};

// Cash machine, kakuritu 10: a spin hits with 0.1; a fresh 時短 brings a
// jackpot with 1 − 0.9^100 after 1, 3 or 5 and 1 − 0.9^200 after 7, 印篭 or 殿丸.
const double kRunCash = 1 - (std::pow(0.9, 100) + std::pow(0.9, 200)) / 2;

const RemainderCase kRemainders[] = {
    // r = 0.5: the next one, then 0.5 and 0.25 while the count stays below 4.
    {"CrTwoFreeDrawsLeft", kCrVersion, 338, 2, 5, 2, 0, 1 + 0.5 + 0.25},
    // At the last free draw's jackpot only the 確変 in force is left.
    {"CrAtTheLimiter", kCrVersion, 338, 2, 5, 4, 0, 1},
    // Every draw continues: the jackpots up to the limiter's.
    {"CrSureContinuation", kCrVersion, 338, 1, 5, 1, 0, 4},
    // A limiter of 2.5 compares 1.5: one free draw after the first jackpot.
    {"CrFractionalLimiter", kCrVersion, 338, 4, 2.5, 1, 0, 1.25},
    // One spin left at 0.1; the limiter allows nothing after it.
    {"CashOneSpinLeft", kCashMachine, 10, 2, 2, 1, 1, 0.1},
    // Two spins left: 0.19, then the jackpot continues with 0.5 × run once.
    {"CashTwoSpinsLeft", kCashMachine, 10, 2, 3, 1, 2, 0.19 * (1 + 0.5 * kRunCash)},
};

class RemainderTest : public testing::TestWithParam<RemainderCase> {};

TEST_P(RemainderTest, ExpectedJackpotsStillToCome) {
  const RemainderCase& c = GetParam();
  Zentei z = DefaultZentei(c.genkinki);
  z.kakuritu = c.kakuritu;
  z.kakuhenritu = c.kakuhenritu;
  z.limiter = c.limiter;
  EXPECT_NEAR(ChainOddsOf(c.genkinki, z).Remainder(c.in_chain, c.spins_left), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Chains, RemainderTest, testing::ValuesIn(kRemainders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pokomaru::batch
