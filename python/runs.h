#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "batch/premises.h"
#include "batch/runner.h"
#include "cli/options.h"
#include "python/columns.h"

// The module's runs in plain C++: premises and sizes in, tables and JSON
// texts out, with pokosim's premise check, run object and figures, so that
// both front ends give the same numbers. Nothing here touches Python
// objects; the runs are played without the GIL.
namespace pokomaru::python {

// The machine type ("cr" or "cash") and the premises given, as texts by
// their option names, and how the days are played ("spin" or "event"),
// which the run object names too.
struct PremiseArgs {
  std::string type = "cr";
  std::vector<std::pair<std::string, std::string>> texts;
  std::string method = "spin";
};

// The premises through pokosim's check. A refusal throws
// std::invalid_argument with one "name: message" line per premise refused;
// an unknown type or method, with its own line.
struct Checked {
  cli::Options options;
  batch::Premises premises;
};
Checked CheckArgs(const PremiseArgs& args);

// The run object of pokosim's JSON with this program's name; seed and days
// only where given.
std::string RunInfo(const PremiseArgs& args, std::optional<uint64_t> seed,
                    std::optional<uint64_t> days);

struct Result {
  Table table;
  Table second;         // the jackpots of days, the bands of players
  std::string run;      // JSON
  std::string summary;  // JSON, as pokosim's document holds it
};

Result PlayDays(const PremiseArgs& args, uint64_t seed, uint64_t days, bool jackpots,
                const batch::Control& control);

struct PlayersArgs {
  uint64_t seed = 0;
  uint64_t players = 1;
  uint64_t days = 1;
  uint64_t threads = 1;
  bool bands = false;
  // Yen: a ruin_day column for each (ruin_day_<yen> when several).
  std::vector<double> bankrolls;
};
Result PlayPlayers(const PremiseArgs& args, const PlayersArgs& p, const batch::Control& control);

// The closed form's figures as border's summary names them.
std::string ClosedForm(const PremiseArgs& args, const std::optional<std::string>& cash_share);

Result Border(const PremiseArgs& args, uint64_t seed, uint64_t days, uint64_t threads,
              const std::optional<std::string>& cash_share, const batch::Control& control);

// A swept premise's values from pokosim's text, A:B:STEP or X,Y,...
std::vector<double> AxisValues(const std::string& name, const std::string& text);

// Every kaiten at every kankin; an empty axis is not swept.
Result Sweep(const PremiseArgs& args, uint64_t seed, uint64_t days, uint64_t threads,
             const std::vector<double>& kaiten, const std::vector<double>& kankin,
             const batch::Control& control);

}  // namespace pokomaru::python
