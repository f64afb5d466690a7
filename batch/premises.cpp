/*
 * Selects the machine type, then sets zenteihenkou and the premises on a simulation before Start.
 */
#include "batch/premises.h"

namespace pokomaru::batch {

void ApplyPremises(const Premises& premises, Simulation& sim) {
  sim.SelectMachineType(premises.genkinki);
  sim.zenteihenkou = 1;
  sim.SetZentei(premises.zentei);
}

}  // namespace pokomaru::batch
