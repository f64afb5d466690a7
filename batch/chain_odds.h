#pragma once

#include "engine/machine_type.h"
#include "engine/zentei.h"

namespace pokomaru::batch {

// The chances a chain of jackpots goes on with, from the lottery and the
// chain rules as the engine plays them.
struct ChainOdds {
  double hit_chance = 0;          // a spin at the normal odds hits
  double kakuhen_chance = 0;      // a freely drawn symbol starts or continues the run
  double run_jackpot_chance = 0;  // a fresh run brings a jackpot (1 for the CR's 確変)
  // The symbol is drawn freely while the jackpots already in the chain stay
  // below this (limiter − 1, as the draw compares it); from there on the
  // chain ends.
  float free_below = 0;
  bool ends_by_spins = false;  // the run is a 時短 that ends after its spins

  // The jackpots a chain still brings on average when it is stopped with
  // `in_chain` jackpots and its run in force, `spins_left` spins of it to go
  // where the run ends by spins.
  double Remainder(double in_chain, double spins_left) const;
};

ChainOdds ChainOddsOf(MachineType genkinki, const Zentei& zentei);

}  // namespace pokomaru::batch
