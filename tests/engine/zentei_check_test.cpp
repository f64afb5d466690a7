/*
 * Tests ReadLeadingNumber and ReadLeadingFloat, which read the number a text begins with, and
 * zenteicheck, which turns the eleven dialog texts into candidate Zentei values plus messages in
 * entry order. Numeric entries are read as floats. Out-of-range values add a message but are still
 * returned. Choice entries must match a list text exactly and give its 1-based position; a failed
 * match gives one past the list size. Overflow in any numeric entry throws RuntimeError number 6
 * instead of adding a message. Parameterized cases are printed through PrintTo and Shown, so
 * control bytes appear escaped.
 */
#include "engine/zentei_check.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/errors.h"
#include "engine/leading_number.h"
#include "engine/zentei.h"

namespace pokomaru {
namespace {

using Messages = std::vector<std::string>;

// ---------------------------------------------------------------------------
// Leading-number reading

struct ReadingCase {
  std::string_view text;
  double expected;
};

// The text on one line with its control bytes escaped, for the test's name.
std::string Shown(std::string_view text) {
  // Only tab, newline, carriage return and NUL are escaped. Other bytes pass through unchanged, so
  // multibyte text stays whole.
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\0':
        out += "\\0";
        break;
      default:
        out += c;
    }
  }
  return out + '"';
}

// googletest finds this overload by argument-dependent lookup when it prints a parameter.
void PrintTo(const ReadingCase& c, std::ostream* os) {
  *os << Shown(c.text) << " reads " << c.expected;
}

class LeadingNumberTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(LeadingNumberTest, ReadsTheNumberTheTextBeginsWith) {
  const ReadingCase& c = GetParam();
  // Compared exactly, so each expectation must be the double that the reader produces, not just a
  // value close to it.
  EXPECT_EQ(ReadLeadingNumber(c.text), c.expected) << '"' << c.text << '"';
}

// For example, "3 0 0" reads 300 because blanks are skipped inside the number, while "--5" reads 0
// because only one sign is allowed.
INSTANTIATE_TEST_SUITE_P(
    Reading, LeadingNumberTest,
    testing::Values(
        // Plain numbers and blanks wherever they stand.
        ReadingCase{"338", 338}, ReadingCase{"  338", 338}, ReadingCase{"3 0 0", 300},
        ReadingCase{" \t\n3\t0\n0 ", 300}, ReadingCase{"2 . 2 7", 2.27}, ReadingCase{"007", 7},
        // Sign.
        ReadingCase{"+5", 5}, ReadingCase{"-5", -5}, ReadingCase{" - 5", -5}, ReadingCase{"--5", 0},
        ReadingCase{"+-5", 0}, ReadingCase{"5-3", 5},
        // At most one period.
        ReadingCase{"1.2.3", 1.2}, ReadingCase{".5", 0.5}, ReadingCase{"-.5", -0.5},
        ReadingCase{"5.", 5}, ReadingCase{"0.000", 0},
        // Exponent: E or D in either case, optional sign, digits.
        ReadingCase{"1E3", 1000}, ReadingCase{"1e3", 1000}, ReadingCase{"1d3", 1000},
        ReadingCase{"1D3", 1000}, ReadingCase{"1e+3", 1000}, ReadingCase{"1E-3", 0.001},
        ReadingCase{"1 e 3", 1000}, ReadingCase{"1.5e2", 150}, ReadingCase{"1.e2", 100},
        ReadingCase{"1e0003", 1000},
        // An exponent without digits ends the number before its letter.
        ReadingCase{"1e", 1}, ReadingCase{"1e+", 1}, ReadingCase{"1d-", 1}, ReadingCase{"1ex", 1},
        ReadingCase{"1e3.5", 1000}, ReadingCase{"1e3e2", 1000}, ReadingCase{".e3", 0},
        // The first character that cannot continue the number ends it.
        ReadingCase{"2,27", 2}, ReadingCase{"300abc", 300}, ReadingCase{"12\r3", 12},
        ReadingCase{"9:00-10:00", 9}, ReadingCase{std::string_view("4\0005", 3), 4},
        // No number at all reads 0.
        ReadingCase{"abc", 0}, ReadingCase{"", 0}, ReadingCase{"-", 0}, ReadingCase{"+", 0},
        ReadingCase{".", 0}, ReadingCase{"-.", 0}, ReadingCase{"   ", 0}, ReadingCase{"無制限", 0},
        ReadingCase{"e3", 0},
        // Only ASCII digits and ASCII blanks count.
        ReadingCase{"１２", 0}, ReadingCase{"　5", 0},
        // Beyond a double: infinity or zero, never a failure.
        ReadingCase{"1e400", std::numeric_limits<double>::infinity()},
        ReadingCase{"-1e400", -std::numeric_limits<double>::infinity()},
        ReadingCase{"1e99999999999999999999999999", std::numeric_limits<double>::infinity()},
        ReadingCase{"1e-400", 0}, ReadingCase{"-1e-99999999999999999999999999", 0},
        ReadingCase{"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        ReadingCase{"1.7976931348623157e308", std::numeric_limits<double>::max()}));

TEST(LeadingNumber, ZeroIsAlwaysPositive) {
  // A negative sign on a zero result is dropped, even when the zero comes from underflow as in
  // -1e-400.
  EXPECT_FALSE(std::signbit(ReadLeadingNumber("-0")));
  EXPECT_FALSE(std::signbit(ReadLeadingNumber("-0.0e5")));
  EXPECT_FALSE(std::signbit(ReadLeadingNumber("-1e-400")));
}

TEST(LeadingNumber, LongMantissasAreReadWhole) {
  // 1000 zeros after the point, then 1, then e1001: exactly 1.
  EXPECT_EQ(ReadLeadingNumber("0." + std::string(1000, '0') + "1e1001"), 1.0);
  // 400 digits: beyond a double.
  EXPECT_EQ(ReadLeadingNumber("1" + std::string(400, '0')),
            std::numeric_limits<double>::infinity());
  // One followed by 300 zeros, then e-300: the digits and the exponent must combine to exactly 1.
  EXPECT_EQ(ReadLeadingNumber("1" + std::string(300, '0') + "e-300"), 1.0);
}

TEST(LeadingNumber, PeriodIsTheDecimalPointWhateverTheLocale) {
  int tried = 0;
  for (const char* name : {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8", "fr_FR"}) {
    // setlocale returns null for a locale that is not installed, and that name is skipped.
    if (std::setlocale(LC_ALL, name) == nullptr) continue;
    // Only a locale that writes a comma before the decimals shows anything.
    if (std::string_view(std::localeconv()->decimal_point) != ",") continue;
    ++tried;
    EXPECT_EQ(ReadLeadingNumber("2.27"), 2.27) << name;
    // A locale-aware reader such as std::strtod would read "2,27" as 2.27 here. Expecting 2.0
    // shows that the period is the only decimal point.
    EXPECT_EQ(ReadLeadingNumber("2,27"), 2.0) << name;
  }
  // The C locale is restored before any return or skip, so later tests run under it.
  std::setlocale(LC_ALL, "C");
  if (tried > 0) return;
  // The test command installs one and asks for it, so that a missing locale
  // fails there instead of passing unseen.
  if (std::getenv("POKOMARU_REQUIRE_LOCALES") != nullptr) {
    FAIL() << "no comma-decimal locale (de_DE.UTF-8, fr_FR.UTF-8) installed";
  }
  GTEST_SKIP() << "no comma-decimal locale installed";
}

TEST(LeadingFloat, RoundsToTheNearestFloat) {
  EXPECT_EQ(ReadLeadingFloat(" 2.17"), 2.17f);
  EXPECT_EQ(ReadLeadingFloat(" 2.27"), 2.27f);
  EXPECT_EQ(ReadLeadingFloat("1000.00001"), 1000.0f);
  // Underflow rounds to 0 without an error; only overflow throws.
  EXPECT_EQ(ReadLeadingFloat("1e-50"), 0.0f);
  EXPECT_EQ(ReadLeadingFloat("3.4028235e38"), std::numeric_limits<float>::max());
  EXPECT_EQ(ReadLeadingFloat("-3.4028235e38"), -std::numeric_limits<float>::max());
}

// Texts next to a midpoint between two floats, closer than a double can
// tell: rounding by way of a double lands on the midpoint and ties to even.
TEST(LeadingFloat, RoundsOnceFromTheDigits) {
  // Near 1000 the float spacing is 2^-14, so the midpoint is 1000 + 2^-15 = 1000.000030517578125.
  // Near 4 the spacing is 2^-21, with the midpoint at 4 + 2^-22.
  const float above1000 = std::nextafter(1000.0f, 2000.0f);
  const float above4 = std::nextafter(4.0f, 8.0f);
  const float min_subnormal = std::numeric_limits<float>::denorm_min();
  const struct {
    const char* text;
    float expected;
  } cases[] = {
      {"1000.00003051757813", above1000},  // just above the midpoint
      {"1000.000030517578125", 1000.0f},   // the midpoint: even
      {"1000.0000305175781249999999", 1000.0f},
      {"4.0000002384185791015625001", above4},
      {"4.0000002384185791015625", 4.0f},
      {"-4.0000002384185791015625001", -above4},
      // 2^-150, the midpoint next to zero, and a hair above it.
      {"7.00649232162408535461864791644958065640130970938257885878534141944895"
       "541342930300743319094181060791015625e-46",
       0.0f},
      {"7.00649232162408535461864791644958065640130970938257885878534141944895"
       "541342930300743319094181060791015626e-46",
       min_subnormal},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadLeadingFloat(c.text), c.expected) << c.text;
}

// A throw of any other type is not caught and leaves this helper.
void ExpectOverflow(std::string_view text) {
  try {
    ReadLeadingFloat(text);
    ADD_FAILURE() << "no overflow for \"" << text << '"';
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 6) << text;
    EXPECT_EQ(e.description(), "オーバーフローしました。") << text;
  }
}

TEST(LeadingFloat, TooLargeForAFloatIsTheOverflowError) {
  ExpectOverflow("1e39");
  ExpectOverflow("-1e39");
  ExpectOverflow("3.4028236e38");
  ExpectOverflow("1e400");
  // The midpoint between the largest float and 2^128 ties to infinity; texts
  // closer to it than a double can tell are decided by their digits.
  ExpectOverflow("340282356779733661637539395458142568448");
  ExpectOverflow("340282356779733661637539395458142568448.0000000000000001");
  EXPECT_EQ(ReadLeadingFloat("340282356779733661637539395458142568447.9999999999999999"),
            std::numeric_limits<float>::max());
  // The shortest text of the midpoint's double lies below the midpoint.
  EXPECT_EQ(ReadLeadingFloat("3.4028235677973366e+38"), std::numeric_limits<float>::max());
}

// ---------------------------------------------------------------------------
// The premise check

// The texts the dialog shows when it opens.
ZenteiTexts CrDialogTexts() {
  // Entries follow ZenteiEntry order: kakuritu, dedama, kakuhenritu, limiter, kaiten, jikan,
  // kankin, giveup, eigyo, timeservice, hakokisei.
  return {"  338", "  2300", " 2.17",        "     5",     "   30", "   10",
          " 2.27", " 30000", "確変後無制限", "9:00-10:00", " ４箱"};
}
ZenteiTexts CashDialogTexts() {
  // The cash machine differs from CR only in kakuritu (230) and limiter (無制限).
  ZenteiTexts t = CrDialogTexts();
  t[kEntKakuritu] = "  230";
  t[kEntLimiter] = "無制限";
  return t;
}

ZenteiCheckResult Check(const ZenteiTexts& texts) {
  return zenteicheck(texts);
}

ZenteiCheckResult CheckCrWith(ZenteiEntry entry, std::string_view text) {
  ZenteiTexts t = CrDialogTexts();
  t[entry] = text;
  return zenteicheck(t);
}

TEST(Zenteicheck, CrDialogDefaultsPassAndGiveTheDefaults) {
  const ZenteiCheckResult r = Check(CrDialogTexts());
  EXPECT_EQ(r.messages, Messages{});
  EXPECT_EQ(r.values, DefaultZentei(kCrVersion));
}

TEST(Zenteicheck, CrDefaultsWithoutPaddingPass) {
  const ZenteiCheckResult r = Check({"338", "2300", "2.17", "5", "30", "10", "2.27", "30000",
                                     "確変後無制限", "9:00-10:00", " ４箱"});
  EXPECT_EQ(r.messages, Messages{});
  EXPECT_EQ(r.values, DefaultZentei(kCrVersion));
}

TEST(Zenteicheck, CashMachineDialogDefaultsPassWithUnlimitedLimiter) {
  const ZenteiCheckResult r = Check(CashDialogTexts());
  EXPECT_EQ(r.messages, Messages{});
  EXPECT_EQ(r.values, DefaultZentei(kCashMachine));
  EXPECT_EQ(r.values.limiter, 999.0f);
}

// Empty numeric texts read 0 and fail their above-zero checks. Empty choices match no list, giving
// codes 9, 5 and 7, one past the eight, four and six choices.
TEST(Zenteicheck, EveryEntryEmptyGivesElevenMessagesInTableOrder) {
  const ZenteiCheckResult r = Check(ZenteiTexts{});
  EXPECT_EQ(r.messages, (Messages{
                            "確率入力エラーです。",
                            "出玉入力エラーです。",
                            "確変率入力エラーです。",
                            "最高継続回数入力エラーです。",
                            "回転率入力エラーです。",
                            "換金率入力エラーです。",
                            "時間入力エラーです。",
                            "ギブアップ金額入力エラーです。",
                            "営業形態は８形態だけです。",
                            "タイムサービスは４種類だけです。",
                            "ドル箱規制選択エラー",
                        }));
  EXPECT_EQ(r.values.eigyo, 9);
  EXPECT_EQ(r.values.timeservice, 5);
  EXPECT_EQ(r.values.hakokisei, 7);
}

// One entry changed from the CR defaults, and the messages that follow.
struct EntryCase {
  ZenteiEntry entry;
  std::string_view text;
  Messages messages;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
  // Indexed by ZenteiEntry, so the names must stay in entry order.
  static constexpr const char* kNames[kZenteiEntryCount] = {
      "kakuritu", "dedama", "kakuhenritu", "limiter",     "kaiten",   "jikan",
      "kankin",   "giveup", "eigyo",       "timeservice", "hakokisei"};
  *os << kNames[c.entry] << ' ' << Shown(c.text);
}

class ZenteicheckEntryTest : public testing::TestWithParam<EntryCase> {};

TEST_P(ZenteicheckEntryTest, GivesExactlyTheseMessages) {
  const EntryCase& c = GetParam();
  EXPECT_EQ(CheckCrWith(c.entry, c.text).messages, c.messages)
      << "entry " << c.entry << " text \"" << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Checks, ZenteicheckEntryTest,
    testing::Values(
        // 1, 2: probability above 0, at most 1000.
        EntryCase{kEntKakuritu, "0", {"確率入力エラーです。"}},
        EntryCase{kEntKakuritu, "-1", {"確率入力エラーです。"}},
        EntryCase{kEntKakuritu, "abc", {"確率入力エラーです。"}},
        EntryCase{kEntKakuritu, "300abc", {}}, EntryCase{kEntKakuritu, "1000", {}},
        EntryCase{kEntKakuritu, "1000.00001", {}},  // the same 32-bit value as 1000
        EntryCase{kEntKakuritu, "1000.001", {"確率は１０００分の１以下です。"}},
        // Nearest to the float above 1000, though a double rounds it to 1000.
        EntryCase{kEntKakuritu, "1000.00003051757813", {"確率は１０００分の１以下です。"}},
        EntryCase{kEntKakuritu, "1001", {"確率は１０００分の１以下です。"}},
        EntryCase{kEntKakuritu, "0.001", {}},
        // 3, 4: payout above 0, at most 10000.
        EntryCase{kEntDedama, "0", {"出玉入力エラーです。"}}, EntryCase{kEntDedama, "10000", {}},
        EntryCase{kEntDedama, "10001", {"出玉は１００００以下です。"}},
        // 5, 6: 確変・時短 rate above 0, at most 1000.
        EntryCase{kEntKakuhenritu, "0", {"確変率入力エラーです。"}},
        EntryCase{kEntKakuhenritu, "1000", {}},
        EntryCase{kEntKakuhenritu, "1001", {"確変率は１０００分の１以下です。"}},
        // 7: limiter above 0; no upper check.
        EntryCase{kEntLimiter, "0", {"最高継続回数入力エラーです。"}},
        EntryCase{kEntLimiter, "", {"最高継続回数入力エラーです。"}},
        EntryCase{kEntLimiter, " 無制限", {"最高継続回数入力エラーです。"}},
        EntryCase{kEntLimiter, "1000", {}}, EntryCase{kEntLimiter, "2.5", {}},
        // 8, 9: spins above 0, at most 1000.
        EntryCase{kEntKaiten, "0", {"回転率入力エラーです。"}}, EntryCase{kEntKaiten, "1000", {}},
        EntryCase{kEntKaiten, "1001", {"回転率は１０００回以下です。"}},
        // 10: exchange rate above 0, at most 4.
        EntryCase{kEntKankin, "4", {}}, EntryCase{kEntKankin, " 4.00", {}},
        EntryCase{kEntKankin, "4.01", {"換金率入力エラーです。"}},
        EntryCase{kEntKankin, "4.0000002384185791015625001", {"換金率入力エラーです。"}},
        EntryCase{kEntKankin, "4.0000002384185791015625", {}},
        EntryCase{kEntKankin, "0", {"換金率入力エラーです。"}},
        EntryCase{kEntKankin, "-2", {"換金率入力エラーです。"}}, EntryCase{kEntKankin, "2,27", {}},
        // 11, 12: hours above 0, at most 14.
        EntryCase{kEntJikan, "14", {}}, EntryCase{kEntJikan, "15", {"時間は最高１４時間です。"}},
        EntryCase{kEntJikan, "14.5", {"時間は最高１４時間です。"}},
        EntryCase{kEntJikan, "0", {"時間入力エラーです。"}},
        EntryCase{kEntJikan, "", {"時間入力エラーです。"}},
        // 13: give-up above 0; no upper check.
        EntryCase{kEntGiveup, "0", {"ギブアップ金額入力エラーです。"}},
        EntryCase{kEntGiveup, "12345678", {}}, EntryCase{kEntGiveup, "無制限", {}},
        EntryCase{kEntGiveup, "9999999", {}},
        // 14 to 16: exact text matches.
        EntryCase{kEntEigyo, "3・7無制限", {"営業形態は８形態だけです。"}},
        EntryCase{kEntEigyo, "確変後無制限 ", {"営業形態は８形態だけです。"}},
        EntryCase{kEntEigyo, "3", {"営業形態は８形態だけです。"}},
        EntryCase{kEntTimeservice, "9:00-13:00", {"タイムサービスは４種類だけです。"}},
        EntryCase{kEntTimeservice, "9：00-10：00", {"タイムサービスは４種類だけです。"}},
        EntryCase{kEntTimeservice, " なし", {"タイムサービスは４種類だけです。"}},
        EntryCase{kEntHakokisei, "４箱", {"ドル箱規制選択エラー"}},
        EntryCase{kEntHakokisei, " 4箱", {"ドル箱規制選択エラー"}},
        EntryCase{kEntHakokisei, " ８箱", {"ドル箱規制選択エラー"}}));

TEST(Zenteicheck, LimiterAbove999BecomesUnlimitedWithoutMessage) {
  // The exact text 無制限 gives 999 even though its leading number is 0. With a leading blank it is
  // refused, as the limiter cases show.
  for (std::string_view text : {"1000", "999.5", "1e30", "無制限"}) {
    const ZenteiCheckResult r = CheckCrWith(kEntLimiter, text);
    EXPECT_EQ(r.messages, Messages{}) << text;
    EXPECT_EQ(r.values.limiter, 999.0f) << text;
  }
  // 999 is already the cap, so it stays 999.
  EXPECT_EQ(CheckCrWith(kEntLimiter, "999").values.limiter, 999.0f);
}

TEST(Zenteicheck, FractionalLimiterStays) {
  EXPECT_EQ(CheckCrWith(kEntLimiter, "2.5").values.limiter, 2.5f);
}

TEST(Zenteicheck, GiveupAbove9999999BecomesUnlimitedWithoutMessage) {
  // Giveup is capped at 9999999 in the same way, and 無制限 also gives the cap.
  for (std::string_view text : {"10000000", "12345678", "99999999", "無制限", "9999999"}) {
    const ZenteiCheckResult r = CheckCrWith(kEntGiveup, text);
    EXPECT_EQ(r.messages, Messages{}) << text;
    EXPECT_EQ(r.values.giveup, 9999999.0f) << text;
  }
}

TEST(Zenteicheck, KakuhenrituIsTheFloatNearestTo217) {
  EXPECT_EQ(CheckCrWith(kEntKakuhenritu, " 2.17").values.kakuhenritu, 2.17f);
  EXPECT_EQ(CheckCrWith(kEntKakuhenritu, "2.170").values.kakuhenritu, 2.17f);
}

TEST(Zenteicheck, ValuesAreReadByTheirLeadingNumber) {
  ZenteiTexts t = CrDialogTexts();
  t[kEntKakuritu] = "300abc";
  t[kEntKankin] = "2,27";
  // Blanks inside the number are skipped, so "1 500" reads 1500. "1.2.3" stops at its second
  // period, and "2,27" stops at the comma.
  t[kEntDedama] = "1 500";
  t[kEntJikan] = "1.2.3";
  const ZenteiCheckResult r = Check(t);
  EXPECT_EQ(r.messages, Messages{});
  EXPECT_EQ(r.values.kakuritu, 300.0f);
  EXPECT_EQ(r.values.kankin, 2.0f);
  EXPECT_EQ(r.values.dedama, 1500.0f);
  EXPECT_EQ(r.values.playjikan, 1.2f);
}

TEST(Zenteicheck, RefusedValuesAreStillGivenAsCandidates) {
  const ZenteiCheckResult r = CheckCrWith(kEntKakuritu, "1001");
  // The refused kakuritu is still returned, and the other entries keep their defaults.
  EXPECT_EQ(r.values.kakuritu, 1001.0f);
  EXPECT_EQ(r.values.dedama, 2300.0f);
}

TEST(Zenteicheck, PayoutZeroAndUnknownFormGiveTwoMessagesPayoutFirst) {
  ZenteiTexts t = CrDialogTexts();
  t[kEntDedama] = "0";
  t[kEntEigyo] = "確変中持ち玉";  // the panel text, not the dialog's
  EXPECT_EQ(Check(t).messages, (Messages{"出玉入力エラーです。", "営業形態は８形態だけです。"}));
}

TEST(Zenteicheck, EveryFailingCheckAppearsInOrder) {
  const ZenteiCheckResult r =
      Check({"1001", "10001", "1001", "-1", "1001", "15", "5", "-5", "x", "x", "x"});
  EXPECT_EQ(r.messages, (Messages{
                            "確率は１０００分の１以下です。",
                            "出玉は１００００以下です。",
                            "確変率は１０００分の１以下です。",
                            "最高継続回数入力エラーです。",
                            "回転率は１０００回以下です。",
                            "換金率入力エラーです。",
                            "時間は最高１４時間です。",
                            "ギブアップ金額入力エラーです。",
                            "営業形態は８形態だけです。",
                            "タイムサービスは４種類だけです。",
                            "ドル箱規制選択エラー",
                        }));
}

TEST(Zenteicheck, ChoiceCodesAreListPositions) {
  for (std::size_t i = 0; i < kEigyoDialogTexts.size(); ++i) {
    EXPECT_EQ(CheckCrWith(kEntEigyo, kEigyoDialogTexts[i]).values.eigyo, int16_t(i + 1));
  }
  for (std::size_t i = 0; i < kTimeserviceTexts.size(); ++i) {
    EXPECT_EQ(CheckCrWith(kEntTimeservice, kTimeserviceTexts[i]).values.timeservice,
              int16_t(i + 1));
  }
  for (std::size_t i = 0; i < kHakokiseiTexts.size(); ++i) {
    EXPECT_EQ(CheckCrWith(kEntHakokisei, kHakokiseiTexts[i]).values.hakokisei, int16_t(i + 1));
  }
}

TEST(Zenteicheck, ChoiceListsHoldTheExactCharacters) {
  // Spelled as code points so that a look-alike character cannot slip in.
  EXPECT_EQ(kEigyoDialogTexts[3], "3\uFF657無制限");
  EXPECT_EQ(kEigyoDialogTexts[4], "3\uFF657\u21924\uFF659交換");
  EXPECT_EQ(kEigyoDialogTexts[6], "確変\u21924\uFF656\uFF659交換");
  EXPECT_EQ(kEigyoDialogTexts[7], "確変\u219249\uFF6437無制限");
  EXPECT_EQ(kTimeserviceTexts,
            (std::array<std::string_view, 4>{"なし", "9:00-10:00", "9:00-11:00", "9:00-12:00"}));
  EXPECT_EQ(kHakokiseiTexts,
            (std::array<std::string_view, 6>{"規制なし", " \uFF13箱", " \uFF14箱", " \uFF15箱",
                                             " \uFF16箱", " \uFF17箱"}));
}

TEST(Zenteicheck, FullWidthDotInABusinessFormIsRefused) {
  // U+30FB looks like U+FF65 but does not match, so the form gets code 9. The list's own U+FF65
  // spelling gives code 4.
  const ZenteiCheckResult r = CheckCrWith(kEntEigyo, "3\u30FB7無制限");
  EXPECT_EQ(r.values.eigyo, 9);
  EXPECT_EQ(r.messages, Messages{"営業形態は８形態だけです。"});
  EXPECT_EQ(CheckCrWith(kEntEigyo, "3\uFF657無制限").values.eigyo, 4);
}

TEST(Zenteicheck, BoxRegulationWithoutItsBlankIsRefused) {
  const ZenteiCheckResult r = CheckCrWith(kEntHakokisei, "\uFF14箱");
  // The list entries begin with a blank, so the same text without it gives code 7.
  EXPECT_EQ(r.values.hakokisei, 7);
  EXPECT_EQ(r.messages, Messages{"ドル箱規制選択エラー"});
}

TEST(Zenteicheck, OverflowInAnyNumericEntryIsTheOverflowError) {
  // Each of the eight numeric entries is tried with both signs, and the error must also carry
  // kErrorSource as its source.
  for (ZenteiEntry entry : {kEntKakuritu, kEntDedama, kEntKakuhenritu, kEntLimiter, kEntKaiten,
                            kEntJikan, kEntKankin, kEntGiveup}) {
    for (std::string_view text : {"1e39", "-1e39"}) {
      try {
        CheckCrWith(entry, text);
        ADD_FAILURE() << "no overflow in entry " << entry << " for " << text;
      } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 6);
        EXPECT_EQ(e.description(), "オーバーフローしました。");
        EXPECT_EQ(e.source(), kErrorSource);
      }
    }
  }
}

TEST(Zenteicheck, OverflowWinsOverOtherFailures) {
  // Every other entry is empty and would add its own message, but the overflow in giveup still
  // throws instead of returning those messages.
  ZenteiTexts t = ZenteiTexts{};
  t[kEntGiveup] = "1e39";
  EXPECT_THROW(Check(t), RuntimeError);
}

}  // namespace
}  // namespace pokomaru
