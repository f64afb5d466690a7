/*
 * Calls CheckPremises directly on Options built in code. It checks that each machine type starts
 * from DefaultZentei and that given texts override those defaults. It also checks how choice
 * entries map numeric codes and list texts to their int16_t fields. WithPremise sets one premise
 * text for a type, kCrVersion unless one is given.
 */
#include "cli/premises.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/zentei.h"
#include "engine/zentei_check.h"

namespace pokomaru::cli {
namespace {

Options WithPremise(ZenteiEntry entry, std::string text, MachineType genkinki = kCrVersion) {
  Options o;
  o.genkinki = genkinki;
  o.premises[entry] = std::move(text);
  return o;
}

TEST(Premises, EachTypeStartsFromItsOwnDefaults) {
  for (const MachineType type : kMachineTypes) {
    Options o;
    o.genkinki = type;
    const CheckedPremises c = CheckPremises(o);
    EXPECT_TRUE(c.messages.empty());
    EXPECT_EQ(c.premises.genkinki, type);
    EXPECT_EQ(c.premises.zentei, DefaultZentei(type)) << type;
  }
  // Two cash defaults are pinned to concrete numbers, so a changed default table would show, not
  // only agreement with DefaultZentei.
  Options cash;
  cash.genkinki = kCashMachine;
  const Zentei z = CheckPremises(cash).premises.zentei;
  EXPECT_EQ(z.kakuritu, 230);
  EXPECT_EQ(z.limiter, 999);
}

TEST(Premises, OptionsOverrideTheTypeDefaults) {
  Options o = WithPremise(kEntKakuritu, "300", kCashMachine);
  o.premises[kEntLimiter] = "7";
  // The text 無制限 maps to kUnlimitedGiveup; entries not given keep the type default, as the dedama
  // check shows.
  o.premises[kEntGiveup] = "無制限";
  const Zentei z = CheckPremises(o).premises.zentei;
  EXPECT_EQ(z.kakuritu, 300);
  EXPECT_EQ(z.limiter, 7);
  EXPECT_EQ(z.giveup, kUnlimitedGiveup);
  EXPECT_EQ(z.dedama, DefaultZentei(kCashMachine).dedama);
}

TEST(Premises, ChoiceCodesStandForTheListTexts) {
  struct Choice {
    ZenteiEntry entry;
    int16_t count;
    // A pointer to member lets one loop read eigyo, timeservice or hakokisei from the checked
    // Zentei.
    int16_t Zentei::*field;
  };
  for (const Choice& c :
       {Choice{kEntEigyo, 8, &Zentei::eigyo}, Choice{kEntTimeservice, 4, &Zentei::timeservice},
        Choice{kEntHakokisei, 6, &Zentei::hakokisei}}) {
    for (int16_t code = 1; code <= c.count; ++code) {
      const CheckedPremises checked = CheckPremises(WithPremise(c.entry, std::to_string(code)));
      EXPECT_TRUE(checked.messages.empty()) << c.entry << " " << code;
      EXPECT_EQ(checked.premises.zentei.*c.field, code) << c.entry;
    }
    // One past the list is not a code but a text the check refuses.
    const std::string past = std::to_string(c.count + 1);
    EXPECT_EQ(CheckPremises(WithPremise(c.entry, past)).messages.size(), 1u) << c.entry;
  }
}

TEST(Premises, ListTextsAreTakenAsTyped) {
  EXPECT_EQ(CheckPremises(WithPremise(kEntEigyo, "オール無制限")).premises.zentei.eigyo, 2);
  EXPECT_EQ(CheckPremises(WithPremise(kEntTimeservice, "なし")).premises.zentei.timeservice, 1);
  // The sixth list text, written with its leading blank, yields 6.
  EXPECT_EQ(CheckPremises(WithPremise(kEntHakokisei, " ７箱")).premises.zentei.hakokisei, 6);
}

}  // namespace
}  // namespace pokomaru::cli
