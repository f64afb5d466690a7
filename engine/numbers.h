#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace pokomaru {

// Int is the floor. The overloads keep the argument's type, so a formula on
// 32-bit fields stays in float exactly as far as C++'s own conversions take it.
inline float Int(float x) {
  return std::floor(x);
}
inline double Int(double x) {
  return std::floor(x);
}

// Conversion to a 16-bit field: halves round to even, and a value outside
// the 16-bit range is the overflow error.
int16_t ToInt16(double x);

// Shortest decimal text with at most `significant` digits, no trailing zeros,
// no leading blank: 338, 2.17, 30000, -5.
std::string DecimalText(double x, int significant);

// Str: the decimal text with one leading blank when the number is not
// negative. A float keeps 7 significant digits, a double 15.
std::string Str(float x);
std::string Str(double x);
std::string Str(int x);

// "##,##0": rounded to a whole number, thousands separated by commas.
std::string FormatFigure(double x);

// Number of characters (code points) of a UTF-8 text.
std::size_t CharCount(std::string_view utf8);

// Pads with blanks on the right or cuts after `width` characters.
std::string Fit(std::string_view utf8, std::size_t width);

// Removes leading and trailing blanks.
std::string Trim(std::string_view text);

}  // namespace pokomaru
