#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "cli/pokosim.h"
#include "cli/standard_descriptors.h"
#include "engine/random.h"

#ifdef POKOMARU_MPI
#include <sstream>

#include "cli/mpi_runner.h"
#include "cli/output_file.h"
#endif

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

#ifdef POKOMARU_MPI
// The writing rank of a spread run cannot stop between records: it may wait
// in an exchange for the others' shares for minutes, and mpirun follows its
// SIGTERM with SIGKILL. It removes its temporary files and ends at once; the
// job ends with it.
extern "C" void OnSignalWhileSpread(int signal) {
  pokomaru::cli::RemoveTemporaryFiles();
  _exit(pokomaru::cli::kExitSignalBase + signal);
}
#endif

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

#ifdef POKOMARU_MPI
  pokomaru::cli::MpiSession mpi(argc, argv);
  // The ranks on one machine share its cores; every rank plays from rank 0's
  // seed; only rank 0 writes.
  env.cores = std::max<uint64_t>(1, env.cores / static_cast<uint64_t>(mpi.ranks_here()));
  env.clock_seed = [clock = env.clock_seed, &mpi] {
    return pokomaru::cli::MpiSession::Broadcast(mpi.rank() == 0 ? clock() : 0);
  };
  env.run_players = pokomaru::cli::RunPlayersOverRanks;
  env.run_points = pokomaru::cli::SimulatePointsOverRanks;
  env.writer_ready = [](bool ready) { return pokomaru::cli::MpiSession::Broadcast(ready) != 0; };
  pokomaru::cli::MpiSession::SetCleanup(pokomaru::cli::RemoveTemporaryFiles);
  if (mpi.rank() == 0 && mpi.ranks() > 1) {
    std::signal(SIGINT, OnSignalWhileSpread);
    std::signal(SIGTERM, OnSignalWhileSpread);
  }
  if (mpi.rank() != 0) {
    env.writes = false;
    env.progress = false;
    std::ostringstream quiet;
    return pokomaru::cli::RunPokosim(args, quiet, quiet, env);
  }
#endif
  return pokomaru::cli::RunPokosim(args, std::cout, std::cerr, env);
}
