#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/zentei.h"
#include "engine/zentei_check.h"

namespace pokomaru::cli {

enum class OutputFormat { kTable, kCsv, kJson };

// What the command line asked for. Premise texts that were not given stay
// empty and take the machine type's defaults.
struct Options {
  int16_t genkinki = kCrVersion;
  std::array<std::optional<std::string>, kZenteiEntryCount> premises;
  uint64_t days = 30;
  std::optional<uint64_t> seed;
  OutputFormat format = OutputFormat::kTable;
  bool history = false;
  std::optional<uint64_t> players;
  std::optional<uint64_t> threads;
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // one line; empty when the command line is good
};

// The arguments after the program name. Both "--name value" and
// "--name=value" are accepted.
ParsedOptions ParseOptions(std::span<const std::string> args);

// The --help text: every option with its meaning and default.
std::string HelpText();

}  // namespace pokomaru::cli
