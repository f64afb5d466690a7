/*
 * Builds the five fixed-width columns of a history line: the jackpot number, the hour, the minute,
 * the spins and the symbol text. Each column gets leading blanks by the size of its number, and
 * Fit brings it to five characters.
 */
#include "engine/history_line.h"

#include "engine/numbers.h"
#include "engine/symbols.h"

namespace pokomaru {

namespace {
constexpr std::size_t kColumn = 5;
}

std::string RirekiNoColumn(float atarisu) {
  if (atarisu < 10) return Fit("  " + Str(atarisu), kColumn);
  if (atarisu < 100) return Fit(" " + Trim(Str(atarisu)), kColumn);
  return Fit(Trim(Str(atarisu)), kColumn);
}

std::string RirekiHourColumn(float keikaji) {
  // Shown as a clock hour from 9, so a keikaji of 3 gives 12.
  const float h = keikaji + 9;
  return Fit((keikaji < 1 ? "  " : " ") + Str(h), kColumn);
}

std::string RirekiMinuteColumn(float keikafun) {
  return Fit((keikafun < 10 ? ":0" : ":") + Trim(Str(keikafun)), kColumn);
}

std::string RirekiSpinsColumn(float spins) {
  const char* lead = spins < 10 ? "   " : spins < 100 ? "  " : spins < 1000 ? " " : "";
  // Five digits or more lose their last digits to the column width.
  return Fit(lead + Str(spins), kColumn);
}

std::string RirekiSymbolColumn(int egara) {
  // egara indexes kEgaraTexts directly, so it must lie within that table.
  return Fit(kEgaraTexts[static_cast<std::size_t>(egara)], kColumn);
}

}  // namespace pokomaru
