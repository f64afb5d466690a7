#include "cli/day_output.h"

#include <cmath>
#include <cstdio>

#include "cli/text_format.h"
#include "engine/numbers.h"
#include "engine/panels.h"
#include "engine/symbols.h"

namespace pokomaru::cli {
namespace {

// Table column widths, wide enough for a day's usual figures with commas.
constexpr std::array<Column, kDayColumns.size()> kDayTable = {{
    {kDayColumns[0], 6},
    {kDayColumns[1], 8},
    {kDayColumns[2], 12},
    {kDayColumns[3], 13},
    {kDayColumns[4], 8},
    {kDayColumns[5], 10},
    {kDayColumns[6], 10},
    {kDayColumns[7], 11},
    {kDayColumns[8], 8},
    {kDayColumns[9], 9},
    {kDayColumns[10], 9},
    {kDayColumns[11], 9},
    {kDayColumns[12], 10},
    {kDayColumns[13], 10},
}};

constexpr std::array<Column, 6> kJackpotTable = {{
    {"day", 6},
    {"number", 6},
    {"time", 5},
    {"spins", 6},
    {"symbol", 6},
    {"kakuhen", 7},
}};

constexpr std::size_t kHistoryIndent = 8;
constexpr std::size_t kCaptionWidth = 14;
constexpr std::size_t kFigureWidth = 12;

// The symbol without the history column's leading full-width blank, its
// digits as ASCII.
std::string SymbolName(int egara) {
  if (egara >= 0 && egara <= 9) return std::to_string(egara);
  const std::string_view text = kEgaraTexts[static_cast<std::size_t>(egara)];
  constexpr std::string_view kIdeographicSpace = "　";
  return std::string(text.starts_with(kIdeographicSpace) ? text.substr(kIdeographicSpace.size())
                                                         : text);
}

}  // namespace

nlohmann::ordered_json TotalsObject(const Yugi& y) {
  const std::array<double, 12> figures = CumulativePanelFigures(y);
  nlohmann::ordered_json totals;
  // Hours are summed in tenths; the panel rounds them to whole hours.
  totals[kTotalKeys[0]] = JsonValue(std::round(y.nobejikan * 10) / 10);
  for (std::size_t i = 1; i < figures.size(); ++i) {
    totals[kTotalKeys[i]] = JsonValue(std::round(figures[i]));
  }
  return totals;
}

DayWriter::DayWriter(std::ostream& out, OutputFormat format, bool history)
    : writer_(out, format, "days", kDayTable), history_(history) {}

void DayWriter::Begin(const nlohmann::ordered_json& run) {
  writer_.Begin(run);
}

void DayWriter::Day(const DayRecord& day, std::span<const std::string> history) {
  std::array<Cell, kDayColumns.size()> cells;
  for (std::size_t i = 0; i < day.size(); ++i) cells[i] = Cell::Whole(day[i]);
  writer_.Row(cells);
  if (history_ && writer_.format() == OutputFormat::kTable) {
    std::string lines;
    for (const std::string& h : history) lines += std::string(kHistoryIndent, ' ') + h + '\n';
    writer_.out() << lines;
  }
}

void DayWriter::End(const Yugi& y) {
  const nlohmann::ordered_json totals = TotalsObject(y);
  writer_.End(&totals);
  if (writer_.format() != OutputFormat::kTable) return;
  const std::array<std::string, 12> panel = CumulativePanelTexts(y);
  std::string text = "\n";
  for (std::size_t i = 0; i < panel.size(); ++i) {
    text += AlignLeft(kRhyoujimei[i], kCaptionWidth) + AlignRight(panel[i], kFigureWidth) + '\n';
  }
  writer_.out() << text;
}

JackpotWriter::JackpotWriter(std::ostream& out, OutputFormat format)
    : writer_(out, format, "jackpots", kJackpotTable) {}

void JackpotWriter::Jackpot(const JackpotRecord& j) {
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d", j.hour, j.minute);
  const std::array<Cell, 6> cells = {
      Cell::Whole(j.day),   Cell::Whole(j.number),           Cell::Text(time),
      Cell::Whole(j.spins), Cell::Text(SymbolName(j.egara)), Cell::Flag(IsKakuhenEgara(j.egara)),
  };
  writer_.Row(cells);
}

}  // namespace pokomaru::cli
