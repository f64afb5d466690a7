#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "batch/method.h"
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
// The summary keeps each player's balance and 時給 for its exact percentiles
// and sorts a copy of one at a time: 24 bytes a player, 240 MB at this bound.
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

// In the order of OutputFormat.
inline constexpr std::array<std::string_view, 4> kFormatNames = {"table", "csv", "jsonl", "json"};
constexpr std::string_view FormatName(OutputFormat format) {
  return kFormatNames[static_cast<std::size_t>(format)];
}

// What pokosim is asked to do: play days or players (no subcommand), or one
// of the analyst's subcommands.
enum class Command { kRun, kBorder, kSweep };

// What a sweep's chart draws against the premise.
enum class PlotValue { kPerDay, kPerHour };

// Days each point of `border` and `sweep` plays when --days is not given: a
// 95 % interval of ±300 yen or less on the day balance at either machine
// type's defaults (the CR's days spread by about 37,300 yen).
inline constexpr uint64_t kAnalysisDays = 64'000;

// What the command line and the preset file asked for. Premise texts that
// were not given stay empty and take the machine type's defaults.
struct Options {
  Command command = Command::kRun;
  MachineType genkinki = kCrVersion;
  std::array<std::optional<std::string>, kZenteiEntryCount> premises;
  uint64_t days = 30;
  std::optional<uint64_t> seed;
  std::optional<uint64_t> players;
  std::optional<uint64_t> threads;
  batch::Method method = batch::Method::kSpin;
  OutputFormat format = OutputFormat::kTable;
  bool history = false;
  // Files to write; empty for none, and for `output` standard output.
  std::string output;
  std::string summary;
  std::string jackpots;
  std::string bands;
  bool print_config = false;
  // A chart of the run, PNG or SVG by the name; empty for none.
  std::string plot;
  int plot_width = 800;
  int plot_height = 500;
  PlotValue plot_value = PlotValue::kPerDay;
  // sweep: the values of each swept premise; empty where it is not swept.
  std::vector<double> sweep_kakuritu;
  std::vector<double> sweep_dedama;
  std::vector<double> sweep_kakuhenritu;
  std::vector<double> sweep_limiter;
  std::vector<double> sweep_kaiten;
  std::vector<double> sweep_playjikan;
  std::vector<double> sweep_kankin;
  std::vector<double> sweep_giveup;
  // --players: the yen a player brings; the summary adds the share of
  // players whose running balance went below its negative, the ruin.
  std::optional<double> bankroll;
  // border: the share of paid spins paid in yen for border_mixed, 0 to 1.
  std::optional<double> cash_share;
};

// The premises a sweep takes as axes, in entry order, each with its values
// and the premise it sets in the engine's premises.
struct SweepAxisField {
  ZenteiEntry entry;
  std::vector<double> Options::*values;
  float Zentei::*premise;
};
inline constexpr std::array<SweepAxisField, 8> kSweepAxes = {{
    {kEntKakuritu, &Options::sweep_kakuritu, &Zentei::kakuritu},
    {kEntDedama, &Options::sweep_dedama, &Zentei::dedama},
    {kEntKakuhenritu, &Options::sweep_kakuhenritu, &Zentei::kakuhenritu},
    {kEntLimiter, &Options::sweep_limiter, &Zentei::limiter},
    {kEntKaiten, &Options::sweep_kaiten, &Zentei::kaiten},
    {kEntJikan, &Options::sweep_playjikan, &Zentei::playjikan},
    {kEntKankin, &Options::sweep_kankin, &Zentei::kankin},
    {kEntGiveup, &Options::sweep_giveup, &Zentei::giveup},
}};

// kaiten and kankin: every sweep point has their columns, swept or not.
inline bool IsPointColumn(ZenteiEntry entry) {
  return entry == kEntKaiten || entry == kEntKankin;
}

// The axes given values, in entry order: at most two once the options read.
inline std::vector<SweepAxisField> SweptAxes(const Options& options) {
  std::vector<SweepAxisField> swept;
  for (const SweepAxisField& axis : kSweepAxes) {
    if (!(options.*axis.values).empty()) swept.push_back(axis);
  }
  return swept;
}

// The swept axes besides kaiten and kankin, which get columns of their own.
inline std::vector<SweepAxisField> ExtraSweptAxes(const Options& options) {
  std::vector<SweepAxisField> swept = SweptAxes(options);
  std::erase_if(swept, [](const SweepAxisField& axis) { return IsPointColumn(axis.entry); });
  return swept;
}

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
    // kError: a line per fault, each naming its option, without the
    // program's name.
    std::string text;
    // kError: whether every option was read all the same, so that the
    // premises can be checked too and their faults said with the rest.
    bool options_read = false;
  };
  // The arguments after the program name.
  Result Parse(std::span<const std::string> args);

  const Options& options() const { return options_; }

  // Asked between blocks of the preset file; once set, Parse stops reading
  // it, and preset_interrupted() tells the caller to end the run.
  void set_interrupted(const std::atomic<int>* interrupted) { interrupted_ = interrupted; }
  bool preset_interrupted() const { return preset_interrupted_; }

 private:
  struct Bound;
  const std::atomic<int>* interrupted_ = nullptr;
  bool preset_interrupted_ = false;
  std::unique_ptr<CLI::App> app_;
  std::unique_ptr<Bound> bound_;
  Options options_;
};

}  // namespace pokomaru::cli
