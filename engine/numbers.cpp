#include "engine/numbers.h"

#include <charconv>
#include <limits>

#include "engine/errors.h"

namespace pokomaru {

int16_t RoundToInt16(double x) {
  const double r = std::nearbyint(x);  // the default rounding mode: halves to even
  if (!(r >= std::numeric_limits<int16_t>::min() && r <= std::numeric_limits<int16_t>::max())) {
    throw OverflowError();
  }
  return static_cast<int16_t>(r);
}

std::string DecimalText(double x, int significant) {
  if (x == 0) return "0";  // also for -0
  // Whole numbers within the digits, the texts of every history line, need
  // no formatting machinery.
  double limit = 1;
  for (int i = 0; i < significant; ++i) limit *= 10;
  if (std::fabs(x) < limit) {
    const auto whole = static_cast<int64_t>(x);
    if (static_cast<double>(whole) == x) {
      char digits[24];
      auto* const end = std::to_chars(digits, digits + sizeof digits, whole).ptr;
      return std::string(digits, end);
    }
  }
  // The %G form, but never the locale's decimal comma, which snprintf takes
  // on as soon as a window's toolkit sets the locale from the environment.
  char buf[64];
  auto* const end =
      std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, significant).ptr;
  std::string s(buf, end);
  for (char& c : s) {
    if (c == 'e') c = 'E';
  }
  // %G keeps trailing zeros only with '#', but may print an exponent; trim a
  // mantissa's trailing zeros in either form.
  const auto e = s.find('E');
  std::string mantissa = s.substr(0, e);
  std::string exponent = e == std::string::npos ? "" : s.substr(e);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  return mantissa + exponent;
}

std::string Str(float x) {
  return (x >= 0 ? " " : "") + DecimalText(x, 7);
}
std::string Str(double x) {
  return (x >= 0 ? " " : "") + DecimalText(x, 15);
}
std::string Str(int x) {
  return (x >= 0 ? " " : "") + std::to_string(x);
}

std::string FormatFigure(double x) {
  const double r = std::round(x);
  if (!std::isfinite(r)) return DecimalText(x, 15);
  const bool negative = r < 0;
  std::string digits = DecimalText(std::fabs(r), 17);
  if (digits.find_first_of(".E") != std::string::npos) return DecimalText(x, 15);
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    out += digits[i];
    const std::size_t rest = n - 1 - i;
    if (rest > 0 && rest % 3 == 0) out += ',';
  }
  return (negative && out != "0" ? "-" : "") + out;
}

std::size_t CharCount(std::string_view utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

std::string Fit(std::string_view utf8, std::size_t width) {
  std::size_t chars = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
      if (chars == width) break;
      ++chars;
    }
    ++i;
  }
  std::string out(utf8.substr(0, i));
  out.append(width - chars, ' ');
  return out;
}

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace pokomaru
