#pragma once

#include <string_view>

namespace pokomaru {

// The leading-number reading of a typed text:
// - blanks (space, tab, line feed) are ignored wherever they stand;
// - an optional sign, digits with at most one period as decimal point (always
//   '.', whatever the locale), then an optional exponent: E or D in either
//   case, an optional sign and digits;
// - reading stops at the first character that cannot continue the number;
// - a text that does not begin with a number, the empty text included, reads 0.
// The value is the double nearest to the decimal number read; it may be
// +-infinity when the number is too large for a double, and a zero is always
// +0. Never throws: the day replay reads typed day numbers with it.
double ReadLeadingNumber(std::string_view text);

// The same number rounded once, from its digits straight to the nearest
// 32-bit float (never by way of a double). A number whose rounding to a float
// would be infinite throws OverflowError().
float ReadLeadingFloat(std::string_view text);

}  // namespace pokomaru
