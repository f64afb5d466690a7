#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/options.h"
#include "cli/premises.h"

namespace pokomaru::cli {

class OutputFile;

// The settings a run was played with, so that its output can be repeated:
// the program's version, the seed, the machine type, the run's size and
// every premise as the engine uses it (choices by their code).
nlohmann::ordered_json RunObject(const Options& options, const Premises& premises, uint64_t seed);

// The run's full settings as a preset file for --config, seed included.
std::string PresetText(const Options& options, const Premises& premises, uint64_t seed);

// The --summary document: the run object beside the totals or statistics;
// nothing is written when no file was asked for.
void WriteSummary(OutputFile* file, const nlohmann::ordered_json& run,
                  const nlohmann::ordered_json& summary);

}  // namespace pokomaru::cli
