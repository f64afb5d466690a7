#pragma once

#include <cstdint>
#include <functional>

#include "cli/player.h"
#include "cli/premises.h"

namespace pokomaru::cli {

struct PlayersRun {
  Premises premises;
  uint64_t days = 1;
  uint64_t players = 1;
  uint64_t first_seed = 0;  // player i plays with first_seed + i (mod 2^64)
  uint64_t threads = 1;
  bool day_balances = false;  // fill PlayerResult::day_balances
};

// Each result in player order, on the calling thread.
using PlayerSink = std::function<void(uint64_t index, const PlayerResult& result)>;
// Called on the calling thread a few times a second: players handed on so
// far and spins played by all threads.
using PlayersTick = std::function<void(uint64_t done, uint64_t spins)>;

// Plays the players on run.threads threads. What each player plays depends on
// its seed alone, so the results do not depend on the number of threads. An
// exception on any thread stops the others and is rethrown here.
void RunPlayers(const PlayersRun& run, const PlayerSink& sink, const PlayersTick& tick);

}  // namespace pokomaru::cli
