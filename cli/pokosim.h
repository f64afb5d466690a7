#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <ostream>
#include <span>
#include <string>

#include "batch/players.h"
#include "batch/points.h"

namespace pokomaru::cli {

// What the program learns from its surroundings rather than its arguments.
struct Environment {
  bool progress = false;  // standard error is a terminal
  uint64_t cores = 1;
  std::function<uint64_t()> clock_seed;
  // Set to a signal's number by its handler: the run stops after the record
  // in hand, keeps what is complete and renames no file into place.
  const std::atomic<int>* interrupted = nullptr;
  // Plays --players; empty: batch::PlayPlayers on this machine. A run spread
  // over processes (MPI ranks) plays there, and only the process that writes
  // receives the results.
  batch::PlayersRunner run_players;
  // Plays the days of a border or a sweep; empty: batch::SimulatePoints.
  // Spread like run_players; only the writing process gets the sums.
  batch::PointsRunner run_points;
  // Where a run is spread: the writing process's word, whether it is ready
  // to play, passed to the others, which wait for it. Empty: nobody waits.
  std::function<bool(bool ready)> writer_ready;
  // False on every process of a spread run but the first: it plays its
  // share of the players or days and writes nothing, no file either.
  bool writes = true;
};

// The exit statuses besides 0.
inline constexpr int kExitWriteError = 1;
inline constexpr int kExitUsage = 2;  // bad options, refused premises, an error during play
inline constexpr int kExitSignalBase = 128;

// The whole program: arguments after the program name, standard output and
// standard error. Returns the exit status.
int RunPokosim(std::span<const std::string> args, std::ostream& out, std::ostream& err,
               const Environment& env);

}  // namespace pokomaru::cli
