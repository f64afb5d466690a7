/*
 * Tests the table of machine types. Each type is found again by its name and writes that name to a
 * stream, and unknown names give nullopt. The rules set the CR version apart from the cash machine
 * by raised odds and by runs that end by spin count, with per-symbol lengths for the cash machine.
 * The default premises of the two types differ in just two fields.
 */
#include "engine/machine_type.h"

#include <sstream>

#include <gtest/gtest.h>

#include "engine/symbols.h"
#include "engine/zentei.h"

namespace pokomaru {
namespace {

TEST(MachineType, EachTypeIsFoundByItsNameAndWritesIt) {
  for (const MachineType type : kMachineTypes) {
    const std::string_view name = RulesOf(type).name;
    EXPECT_EQ(MachineTypeNamed(name), type) << name;
    std::ostringstream out;
    out << type;
    EXPECT_EQ(out.str(), name);
  }
  // Only exact names match. "CR", the empty string and "cashx" all find nothing.
  EXPECT_EQ(MachineTypeNamed("CR"), std::nullopt);
  EXPECT_EQ(MachineTypeNamed(""), std::nullopt);
  EXPECT_EQ(MachineTypeNamed("cashx"), std::nullopt);
}

// The run each 確変 symbol starts: the CR's ends only at a jackpot, the cash
// machine's after 100 spins, or 200 for 7, 印篭 and 殿丸.
TEST(MachineType, RunLengthsBySymbol) {
  EXPECT_FALSE(RulesOf(kCrVersion).ends_by_spins());
  EXPECT_TRUE(RulesOf(kCrVersion).raised_odds);
  const MachineRules& cash = RulesOf(kCashMachine);
  ASSERT_TRUE(cash.ends_by_spins());
  EXPECT_FALSE(cash.raised_odds);
  const std::array<std::pair<int, int>, 6> lengths = {
      {{1, 100}, {3, 100}, {5, 100}, {7, 200}, {10, 200}, {12, 200}}};
  for (const auto& [egara, spins] : lengths) {
    ASSERT_TRUE(IsKakuhenEgara(egara));
    EXPECT_EQ(cash.JitanFor(egara), spins) << egara;
  }
}

TEST(MachineType, DefaultsDifferOnlyInProbabilityAndLimiter) {
  const Zentei cr = DefaultZentei(kCrVersion);
  const Zentei cash = DefaultZentei(kCashMachine);
  EXPECT_EQ(cr.kakuritu, 338);
  EXPECT_EQ(cr.limiter, 5);
  EXPECT_EQ(cash.kakuritu, 230);
  EXPECT_EQ(cash.limiter, kUnlimitedLimiter);
  // Copying the cash defaults and overwriting the two differing fields makes the copy equal to the
  // CR defaults, which shows that every other field agrees.
  Zentei same = cash;
  same.kakuritu = cr.kakuritu;
  same.limiter = cr.limiter;
  EXPECT_EQ(same, cr);
}

}  // namespace
}  // namespace pokomaru
