#pragma once

#include <cstdint>

#include "engine/zentei.h"

namespace pokomaru::analysis {

// What the premises give in closed form, from the lottery and the chain rules
// as the engine plays them. The day end, which cuts a chain short, and the
// parlour's rules, which decide how balls turn into yen, are left out: that
// is what the simulation adds.
struct BorderTheory {
  double spins_per_first_hit = 0;      // normal-mode spins, the first hit included
  double kakuhen_chance = 0;           // a freely drawn symbol starts or continues the run
  double run_jackpot_chance = 0;       // a run brings a jackpot (1 for the CR's 確変)
  double jackpots_per_first_hit = 0;   // the whole chain, the first hit included
  double balls_per_first_hit = 0;      // dedama for every jackpot of the chain
  double border_4yen = 0;              // spins per 1000 yen that break even at 4 yen a ball
  double border_cash = 0;              // the same, all spins paid in yen, balls sold at kankin
  double yen_per_spin = 0;             // after the engine's rounding
  double balls_per_spin = 0;           // after the engine's rounding
  double spins_per_1000yen_cash = 0;   // what yen_per_spin amounts to
  double spins_per_1000yen_balls = 0;  // what balls_per_spin amounts to at 4 yen a ball
};

BorderTheory ClosedForm(MachineType genkinki, const Zentei& zentei);

// The border when `cash_share` of the paid spins (0 to 1) are paid in yen and
// the rest with balls held: a yen-paid spin costs 4 / kankin times what a
// ball-paid one does, so border_4yen × (S × 4 / kankin + 1 − S). S = 0 is
// border_4yen, S = 1 border_cash.
double MixedBorder(const BorderTheory& theory, float kankin, double cash_share);

}  // namespace pokomaru::analysis
