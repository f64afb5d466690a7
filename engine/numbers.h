#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace pokomaru {

// Int is the floor. The overloads keep the argument's type, so a formula on
// 32-bit fields stays in float exactly as far as C++'s own conversions take it.
// A spin takes a dozen of them: within the integer range the floor is a
// truncation and a correction, which baseline x86-64 does in a few
// instructions where std::floor needs a library call or a long emulation.
inline float Int(float x) {
  if (x > -2.0e9f && x < 2.0e9f) {
    const auto t = static_cast<float>(static_cast<int32_t>(x));
    return t > x ? t - 1 : t;
  }
  return std::floor(x);  // whole already, or not a number
}
inline double Int(double x) {
  if (x > -9.0e15 && x < 9.0e15) {
    const auto t = static_cast<double>(static_cast<int64_t>(x));
    return t > x ? t - 1 : t;
  }
  return std::floor(x);
}

// Conversion to a 16-bit field: halves round to even, and a value outside
// the 16-bit range is the overflow error. Whole values, the usual case, need
// no rounding.
int16_t RoundToInt16(double x);
inline int16_t ToInt16(double x) {
  if (x >= -32768 && x <= 32767) {
    const auto i = static_cast<int32_t>(x);
    if (i == x) return static_cast<int16_t>(i);
  }
  return RoundToInt16(x);
}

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
