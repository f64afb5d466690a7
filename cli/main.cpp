#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "batch/processes.h"
#include "cli/pokosim.h"
#include "cli/standard_descriptors.h"
#include "engine/random.h"

#include "cli/output_file.h"

#ifdef _WIN32
#include <io.h>
#define POKOSIM_ISATTY(f) _isatty(_fileno(f))
#else
#include <unistd.h>
#define POKOSIM_ISATTY(f) isatty(fileno(f))
#endif

namespace {

std::atomic<int> interrupted{0};
static_assert(std::atomic<int>::is_always_lock_free, "touched from a signal handler");

extern "C" void OnSignal(int signal) {
  interrupted.store(signal);
  // A second signal ends the program at once, as users expect of Ctrl-C.
  std::signal(signal, SIG_DFL);
}

// The writing rank of a spread run cannot stop between records: it may wait
// in an exchange for the others' shares for minutes, and mpirun follows its
// SIGTERM with SIGKILL. It removes its temporary files and ends at once; the
// job ends with it.
extern "C" void OnSignalWhileSpread(int signal) {
  pokomaru::cli::RemoveTemporaryFiles();
  _exit(pokomaru::cli::kExitSignalBase + signal);
}

}  // namespace

int main(int argc, char** argv) {
  pokomaru::cli::OpenClosedStandardDescriptors();
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  pokomaru::cli::Environment env;
  env.progress = POKOSIM_ISATTY(stderr) != 0;
  env.cores = std::max(1u, std::thread::hardware_concurrency());
  env.clock_seed = [] {
    uint64_t x = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return pokomaru::SplitMix64(x);
  };
  env.interrupted = &interrupted;

  using pokomaru::batch::ProcessGroup;
  ProcessGroup group(argc, argv);
  if (ProcessGroup::Spread()) {
    // The processes on one machine share its cores; every process plays from
    // rank 0's seed; only rank 0 writes.
    env.cores = std::max<uint64_t>(1, env.cores / static_cast<uint64_t>(group.ranks_here()));
    env.clock_seed = [clock = env.clock_seed, &group] {
      return ProcessGroup::Broadcast(group.rank() == 0 ? clock() : 0);
    };
    env.run_players = pokomaru::batch::PlayPlayersOverRanks;
    env.run_points = pokomaru::batch::SimulatePointsOverRanks;
    env.writer_ready = [](bool ready) { return ProcessGroup::Broadcast(ready) != 0; };
    ProcessGroup::SetCleanup(pokomaru::cli::RemoveTemporaryFiles, pokomaru::cli::kExitUsage);
    if (group.rank() == 0 && group.ranks() > 1) {
      std::signal(SIGINT, OnSignalWhileSpread);
      std::signal(SIGTERM, OnSignalWhileSpread);
    }
    if (group.rank() != 0) {
      env.writes = false;
      env.progress = false;
      std::ostringstream quiet;
      return pokomaru::cli::RunPokosim(args, quiet, quiet, env);
    }
  }
  return pokomaru::cli::RunPokosim(args, std::cout, std::cerr, env);
}
