/*
 * Formats numbers and strings for text output. Whole and fixed-point numbers are written without a
 * negative zero, strings as JSON literals, and text is padded by terminal columns. DisplayWidth
 * supplies the column count that AlignRight and AlignLeft pad against.
 */
#include "cli/text_format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace pokomaru::cli {

std::string WholeText(double x) {
  const double r = std::round(x);
  if (r == 0) return "0";
  // The int64_t cast is used only below 9.2e18, just under its maximum; larger magnitudes are
  // printed with %.0f.
  if (std::fabs(r) < 9.2e18) return std::to_string(static_cast<int64_t>(r));
  return FixedText(r, 0);
}

std::string FixedText(double x, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  std::string text(buf);
  // A text made only of '-', '0' and '.' is a negative zero. For example, −0.001 with 2 decimals
  // prints "-0.00" and becomes "0.00".
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) {
    text.erase(0, 1);
  }
  return text;
}

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::size_t DisplayWidth(std::string_view utf8) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The sequence length comes from the lead byte: one below 0x80, two below 0xE0, three below
    // 0xF0, otherwise four.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    uint32_t code = lead;
    // Only complete three-byte sequences are decoded. For example, half-width ｱ (EF BD B1, U+FF71)
    // falls in FF61–FF9F and counts one column, while four-byte characters count two.
    if (length == 3 && i + 2 < utf8.size()) {
      code = ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
             (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
    }
    const bool narrow = length <= 2 || (code >= 0xFF61 && code <= 0xFF9F);
    width += narrow ? 1 : 2;
    i += length;
  }
  return width;
}

std::string AlignRight(std::string_view utf8, std::size_t width) {
  const std::size_t w = DisplayWidth(utf8);
  // Text already wider than `width` gets no padding and is not cut.
  return std::string(w < width ? width - w : 0, ' ') + std::string(utf8);
}

std::string AlignLeft(std::string_view utf8, std::size_t width) {
  const std::size_t w = DisplayWidth(utf8);
  return std::string(utf8) + std::string(w < width ? width - w : 0, ' ');
}

}  // namespace pokomaru::cli
