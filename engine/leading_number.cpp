#include "engine/leading_number.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "engine/errors.h"

namespace pokomaru {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Decimal exponents are kept far inside int64_t; anything beyond this is
// already infinite or zero for a double.
constexpr int64_t kExponentClamp = int64_t{1} << 40;

int64_t ClampExponent(int64_t e) {
  if (e > kExponentClamp) return kExponentClamp;
  if (e < -kExponentClamp) return -kExponentClamp;
  return e;
}

// Walks the text, skipping the blanks that may stand anywhere.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  // The next non-blank character, or '\0' at the end (a NUL in the text ends
  // the number just as well, since it cannot continue one).
  char Peek() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  void Next() { ++pos_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The number a text begins with, as its significant digits d1 d2 ... (no
// leading or trailing zeros) and the scale of 0.d1d2... x 10^scale; no digits
// means zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  int64_t scale = 0;
};

// Kept whole: one pass over the text, digit by digit.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
Decimal ReadDecimal(std::string_view text) {
  Cursor cur(text);
  Decimal d;

  if (char c = cur.Peek(); c == '+' || c == '-') {
    d.negative = c == '-';
    cur.Next();
  }

  bool any_digit = false;
  bool seen_point = false;
  for (;;) {
    const char c = cur.Peek();
    if (IsDigit(c)) {
      any_digit = true;
      if (d.digits.empty() && c == '0') {
        if (seen_point) d.scale = ClampExponent(d.scale - 1);
      } else {
        d.digits.push_back(c);
        if (!seen_point) d.scale = ClampExponent(d.scale + 1);
      }
    } else if (c == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
    cur.Next();
  }
  if (!any_digit) return {};

  int64_t exponent = 0;
  if (char c = cur.Peek(); c == 'E' || c == 'e' || c == 'D' || c == 'd') {
    cur.Next();
    bool exponent_negative = false;
    if (char s = cur.Peek(); s == '+' || s == '-') {
      exponent_negative = s == '-';
      cur.Next();
    }
    // Without digits the letter (and sign) simply end the number.
    while (IsDigit(cur.Peek())) {
      exponent = ClampExponent(exponent * 10 + (cur.Peek() - '0'));
      cur.Next();
    }
    if (exponent_negative) exponent = -exponent;
  }

  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) return {};
  d.scale = ClampExponent(d.scale + exponent);
  return d;
}

// The magnitude of `d` as the nearest double.
double NearestDouble(const Decimal& d) {
  if (d.digits.empty()) return 0.0;
  const double infinity = std::numeric_limits<double>::infinity();
  // 0.d x 10^scale: beyond these bounds a double is certainly infinite or 0.
  if (d.scale > 400) return infinity;
  if (d.scale < -400) return 0.0;

  // std::from_chars is locale-independent and correctly rounded for doubles.
  const std::string normal = "0." + d.digits + "e" + std::to_string(d.scale);
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                         std::chars_format::scientific);
  if (ec == std::errc::result_out_of_range) {
    // Out of range means rounded to infinity or to zero; the scale tells which.
    return d.scale <= 0 ? 0.0 : infinity;
  }
  if (ec != std::errc()) return 0.0;  // cannot happen for the text built above
  return value;
}

// The sign of |d| - x, exact, for a finite positive double x.
int CompareMagnitude(const Decimal& d, double x) {
  // 800 significant digits hold any double exactly.
  char buf[1024];
  auto* const end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 800).ptr;
  const std::string_view text(buf, static_cast<std::size_t>(end - buf));
  const std::size_t e = text.find('e');
  std::string digits;
  digits.push_back(text[0]);
  digits.append(text.substr(2, e - 2));
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                  exponent);
  const int64_t scale = exponent + 1;
  if (d.scale != scale) return d.scale < scale ? -1 : 1;
  const int c = d.digits.compare(digits);
  return (c > 0) - (c < 0);
}

}  // namespace

double ReadLeadingNumber(std::string_view text) {
  const Decimal d = ReadDecimal(text);
  const double value = NearestDouble(d);
  // A zero stays +0 whatever its sign.
  return d.negative && value != 0.0 ? -value : value;
}

float ReadLeadingFloat(std::string_view text) {
  const Decimal d = ReadDecimal(text);
  const double near = NearestDouble(d);
  // The midpoint between the largest float and 2^128 rounds to infinity.
  const double limit = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);

  // Every float and every midpoint between two floats is a double, so the
  // nearest double can be on the wrong side of a midpoint only by landing on
  // it; then the digits decide, and a true tie goes to even as the cast does.
  float value = 0.0f;
  if (near > limit) throw OverflowError();
  if (near == limit) {
    if (CompareMagnitude(d, limit) >= 0) throw OverflowError();
    value = std::numeric_limits<float>::max();
  } else {
    value = static_cast<float>(near);
    const double as_double = value;
    if (as_double != near) {
      const double other = as_double < near
                               ? std::nextafter(value, std::numeric_limits<float>::infinity())
                               : std::nextafter(value, 0.0f);
      if ((as_double + other) / 2 == near) {
        const int c = CompareMagnitude(d, near);
        if ((c > 0 && other > as_double) || (c < 0 && other < as_double)) {
          value = static_cast<float>(other);
        }
      }
    }
  }
  if (value == 0.0f) return 0.0f;
  return d.negative ? -value : value;
}

}  // namespace pokomaru
