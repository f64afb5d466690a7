// The leading-number reading against a second reading written apart from it:
// blanks dropped first, the longest number at the start found by hand, then
// the C library's correctly rounded conversions to double and to float.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/errors.h"
#include "engine/leading_number.h"
#include "fuzz_check.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The end of the digits from i on.
std::size_t SkipDigits(const std::string& s, std::size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

std::size_t SkipSign(const std::string& s, std::size_t i) {
  return i < s.size() && (s[i] == '+' || s[i] == '-') ? i + 1 : i;
}

// The exponent that follows the mantissa ending at i, as "e<digits>", or ""
// when its letter has no digits after it.
std::string ExponentAt(const std::string& s, std::size_t i) {
  if (i >= s.size() || std::string_view("EeDd").find(s[i]) == std::string_view::npos) return "";
  const std::size_t exp_begin = SkipSign(s, i + 1);
  const std::size_t end = SkipDigits(s, exp_begin);
  return end > exp_begin ? "e" + s.substr(i + 1, end - i - 1) : "";
}

// The number the text begins with, in C syntax, or "" when there is none.
std::string NumberPrefix(std::string_view text) {
  std::string s;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
  }
  const std::size_t int_begin = SkipSign(s, 0);
  std::size_t i = SkipDigits(s, int_begin);
  bool digits = i > int_begin;
  if (i < s.size() && s[i] == '.') {
    const std::size_t frac_begin = i + 1;
    i = SkipDigits(s, frac_begin);
    digits = digits || i > frac_begin;
  }
  if (!digits) return "";
  return s.substr(0, i) + ExponentAt(s, i);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string prefix = NumberPrefix(text);

  const double expected = prefix.empty() ? 0.0 : std::strtod(prefix.c_str(), nullptr);
  const double value = pokomaru::ReadLeadingNumber(text);
  FUZZ_CHECK(value == expected, "text \"%.*s\": read %.17g, expected %.17g (%s)",
             static_cast<int>(size), text.data(), value, expected, prefix.c_str());
  FUZZ_CHECK(value != 0 || !std::signbit(value), "a zero reads as -0");

  const float expected_float = prefix.empty() ? 0.0f : std::strtof(prefix.c_str(), nullptr);
  bool overflow = false;
  float read_float = 0;
  try {
    read_float = pokomaru::ReadLeadingFloat(text);
  } catch (const pokomaru::RuntimeError& e) {
    FUZZ_CHECK(e.number() == pokomaru::kOverflowError, "error %d", e.number());
    overflow = true;
  }
  if (std::isinf(expected_float)) {
    FUZZ_CHECK(overflow, "text \"%.*s\": %.9g instead of an overflow", static_cast<int>(size),
               text.data(), static_cast<double>(read_float));
  } else {
    FUZZ_CHECK(!overflow, "text \"%.*s\": an overflow instead of %.9g", static_cast<int>(size),
               text.data(), static_cast<double>(expected_float));
    FUZZ_CHECK(read_float == expected_float, "text \"%.*s\": float %.9g, expected %.9g (%s)",
               static_cast<int>(size), text.data(), static_cast<double>(read_float),
               static_cast<double>(expected_float), prefix.c_str());
  }
  return 0;
}
