/*
 * Writes a player's days and jackpots as records through RecordWriter, in the table or a data
 * format. DayWriter writes one row per day and, when history is on and the format is the table,
 * that day's history lines indented below the row. Its End writes the totals object and, only in
 * the table, the cumulative panel as caption and figure lines. JackpotWriter writes one row per
 * jackpot from JackpotCells. Calls go Begin, then the rows, then End.
 */
#include "cli/day_output.h"

#include <cmath>
#include <cstdio>

#include "batch/player.h"
#include "cli/text_format.h"
#include "engine/numbers.h"
#include "engine/panels.h"
#include "engine/symbols.h"

namespace pokomaru::cli {
namespace {

// The day columns' headings, built at compile time; their count also sizes each day's cell array.
constexpr auto kDayTable = HeadingsOf(batch::kDayColumns);

std::string ModeName(batch::DrawMode mode) {
  switch (mode) {
    case batch::DrawMode::kNormal:
      return "normal";
    case batch::DrawMode::kKakuhen:
      return "確変";
    case batch::DrawMode::kJitan:
      return "時短";
  }
  // Reached only for a value outside the three modes, which gets an empty name.
  return {};
}

constexpr std::size_t kHistoryIndent = 8;
constexpr std::size_t kCaptionWidth = 14;
constexpr std::size_t kFigureWidth = 12;

// The symbol without the history column's leading full-width blank, its
// digits as ASCII.
std::string SymbolName(int egara) {
  // Symbols 0 to 9 are their digits; any other value is read from kEgaraTexts by its value.
  if (egara >= 0 && egara <= 9) return std::to_string(egara);
  const std::string_view text = kEgaraTexts[static_cast<std::size_t>(egara)];
  constexpr std::string_view kIdeographicSpace = "　";
  // The blank is removed by its byte length, so the rest of the text stays whole.
  return std::string(text.starts_with(kIdeographicSpace) ? text.substr(kIdeographicSpace.size())
                                                         : text);
}

}  // namespace

nlohmann::ordered_json TotalsObject(const Yugi& y) {
  CumulativeFigures figures = CumulativePanelFigures(y);
  // The panel rounds its two ratios to whole numbers; the data keeps them.
  figures.spins_per_first_hit = y.rhatsuatarisu == 0 ? 0 : y.rkaitensu / y.rhatsuatarisu;
  figures.hours = batch::HoursPlayed(y);
  figures.per_hour = batch::PerHour(y);
  nlohmann::ordered_json totals;
  // Each column names a CumulativeFigures member, so the keys come out in kCumulativeColumns
  // order.
  for (const auto& c : kCumulativeColumns) totals[c.name] = JsonValue(figures.*c.figure);
  return totals;
}

DayWriter::DayWriter(std::ostream& out, OutputFormat format, bool history)
    : writer_(out, format, "days", kDayTable), history_(history) {}

void DayWriter::Begin(const nlohmann::ordered_json& run) {
  writer_.Begin(run);
}

void DayWriter::Day(const batch::DayRecord& day, std::span<const std::string> history) {
  std::array<Cell, kDayTable.size()> cells;
  FillCells(day, batch::kDayColumns, cells.data());
  writer_.Row(cells);
  if (history_ && writer_.format() == OutputFormat::kTable) {
    std::string lines;
    // The lines are gathered and written to the stream in one call.
    for (const std::string& h : history) lines += std::string(kHistoryIndent, ' ') + h + '\n';
    writer_.out() << lines;
  }
}

void DayWriter::End(const Yugi& y) {
  const nlohmann::ordered_json totals = TotalsObject(y);
  writer_.End(&totals);
  if (writer_.format() != OutputFormat::kTable) return;
  // The twelve panel texts pair by index with kCumulativeColumns' captions, so the two must stay
  // in the same order.
  const std::array<std::string, 12> panel = CumulativePanelTexts(y);
  std::string text = "\n";
  for (std::size_t i = 0; i < panel.size(); ++i) {
    text += AlignLeft(kCumulativeColumns[i].caption, kCaptionWidth) +
            AlignRight(panel[i], kFigureWidth) + '\n';
  }
  writer_.out() << text;
}

JackpotWriter::JackpotWriter(std::ostream& out, OutputFormat format)
    : writer_(out, format, "jackpots", kJackpotColumns) {}

std::array<Cell, kJackpotColumns.size()> JackpotCells(const batch::JackpotRecord& j) {
  char time[16];
  // Zero-padded hours and minutes: 9 and 5 give "09:05".
  std::snprintf(time, sizeof time, "%02d:%02d", j.hour, j.minute);
  // In kJackpotColumns order; first_hit is set when the jackpot was drawn in normal mode.
  return {
      Cell::Whole(j.day),
      Cell::Whole(j.number),
      Cell::Text(time),
      Cell::Whole(j.spins),
      Cell::Text(SymbolName(j.egara)),
      Cell::Flag(IsKakuhenEgara(j.egara)),
      Cell::Whole(j.seconds),
      Cell::Flag(j.mode == batch::DrawMode::kNormal),
      Cell::Whole(j.chain),
      Cell::Whole(j.in_chain),
      Cell::Text(ModeName(j.mode)),
  };
}

void JackpotWriter::Jackpot(const batch::JackpotRecord& j) {
  writer_.Row(JackpotCells(j));
}

}  // namespace pokomaru::cli
