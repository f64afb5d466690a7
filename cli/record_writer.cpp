/*
 * Writes records as CSV, JSON Lines, one JSON document, or an aligned table. Calls go Begin, any
 * number of Rows, then End. Begin builds the header text but only stores it in header_; the first
 * Row, or End when there are no rows, writes it and clears it. Row turns each Cell into text for
 * the format through CellText, naming it by its column in the JSON formats.
 */
#include "cli/record_writer.h"

#include <charconv>
#include <cmath>

#include "cli/text_format.h"
#include "engine/numbers.h"

namespace pokomaru::cli {
namespace {

constexpr std::string_view kTableGap = "  ";

// A field is quoted only when it holds a comma, a quote, CR or LF, and inner quotes are doubled:
// a"b becomes "a""b".
std::string CsvText(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// to_chars without a format gives the shortest text that reads back the same; on an error it falls
// back to six decimals.
std::string ShortestText(double x) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
  return ec == std::errc() ? std::string(buf, end) : FixedText(x, 6);
}

std::string CellText(const Cell& c, OutputFormat format) {
  const bool table = format == OutputFormat::kTable;
  const bool csv = format == OutputFormat::kCsv;
  switch (c.kind) {
    case Cell::Kind::kWhole:
      return table ? FormatFigure(c.number) : WholeText(c.number);
    case Cell::Kind::kCount:
      return std::to_string(c.count);
    case Cell::Kind::kKey:
      // Keys are quoted strings only in the JSON formats; the table and CSV show the plain digits.
      return table || csv ? std::to_string(c.count) : '"' + std::to_string(c.count) + '"';
    case Cell::Kind::kTenths:
      return FixedText(c.number, 1);
    case Cell::Kind::kReal:
      if (table) return FormatFigure(c.number);
      // A non-finite value becomes an empty CSV field or a JSON null.
      if (!std::isfinite(c.number)) return csv ? "" : "null";
      return JsonNumberText(c.number);
    case Cell::Kind::kText:
      return table ? c.text : csv ? CsvText(c.text) : JsonString(c.text);
    case Cell::Kind::kFlag:
      return c.number != 0 ? "true" : "false";
  }
  return {};
}

}  // namespace

std::string JsonNumberText(double x) {
  if (!std::isfinite(x)) return "null";
  // Below 9.2e18 a whole value lies within int64 range, so 338.0 is written 338, while 0.5 goes to
  // ShortestText.
  if (x == std::round(x) && std::fabs(x) < 9.2e18) return WholeText(x);
  return ShortestText(x);
}

nlohmann::ordered_json JsonValue(double x) {
  if (!std::isfinite(x)) return nullptr;
  if (x == std::round(x) && std::fabs(x) < 9.2e18) return static_cast<int64_t>(x);
  return x;
}

double FloatAsDecimal(float x) {
  char buf[32];
  // The float's shortest decimal, read back as a double: 2.17f gives "2.17" and then the double
  // 2.17; if formatting fails, the widened value is kept.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
  double value = x;
  if (ec == std::errc()) std::from_chars(buf, end, value);
  return value;
}

RecordWriter::RecordWriter(std::ostream& out, OutputFormat format, std::string_view kind,
                           std::span<const Column> columns)
    : out_(out), format_(format), kind_(kind), columns_(columns) {}

void RecordWriter::Begin(const nlohmann::ordered_json& run) {
  std::string line;
  switch (format_) {
    case OutputFormat::kCsv:
      for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (i > 0) line += ',';
        line += columns_[i].name;
      }
      break;
    case OutputFormat::kTable:
      for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (i > 0) line += kTableGap;
        line += AlignRight(columns_[i].name, columns_[i].width);
      }
      break;
    case OutputFormat::kJson:
      // Compact dump; invalid UTF-8 is replaced instead of throwing. The array opened here is
      // closed in End.
      line = "{\"run\":" + run.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
             "," + JsonString(kind_) + ":[";
      break;
    case OutputFormat::kJsonl:
      // header_ stays empty, so Row and End write nothing extra.
      return;  // every line carries its keys
  }
  header_ = line + '\n';
}

void RecordWriter::Row(std::span<const Cell> cells) {
  std::string line;
  const bool json = format_ == OutputFormat::kJson || format_ == OutputFormat::kJsonl;
  // A comma goes before every JSON row but the first.
  if (format_ == OutputFormat::kJson && !first_row_) line += ',';
  if (json) line += '{';
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += format_ == OutputFormat::kTable ? kTableGap : ",";
    const std::string text = CellText(cells[i], format_);
    if (json) {
      line += JsonString(columns_[i].name) + ':' + text;
    } else if (format_ == OutputFormat::kTable) {
      line += AlignRight(text, columns_[i].width);
    } else {
      line += text;
    }
  }
  if (json) line += '}';
  // The held header goes out with the first row only, since it is cleared at once.
  out_ << header_ << line << '\n';
  header_.clear();
  first_row_ = false;
}

void RecordWriter::End(const nlohmann::ordered_json* summary) {
  // For a run without rows the header is written here, so a JSON document still reads, with an
  // empty array.
  out_ << header_;
  header_.clear();
  if (format_ != OutputFormat::kJson) return;
  out_ << ']';
  if (summary) {
    out_ << ",\"summary\":"
         << summary->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  out_ << "}\n";
}

}  // namespace pokomaru::cli
