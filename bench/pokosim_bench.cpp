// The --players speed-up: the same 64 players on one thread, one at a time
// and four side by side, and on every core. Wall-clock time is what a user waits for, so it is what
// is measured.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <thread>

#include "batch/players.h"
#include "cli/options.h"
#include "cli/premises.h"

namespace pokomaru::cli {
namespace {

constexpr uint64_t kPlayers = 64;
constexpr uint64_t kDays = 100;

void BM_Players(benchmark::State& state) {
  const batch::PlayersRun run{.premises = CheckPremises(Options{}).premises,
                              .days = kDays,
                              .players = kPlayers,
                              .first_seed = 1,
                              .threads = static_cast<uint64_t>(state.range(0)),
                              .interleave = static_cast<uint64_t>(state.range(1))};
  uint64_t spins = 0;
  for (auto _ : state) {
    batch::PlayPlayers(
        run, [](uint64_t, const batch::PlayerResult& r) { benchmark::DoNotOptimize(r.balance); },
        {.tick =
             [&](uint64_t done, uint64_t played) {
               if (done == kPlayers) spins += played;
             },
         .stop = {}});
  }
  state.counters["spins/s"] =
      benchmark::Counter(static_cast<double>(spins), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Players)
    ->ArgNames({"threads", "interleave"})
    ->Args({1, 1})
    ->Args({1, 4})
    ->Args({static_cast<int64_t>(std::max(1u, std::thread::hardware_concurrency())), 4})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace pokomaru::cli

BENCHMARK_MAIN();
