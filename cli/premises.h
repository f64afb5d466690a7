#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/options.h"
#include "engine/simulation.h"
#include "engine/zentei.h"
#include "engine/zentei_check.h"

namespace pokomaru::cli {

// The machine type and the premises a run plays with.
struct Premises {
  int16_t genkinki = kCrVersion;
  Zentei zentei;
};

struct CheckedPremises {
  Premises premises;
  std::vector<std::string> messages;  // the premise check's; empty: accepted
};

// The texts the premise dialog opens with for machine type `genkinki`.
std::array<std::string, kZenteiEntryCount> DefaultPremiseTexts(int16_t genkinki);

// The type's default texts overridden by the options, a code of a choice list
// replaced by the list's text, all through zenteicheck. A number too large for
// the check throws its OverflowError().
CheckedPremises CheckPremises(const Options& options);

// Sets up a simulation as the menus and the premise dialog would before Start.
void ApplyPremises(const Premises& premises, Simulation& sim);

}  // namespace pokomaru::cli
