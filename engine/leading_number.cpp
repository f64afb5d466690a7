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

}  // namespace

double ReadLeadingNumber(std::string_view text) {
  Cursor cur(text);

  bool negative = false;
  if (char c = cur.Peek(); c == '+' || c == '-') {
    negative = c == '-';
    cur.Next();
  }

  // The mantissa is kept as its significant digits d1 d2 ... (no leading
  // zeros) and a scale, so that its value is 0.d1d2... x 10^scale.
  std::string digits;
  int64_t scale = 0;
  bool any_digit = false;
  bool seen_point = false;
  for (;;) {
    const char c = cur.Peek();
    if (IsDigit(c)) {
      any_digit = true;
      if (digits.empty() && c == '0') {
        if (seen_point) scale = ClampExponent(scale - 1);
      } else {
        digits.push_back(c);
        if (!seen_point) scale = ClampExponent(scale + 1);
      }
    } else if (c == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
    cur.Next();
  }
  if (!any_digit) return 0.0;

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

  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) return 0.0;

  const int64_t total = scale + exponent;
  const double infinity = std::numeric_limits<double>::infinity();
  // 0.d x 10^total: beyond these bounds a double is certainly infinite or 0.
  if (total > 400) return negative ? -infinity : infinity;
  if (total < -400) return 0.0;

  // std::from_chars is locale-independent and correctly rounded.
  const std::string normal = "0." + digits + "e" + std::to_string(total);
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                         std::chars_format::scientific);
  if (ec == std::errc::result_out_of_range) {
    // Out of range means rounded to infinity or to zero; the scale tells which.
    if (total <= 0) return 0.0;
    value = infinity;
  } else if (ec != std::errc() || value == 0.0) {
    return 0.0;  // cannot happen for the text built above
  }
  return negative ? -value : value;
}

float ReadLeadingFloat(std::string_view text) {
  const double value = ReadLeadingNumber(text);
  // A double rounds to an infinite float from (2 - 2^-24) x 2^127 up: the
  // midpoint between the largest float and 2^128, which ties to even (2^128).
  const double limit = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
  if (!(std::fabs(value) < limit)) throw OverflowError();
  return static_cast<float>(value);
}

}  // namespace pokomaru
