// Spins per second of the engine as pokosim drives it: display hidden,
// nothing shown, a seeded generator, default premises. Day ends and jackpots
// fall inside the loop as often as they do in play.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/engine_view.h"
#include "engine/random.h"
#include "engine/simulation.h"
#include "engine/zentei.h"

namespace pokomaru {
namespace {

void BM_Spin(benchmark::State& state, MachineType type) {
  SeededRandom random(42);
  NullView view;
  Simulation sim(random, view);
  sim.SelectMachineType(type);
  sim.SetZentei(DefaultZentei(type));
  sim.yugi.digimode = DisplayMode::kHideAll;
  sim.Start();
  for (auto _ : state) {
    sim.DrawTick();
    sim.SettleTick();
  }
  benchmark::DoNotOptimize(sim.yugi.rshushi);
  state.counters["spins/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_Spin, cr, kCrVersion);
BENCHMARK_CAPTURE(BM_Spin, cash, kCashMachine);

}  // namespace
}  // namespace pokomaru

BENCHMARK_MAIN();
