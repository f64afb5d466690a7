#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/zentei.h"
#include "engine/zentei_check.h"

namespace CLI {
class App;
}

namespace pokomaru::cli {

enum class OutputFormat { kTable, kCsv, kJsonl, kJson };

// The engine counts days in a 32-bit float, which holds every whole number
// up to 2^24 exactly and skips some beyond it.
inline constexpr uint64_t kMaxDays = 16'777'216;
// Every player's result stays in memory for the summary's exact percentiles:
// about 60 bytes a player, so 600 MB at this bound.
inline constexpr uint64_t kMaxPlayers = 10'000'000;
// --bands keeps every player's balance at every day end, 8 bytes each:
// 2^29 of them are 4 GiB.
inline constexpr uint64_t kMaxBandValues = uint64_t{1} << 29;
// Far beyond any machine's cores; more threads only cost memory and switches.
inline constexpr uint64_t kMaxThreads = 1024;

// Premise options are named by their field, in the order of the premise dialog.
inline constexpr std::array<std::string_view, kZenteiEntryCount> kPremiseOptions = {
    "kakuritu", "dedama", "kakuhenritu", "limiter",     "kaiten",    "playjikan",
    "kankin",   "giveup", "eigyo",       "timeservice", "hakokisei",
};

std::string_view FormatName(OutputFormat format);

// What the command line and the preset file asked for. Premise texts that
// were not given stay empty and take the machine type's defaults.
struct Options {
  int16_t genkinki = kCrVersion;
  std::array<std::optional<std::string>, kZenteiEntryCount> premises;
  uint64_t days = 30;
  std::optional<uint64_t> seed;
  std::optional<uint64_t> players;
  std::optional<uint64_t> threads;
  OutputFormat format = OutputFormat::kTable;
  bool history = false;
  // Files to write; empty for none, and for `output` standard output.
  std::string output;
  std::string summary;
  std::string jackpots;
  std::string bands;
  bool print_config = false;
};

// The command line of the run: binds the run's options to an Options on a
// CLI11 application, so that subcommands can be added beside it.
class CommandLine {
 public:
  CommandLine();
  ~CommandLine();
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  CLI::App& app() { return *app_; }

  enum class Outcome { kRun, kAnswered, kError };
  struct Result {
    Outcome outcome = Outcome::kRun;
    // kAnswered: the --help or --version text for standard output;
    // kError: one line naming the option, without the program's name.
    std::string text;
  };
  // The arguments after the program name.
  Result Parse(std::span<const std::string> args);

  const Options& options() const { return options_; }

 private:
  struct Bound;
  std::unique_ptr<CLI::App> app_;
  std::unique_ptr<Bound> bound_;
  Options options_;
};

}  // namespace pokomaru::cli
