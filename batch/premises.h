#pragma once

#include <cstdint>

#include "engine/simulation.h"
#include "engine/zentei.h"

namespace pokomaru::batch {

// The machine type and the premises a run plays with.
struct Premises {
  MachineType genkinki = kCrVersion;
  Zentei zentei;
};

// Sets up a simulation as the menus and the premise dialog would before Start.
void ApplyPremises(const Premises& premises, Simulation& sim);

}  // namespace pokomaru::batch
