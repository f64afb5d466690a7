/*
 * Tests the number helpers. Int floors both floats and doubles, including negative and very large
 * values, and lets NaN pass through. Str puts a blank before non-negative numbers. DecimalText
 * writes the shortest text within its digit count and switches to exponent form when the digits
 * run out. FormatFigure rounds and groups thousands, Fit and CharCount count characters rather
 * than bytes, and ToInt16 rounds halves to even and throws the overflow error. A fixture also
 * checks that text is written and read with a point under a comma-decimal locale.
 */
#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "engine/errors.h"
#include "engine/leading_number.h"
#include "engine/numbers.h"

namespace pokomaru {
namespace {

TEST(Numbers, IntIsTheFloorEverywhere) {
  for (double x : {0.0, 0.5, 0.999999, 1.0, -0.5, -1.0, -1.5, 2.5e9, -2.5e9, 1e16, -1e16, 1e300,
                   -123456789.25}) {
    EXPECT_EQ(Int(x), std::floor(x)) << x;
    const auto f = static_cast<float>(x);
    EXPECT_EQ(Int(f), std::floor(f)) << f;
  }
  EXPECT_TRUE(std::isnan(Int(std::nan(""))));
}

TEST(Numbers, StrGivesALeadingBlankToNonNegativeNumbers) {
  EXPECT_EQ(Str(7.0f), " 7");
  EXPECT_EQ(Str(0.0f), " 0");
  EXPECT_EQ(Str(-12.0f), "-12");
  EXPECT_EQ(Str(1234567.0f), " 1234567");
  EXPECT_EQ(Str(123456789012.0), " 123456789012");
  EXPECT_EQ(Str(6), " 6");
}

TEST(Numbers, DecimalTextIsShortestWithinItsDigits) {
  EXPECT_EQ(DecimalText(338.0f, 7), "338");
  EXPECT_EQ(DecimalText(2.17f, 7), "2.17");
  EXPECT_EQ(DecimalText(2.27f, 7), "2.27");
  EXPECT_EQ(DecimalText(30000.0f, 7), "30000");
  EXPECT_EQ(DecimalText(0.001f, 7), "0.001");
  EXPECT_EQ(DecimalText(-0.0, 7), "0");
  EXPECT_EQ(DecimalText(1234567.0f, 7), "1234567");
  // Eight digits do not fit in 7, so the number is written in exponent form.
  EXPECT_EQ(DecimalText(12345678.0f, 7), "1.234568E+07");
  EXPECT_EQ(DecimalText(-42.0, 15), "-42");
}

// A process whose numbers follow a comma-decimal locale, as a program with
// a window does when the environment names one; the C locale again after.
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // setlocale returns nullptr when the locale is missing, so the test is skipped instead of
    // failing.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
      GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
    }
    // This confirms that the comma really is the decimal point before any number is checked.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  }
  // Restoring the C locale keeps the comma locale out of later tests in the same process.
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

// Numbers are written and read with the decimal point whatever the locale.
TEST_F(CommaLocale, NumbersAreWrittenAndReadAsInTheCLocale) {
  EXPECT_EQ(DecimalText(2.17f, 7), "2.17");
  EXPECT_EQ(Str(2.27f), " 2.27");
  EXPECT_EQ(Str(0.5), " 0.5");
  EXPECT_EQ(DecimalText(12345678.0f, 7), "1.234568E+07");
  EXPECT_EQ(DecimalText(-1.5e-7, 15), "-1.5E-07");
  EXPECT_EQ(FormatFigure(-1234567.4), "-1,234,567");
  EXPECT_EQ(ReadLeadingNumber(" 2.27"), 2.27);
  // The comma is not read as a decimal point, so reading stops at it and gives 2.
  EXPECT_EQ(ReadLeadingNumber("2,27"), 2);
  EXPECT_EQ(ReadLeadingFloat(" 2.17"), 2.17f);
}

TEST(Numbers, FigureFormatGroupsThousands) {
  struct Case {
    double x;
    const char* text;
  };
  for (const Case c :
       {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{-30000, "-30,000"},
        Case{1234567, "1,234,567"}, Case{10.1, "10"}, Case{-0.4, "0"}, Case{2.5, "3"}}) {
    EXPECT_EQ(FormatFigure(c.x), c.text) << c.x;
  }
}

TEST(Numbers, FitCountsCharactersNotBytes) {
  // The full-width characters count as one each, so two characters are padded with three blanks up
  // to 5.
  EXPECT_EQ(Fit("　７", 5), "　７   ");
  EXPECT_EQ(Fit(" 12345", 5), " 1234");
  EXPECT_EQ(Fit("　印篭達磨殿丸", 5), "　印篭達磨");
  EXPECT_EQ(CharCount("　印篭  "), 5u);
}

TEST(Numbers, SixteenBitConversionRoundsHalvesToEvenAndOverflows) {
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  EXPECT_EQ(ToInt16(2.5), 2);
  EXPECT_EQ(ToInt16(3.5), 4);
  EXPECT_EQ(ToInt16(-32768), -32768);
  EXPECT_THROW(ToInt16(32768), RuntimeError);
  try {
    ToInt16(1e9);
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 6);
    EXPECT_EQ(e.description(), "オーバーフローしました。");
  }
}

TEST(Errors, TwoFormsOfTheErrorText) {
  const RuntimeError e = OverflowError();
  // The two forms differ only in the text between the error number and the program name.
  EXPECT_EQ(ErrorTextFormA(e),
            "エラー番号 =  6、pokomaru でエラーが発生しました。 \rオーバーフローしました。");
  EXPECT_EQ(ErrorTextFormB(e),
            "エラー番号  6pokomaru でエラーが発生しました。 \rオーバーフローしました。");
}

}  // namespace
}  // namespace pokomaru
