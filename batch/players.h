#pragma once

#include <cstdint>
#include <functional>

#include "batch/method.h"
#include "batch/premises.h"
#include "batch/records.h"
#include "batch/runner.h"

namespace pokomaru::batch {

// Many players, each from a seed of its own; the items are the players.
struct PlayersRun {
  Premises premises;
  uint64_t days = 1;
  uint64_t players = 1;
  uint64_t first_seed = 0;  // player i plays with first_seed + i (mod 2^64)
  uint64_t threads = 1;
  uint64_t interleave = 4;    // players each thread advances side by side
  bool day_balances = false;  // fill PlayerResult::day_balances
  Method method = Method::kSpin;
};

// Each result in player order, on the calling thread.
using PlayerSink = std::function<void(uint64_t index, const PlayerResult& result)>;

// Plays the players on run.threads threads. What each player plays depends on
// its seed alone, so the results do not depend on the number of threads. The
// tick counts players finished.
void PlayPlayers(const PlayersRun& run, const PlayerSink& sink, const Control& control);

// Plays a run's players somewhere: on this machine's threads, or shared out
// over processes, of which only the one that writes receives the results.
using PlayersRunner =
    std::function<void(const PlayersRun& run, const PlayerSink& sink, const Control& control)>;

}  // namespace pokomaru::batch
