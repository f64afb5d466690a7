#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pokomaru::cli {

// A whole number as plain digits: "-12300", never "-0".
std::string WholeText(double x);

// x with `decimals` digits after the point, "-0.0" written "0.0".
std::string FixedText(double x, int decimals);

// A JSON string literal.
std::string JsonString(std::string_view utf8);

// Columns a UTF-8 text takes on a terminal: one for ASCII, Latin and half-width
// katakana, two for everything else this program prints.
std::size_t DisplayWidth(std::string_view utf8);

// Pads with blanks to `width` columns, on the left or on the right.
std::string AlignRight(std::string_view utf8, std::size_t width);
std::string AlignLeft(std::string_view utf8, std::size_t width);

}  // namespace pokomaru::cli
