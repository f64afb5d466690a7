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

// The number the text begins with, in C syntax, or "" when there is none.
std::string NumberPrefix(std::string_view text) {
  std::string s;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
  }
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t int_begin = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  bool digits = i > int_begin;
  if (i < s.size() && s[i] == '.') {
    const std::size_t frac_begin = ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    digits = digits || i > frac_begin;
  }
  if (!digits) return "";
  std::string number = s.substr(0, i);
  if (i < s.size() && std::string_view("EeDd").find(s[i]) != std::string_view::npos) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t exp_begin = j;
    while (j < s.size() && IsDigit(s[j])) ++j;
    if (j > exp_begin) number += "e" + s.substr(i + 1, j - i - 1);
  }
  return number;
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
