/*
 * Gathers rows of writer cells into columns and hands them to Python as a dict keyed by column
 * name, holding NumPy arrays, or lists for text, with figures made to equal what the text writer
 * prints. The first Row fixes each column's kind from its cells, and every row appends into the
 * vector that kind uses. ToPython can only be called on an rvalue Table, since it moves each
 * vector into its array.
 */
#include "python/columns.h"

#include <pybind11/numpy.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "cli/text_format.h"

namespace py = pybind11;

namespace pokomaru::python {
namespace {

template <typename T>
py::array_t<T> ToArray(std::vector<T>&& values) {
  // The vector moves to the heap and the capsule deletes it when Python frees the array, which
  // uses the vector's data in place.
  auto* held = new std::vector<T>(std::move(values));
  const py::capsule owner(held, [](void* p) { delete static_cast<std::vector<T>*>(p); });
  return py::array_t<T>(static_cast<py::ssize_t>(held->size()), held->data(), owner);
}

// Whole figures as integers, the writer's rounding and its "0" for -0;
// a column with a figure no int64 holds stays in doubles, rounded alike.
py::array WholeArray(std::vector<double>&& values) {
  bool fits = true;
  for (double& x : values) {
    // std::round takes halves away from zero, and the x == 0 test also holds for -0, which thereby
    // becomes +0. The bound sits below int64's largest value, about 9.22e18; one NaN, infinite or
    // larger figure keeps the whole column in doubles.
    x = std::round(x);
    if (x == 0) x = 0;
    fits = fits && std::isfinite(x) && std::fabs(x) < 9.2e18;
  }
  if (!fits) return ToArray(std::move(values));
  std::vector<int64_t> whole(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) whole[i] = static_cast<int64_t>(values[i]);
  return ToArray(std::move(whole));
}

py::array CountArray(std::vector<uint64_t>&& values) {
  for (const uint64_t n : values) {
    // A count above int64's largest value keeps the whole column unsigned.
    if (n > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      return ToArray(std::move(values));
    }
  }
  std::vector<int64_t> counts(values.begin(), values.end());
  return ToArray(std::move(counts));
}

}  // namespace

Table::Table(std::initializer_list<std::pair<std::string_view, TableColumn::Kind>> columns) {
  for (const auto& [name, kind] : columns) Add(name, kind);
}

TableColumn& Table::Add(std::string_view name, TableColumn::Kind kind) {
  // The returned reference lasts only until the next Add, which may move the vector's elements.
  columns_.push_back({std::string(name), kind, {}, {}, {}});
  return columns_.back();
}

Table::Table(std::span<const cli::Column> headings) {
  // Every column starts as whole; the first Row sets its real kind.
  for (const cli::Column& c : headings) Add(c.name, TableColumn::Kind::kWhole);
}

void Table::Row(std::span<const cli::Cell> cells) {
  using CellKind = cli::Cell::Kind;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const cli::Cell& cell = cells[i];
    // at throws std::out_of_range for a cell beyond the columns; a row with fewer cells leaves the
    // later columns a value short.
    TableColumn& c = columns_.at(i);
    if (empty_) {
      switch (cell.kind) {
        case CellKind::kWhole:
          c.kind = TableColumn::Kind::kWhole;
          break;
        case CellKind::kCount:
        // Key cells are stored as counts.
        case CellKind::kKey:
          c.kind = TableColumn::Kind::kCount;
          break;
        case CellKind::kTenths:
          c.kind = TableColumn::Kind::kTenths;
          break;
        case CellKind::kReal:
          c.kind = TableColumn::Kind::kReal;
          break;
        case CellKind::kText:
          c.kind = TableColumn::Kind::kText;
          break;
        case CellKind::kFlag:
          c.kind = TableColumn::Kind::kFlag;
          break;
      }
    }
    if (c.kind == TableColumn::Kind::kCount) {
      c.counts.push_back(cell.count);
    } else if (c.kind == TableColumn::Kind::kText) {
      c.texts.push_back(cell.text);
    } else {
      c.numbers.push_back(cell.number);
    }
  }
  empty_ = false;
}

void Table::Reserve(std::size_t rows) {
  for (TableColumn& c : columns_) {
    if (c.kind == TableColumn::Kind::kCount) {
      c.counts.reserve(rows);
    } else if (c.kind == TableColumn::Kind::kText) {
      c.texts.reserve(rows);
    } else {
      c.numbers.reserve(rows);
    }
  }
}

py::dict Table::ToPython() && {
  py::dict out;
  for (TableColumn& c : columns_) {
    switch (c.kind) {
      case TableColumn::Kind::kWhole:
        out[py::str(c.name)] = WholeArray(std::move(c.numbers));
        break;
      case TableColumn::Kind::kCount:
        out[py::str(c.name)] = CountArray(std::move(c.counts));
        break;
      // Each figure is replaced by the number its one-decimal text reads as.
      case TableColumn::Kind::kTenths:
        // The text the writer prints, read back.
        for (double& x : c.numbers) x = std::strtod(cli::FixedText(x, 1).c_str(), nullptr);
        out[py::str(c.name)] = ToArray(std::move(c.numbers));
        break;
      case TableColumn::Kind::kReal:
        out[py::str(c.name)] = ToArray(std::move(c.numbers));
        break;
      case TableColumn::Kind::kText: {
        py::list texts(c.texts.size());
        for (std::size_t i = 0; i < c.texts.size(); ++i) texts[i] = py::str(c.texts[i]);
        out[py::str(c.name)] = std::move(texts);
        break;
      }
      case TableColumn::Kind::kFlag: {
        py::array_t<bool> flags(static_cast<py::ssize_t>(c.numbers.size()));
        bool* at = flags.mutable_data();
        // Any non-zero number, NaN included, becomes true.
        for (const double x : c.numbers) *at++ = x != 0;
        out[py::str(c.name)] = std::move(flags);
        break;
      }
    }
  }
  return out;
}

}  // namespace pokomaru::python
