#pragma once

#include <cstddef>
#include <string_view>

namespace pokomaru {

// How a figure is written: whole, to tenths (hours summed in tenths), or as
// it is (a ratio).
enum class Precision { kWhole, kTenths, kExact };

// One figure of a record: its name in every format, its width in a table,
// where the record holds it, how it is written and, for a panel's figure,
// the caption beside its box. A record's table of these is the one list its
// writers, its panel and its packing for another process are derived from.
template <typename Record>
struct Column {
  std::string_view name;
  std::size_t width = 0;
  double Record::*figure = nullptr;
  Precision precision = Precision::kWhole;
  const char* caption = "";
};

}  // namespace pokomaru
