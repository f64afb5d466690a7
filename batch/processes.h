#pragma once

#include <cstdint>
#include <vector>

#include "batch/day_sums.h"
#include "batch/players.h"
#include "batch/points.h"
#include "batch/runner.h"

namespace pokomaru::batch {

// The processes a run is spread over, from their start to their end: MPI
// ranks in a build with POKOMARU_MPI, else this process alone. Only the main
// thread talks to the others; the playing threads never do.
class ProcessGroup {
 public:
  ProcessGroup(int& argc, char**& argv);
  // NOLINTNEXTLINE(performance-trivially-destructible): the MPI build's ends MPI
  ~ProcessGroup();
  ProcessGroup(const ProcessGroup&) = delete;
  ProcessGroup& operator=(const ProcessGroup&) = delete;

  // Whether runs are shared out over the group (even a group of one, which
  // then plays the share runners' way): true in the MPI build.
  static bool Spread();

  int rank() const { return rank_; }
  int ranks() const { return ranks_; }
  // The processes that share this one's machine, so that their threads share
  // its cores instead of each taking them all.
  int ranks_here() const { return ranks_here_; }

  // Rank 0's value of `x` on every process.
  static uint64_t Broadcast(uint64_t x);

  // Called when the group fails as a whole (a rank lost, a failed exchange)
  // before the job is ended with `status`: it must be safe wherever the
  // process stands, as in a signal handler.
  static void SetCleanup(void (*cleanup)() noexcept, int status);

 private:
  int rank_ = 0;
  int ranks_ = 1;
  int ranks_here_ = 1;
};

// PlayPlayers over every process of the group: rank r plays the r-th
// contiguous share of the players (player i still with seed first_seed + i)
// on run.threads threads; rank 0 then receives every result in player order
// through `sink`. Every rank must call it with the same run. A fault on any
// rank is raised on every rank, rank 0 carrying the first failing share's
// error. Rank 0's stop travels the same way: the others raise, and rank 0
// returns early as the thread runner does.
void PlayPlayersOverRanks(const PlayersRun& run, const PlayerSink& sink, const Control& control);

// SimulatePoints over every process, its items shared out like the players.
// Rank 0 returns the sums, the same to the bit as on one machine; the other
// ranks return nothing. Faults travel as in PlayPlayersOverRanks.
std::vector<DaySums> SimulatePointsOverRanks(const PointsRun& run, const Control& control);

}  // namespace pokomaru::batch
