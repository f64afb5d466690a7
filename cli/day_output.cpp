#include "cli/day_output.h"

#include "cli/text_format.h"
#include "engine/numbers.h"
#include "engine/panels.h"

namespace pokomaru::cli {
namespace {

// Table column widths, wide enough for a day's usual figures with commas.
constexpr std::array<std::size_t, kDayColumns.size()> kTableWidths = {6,  8,  12, 13, 8, 10,
                                                                      10, 11, 8,  9,  9, 9};
constexpr std::string_view kTableGap = "  ";
constexpr std::size_t kHistoryIndent = 8;
constexpr std::size_t kCaptionWidth = 14;
constexpr std::size_t kFigureWidth = 12;

}  // namespace

DayWriter::DayWriter(std::ostream& out, OutputFormat format, bool history)
    : out_(out), format_(format), history_(history) {}

void DayWriter::Begin() {
  if (format_ == OutputFormat::kJson) return;  // JSON Lines carry their keys on every line
  std::string line;
  for (std::size_t i = 0; i < kDayColumns.size(); ++i) {
    if (format_ == OutputFormat::kCsv) {
      if (i > 0) line += ',';
      line += kDayColumns[i];
    } else {
      if (i > 0) line += kTableGap;
      line += AlignRight(kDayColumns[i], kTableWidths[i]);
    }
  }
  if (format_ == OutputFormat::kCsv && history_) line += ",history";
  out_ << line << '\n';
}

void DayWriter::Day(const DayRecord& day, std::span<const std::string> history) {
  std::string line;
  switch (format_) {
    case OutputFormat::kCsv:
      for (std::size_t i = 0; i < day.size(); ++i) {
        if (i > 0) line += ',';
        line += WholeText(day[i]);
      }
      if (history_) {
        // One quoted field; the lines themselves hold no '|' and no quote.
        line += ",\"";
        for (std::size_t i = 0; i < history.size(); ++i) {
          if (i > 0) line += '|';
          line += history[i];
        }
        line += '"';
      }
      line += '\n';
      break;
    case OutputFormat::kTable:
      for (std::size_t i = 0; i < day.size(); ++i) {
        if (i > 0) line += kTableGap;
        line += AlignRight(FormatFigure(day[i]), kTableWidths[i]);
      }
      line += '\n';
      if (history_) {
        for (const std::string& h : history) {
          line += std::string(kHistoryIndent, ' ') + h + '\n';
        }
      }
      break;
    case OutputFormat::kJson:
      line += '{';
      for (std::size_t i = 0; i < day.size(); ++i) {
        if (i > 0) line += ',';
        line += JsonString(kDayColumns[i]) + ':' + WholeText(day[i]);
      }
      if (history_) {
        line += ",\"history\":[";
        for (std::size_t i = 0; i < history.size(); ++i) {
          if (i > 0) line += ',';
          line += JsonString(history[i]);
        }
        line += ']';
      }
      line += "}\n";
      break;
  }
  out_ << line;
}

void DayWriter::End(const Yugi& y) {
  const std::array<std::string, 12> panel = CumulativePanelTexts(y);
  const std::array<double, 12> figures = CumulativePanelFigures(y);
  switch (format_) {
    case OutputFormat::kCsv:
      // CSV holds the days only; the totals are their sums.
      break;
    case OutputFormat::kTable:
      out_ << '\n';
      for (std::size_t i = 0; i < panel.size(); ++i) {
        out_ << AlignLeft(kRhyoujimei[i], kCaptionWidth) << AlignRight(panel[i], kFigureWidth)
             << '\n';
      }
      break;
    case OutputFormat::kJson: {
      std::string line = "{\"total\":{";
      for (std::size_t i = 0; i < panel.size(); ++i) {
        if (i > 0) line += ',';
        // Hours are summed in tenths; the panel rounds them to whole hours.
        const std::string value = i == 0 ? FixedText(y.nobejikan, 1) : WholeText(figures[i]);
        line += JsonString(kTotalKeys[i]) + ':' + value;
      }
      out_ << line << "}}\n";
      break;
    }
  }
}

}  // namespace pokomaru::cli
