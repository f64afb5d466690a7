#pragma once

#include <pybind11/pybind11.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/record_writer.h"

namespace pokomaru::python {

// One column of a result, filled as the run goes and turned into NumPy at
// the end. Each kind holds what pokosim's CSV writes for a cell of that kind,
// so that the CSV read back equals the column: whole figures rounded as the
// writer rounds them, tenths as their text, real figures to the last bit.
struct TableColumn {
  enum class Kind { kWhole, kCount, kTenths, kReal, kText, kFlag };
  std::string name;
  Kind kind = Kind::kWhole;
  std::vector<double> numbers;   // kWhole, kTenths, kReal, kFlag
  std::vector<uint64_t> counts;  // kCount
  std::vector<std::string> texts;
};

// Columns in output order.
class Table {
 public:
  Table() = default;
  Table(std::initializer_list<std::pair<std::string_view, TableColumn::Kind>> columns);
  // A writer's columns, each of the kind of its cells in the first row.
  explicit Table(std::span<const cli::Column> headings);

  TableColumn& operator[](std::size_t i) { return columns_[i]; }
  std::size_t size() const { return columns_.size(); }
  void Reserve(std::size_t rows);
  TableColumn& Add(std::string_view name, TableColumn::Kind kind);
  // A row of the cells a writer is given, one per column.
  void Row(std::span<const cli::Cell> cells);

  // {name: array} in column order, the vectors' storage handed over; texts
  // as lists of str. Needs the GIL.
  pybind11::dict ToPython() &&;

 private:
  std::vector<TableColumn> columns_;
  bool empty_ = true;
};

}  // namespace pokomaru::python
