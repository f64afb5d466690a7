#include "batch/processes.h"

// The group of a build without MPI: this process alone, which plays all.
namespace pokomaru::batch {

ProcessGroup::ProcessGroup(int& /*argc*/, char**& /*argv*/) {}
ProcessGroup::~ProcessGroup() = default;

bool ProcessGroup::Spread() {
  return false;
}

uint64_t ProcessGroup::Broadcast(uint64_t x) {
  return x;
}

// One process has no group to fail with it.
void ProcessGroup::SetCleanup(void (* /*cleanup*/)() noexcept, int /*status*/) {}

void PlayPlayersOverRanks(const PlayersRun& run, const PlayerSink& sink, const Control& control) {
  PlayPlayers(run, sink, control);
}

std::vector<DaySums> SimulatePointsOverRanks(const PointsRun& run, const Control& control) {
  return SimulatePoints(run, control);
}

}  // namespace pokomaru::batch
