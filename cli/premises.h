#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "batch/premises.h"
#include "cli/options.h"
#include "engine/zentei.h"
#include "engine/zentei_check.h"

namespace pokomaru::cli {

using batch::Premises;

struct CheckedPremises {
  Premises premises;
  // "--option: message" in the check's order; empty: accepted.
  std::vector<std::string> messages;
};

// The texts the premise dialog shows for accepted premises `z`; the check
// reads them back as `z`.
std::array<std::string, kZenteiEntryCount> PremiseTexts(const Zentei& z);
// The texts the premise dialog opens with for machine type `genkinki`.
std::array<std::string, kZenteiEntryCount> DefaultPremiseTexts(MachineType genkinki);

// The type's default texts overridden by the options, a code of a choice list
// (or a list text without its leading blank) replaced by the list's text, all
// through zenteicheck. A number too large for the check is refused with the
// check's overflow message.
CheckedPremises CheckPremises(const Options& options);

}  // namespace pokomaru::cli
