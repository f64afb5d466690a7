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
#include "engine/random.h"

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

}  // namespace

int main(int argc, char** argv) {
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
    if (group.rank() != 0) {
      env.writes = false;
      env.progress = false;
      std::ostringstream quiet;
      return pokomaru::cli::RunPokosim(args, quiet, quiet, env);
    }
  }
  return pokomaru::cli::RunPokosim(args, std::cout, std::cerr, env);
}
