#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "batch/records.h"
#include "cli/options.h"

namespace pokomaru::cli {

struct Column {
  std::string_view name;
  std::size_t width;  // in the table
};

// One field of a record, formatted by the writer for its format.
struct Cell {
  enum class Kind { kWhole, kCount, kKey, kTenths, kReal, kText, kFlag };
  Kind kind = Kind::kWhole;
  double number = 0;
  uint64_t count = 0;
  std::string text;

  static Cell Whole(double x) { return {Kind::kWhole, x, 0, {}}; }
  static Cell Count(uint64_t n) { return {Kind::kCount, 0, n, {}}; }
  // A 64-bit key such as a seed: a string in JSON, whose readers often keep
  // numbers as doubles and would lose its last digits.
  static Cell Key(uint64_t n) { return {Kind::kKey, 0, n, {}}; }
  static Cell Tenths(double x) { return {Kind::kTenths, x, 0, {}}; }
  static Cell Real(double x) { return {Kind::kReal, x, 0, {}}; }
  static Cell Text(std::string s) { return {Kind::kText, 0, 0, std::move(s)}; }
  static Cell Flag(bool b) { return {Kind::kFlag, b ? 1.0 : 0.0, 0, {}}; }
};

// The headings of a record kept in a column table of the batch library,
// after `leading` ones of the writer's own (a player's number and seed).
template <typename Record, std::size_t N, std::size_t K = 0>
constexpr std::array<Column, K + N> HeadingsOf(const std::array<batch::Column<Record>, N>& table,
                                               const std::array<Column, K>& leading = {}) {
  std::array<Column, K + N> headings{};
  for (std::size_t i = 0; i < K; ++i) headings[i] = leading[i];
  for (std::size_t i = 0; i < N; ++i) headings[K + i] = {table[i].name, table[i].width};
  return headings;
}

// The record's figures as cells, from `out` on.
template <typename Record, std::size_t N>
void FillCells(const Record& record, const std::array<batch::Column<Record>, N>& table, Cell* out) {
  for (const batch::Column<Record>& c : table) {
    const double x = record.*c.figure;
    switch (c.precision) {
      case batch::Precision::kWhole:
        *out++ = Cell::Whole(x);
        break;
      case batch::Precision::kTenths:
        *out++ = Cell::Tenths(x);
        break;
      case batch::Precision::kExact:
        *out++ = Cell::Real(x);
        break;
    }
  }
}

// One kind of record to one stream: a CSV table with its header, JSON
// Lines, one JSON document {"run": ..., "<kind>": [...], "summary": ...}
// with a record a line, or an aligned table for the terminal.
class RecordWriter {
 public:
  RecordWriter(std::ostream& out, OutputFormat format, std::string_view kind,
               std::span<const Column> columns);

  // The header is held back until the first record or the end, so that a
  // run that fails before its first record writes nothing.
  void Begin(const nlohmann::ordered_json& run);
  void Row(std::span<const Cell> cells);
  // `summary` goes into the JSON document; the other formats leave it out.
  void End(const nlohmann::ordered_json* summary);

  std::ostream& out() { return out_; }
  OutputFormat format() const { return format_; }

 private:
  std::ostream& out_;
  OutputFormat format_;
  std::string kind_;
  std::span<const Column> columns_;
  bool first_row_ = true;
  std::string header_;  // not written yet
};

// A number as JSON writes it: whole numbers without a point, others in the
// shortest form that reads back the same, null when not finite.
std::string JsonNumberText(double x);

// A JSON value for x: an integer when x is whole, so that 338 is not
// written 338.0; null when x is not finite.
nlohmann::ordered_json JsonValue(double x);

// A JSON value of a double that came from a 32-bit float, written as the
// float's shortest decimal (2.17, not 2.1700000762939453).
double FloatAsDecimal(float x);

}  // namespace pokomaru::cli
