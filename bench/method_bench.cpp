// A day at the default premises played by each method, as border and sweep
// play them (each day from a seed of its own).
#include <benchmark/benchmark.h>

#include "batch/player.h"

namespace {

using pokomaru::DefaultZentei;
using pokomaru::batch::Method;
using pokomaru::batch::Player;
using pokomaru::batch::Premises;

void Day(benchmark::State& state, pokomaru::MachineType genkinki, Method method) {
  Player player(Premises{genkinki, DefaultZentei(genkinki)}, 0, {}, method);
  uint64_t seed = 1;
  double spins = 0;
  for (auto _ : state) spins += player.PlayDayFrom(seed++).spins;
  state.counters["spins/day"] = spins / static_cast<double>(state.iterations());
}

BENCHMARK_CAPTURE(Day, cr_spin, pokomaru::kCrVersion, Method::kSpin);
BENCHMARK_CAPTURE(Day, cr_event, pokomaru::kCrVersion, Method::kEvent);
BENCHMARK_CAPTURE(Day, cash_spin, pokomaru::kCashMachine, Method::kSpin);
BENCHMARK_CAPTURE(Day, cash_event, pokomaru::kCashMachine, Method::kEvent);

}  // namespace

BENCHMARK_MAIN();
