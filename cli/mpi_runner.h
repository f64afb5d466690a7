#pragma once

#include <cstdint>
#include <vector>

#include "analysis/sweep.h"
#include "cli/multi_player.h"

namespace pokomaru::cli {

// One process of a run spread over MPI ranks, from MPI_Init to MPI_Finalize.
// Only the main thread calls MPI; the players' threads never do.
class MpiSession {
 public:
  MpiSession(int& argc, char**& argv);
  ~MpiSession();
  MpiSession(const MpiSession&) = delete;
  MpiSession& operator=(const MpiSession&) = delete;

  int rank() const { return rank_; }
  int ranks() const { return ranks_; }
  // The ranks that share this rank's machine, so that their threads share
  // its cores instead of each taking them all.
  int ranks_here() const { return ranks_here_; }

  // Rank 0's value of `x` on every rank.
  static uint64_t Broadcast(uint64_t x);

  // Called by the error handler of MPI_COMM_WORLD (a rank lost, a failed
  // exchange) before the job is aborted: it must be safe wherever the
  // process stands, as in a signal handler.
  static void SetCleanup(void (*cleanup)() noexcept);

 private:
  int rank_ = 0;
  int ranks_ = 1;
  int ranks_here_ = 1;
};

// RunPlayers over every rank: rank r plays the r-th contiguous share of the
// players (player i still with seed first_seed + i) on run.threads threads;
// rank 0 then receives every result in player order through `sink`. Every
// rank must call it with the same run. A fault on any rank is rethrown on
// every rank, rank 0 carrying the first failing share's message.
void RunPlayersOverRanks(const PlayersRun& run, const PlayerSink& sink, const PlayersTick& tick);

// analysis::SimulatePoints over every rank, its items shared out like the
// players. Rank 0 returns the sums, the same to the bit as on one machine;
// the other ranks return nothing. Faults travel as in RunPlayersOverRanks.
std::vector<analysis::DaySums> SimulatePointsOverRanks(const analysis::PointsRun& run,
                                                       const analysis::DaysTick& tick);

}  // namespace pokomaru::cli
