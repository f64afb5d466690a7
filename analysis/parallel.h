#pragma once

#include <cstdint>
#include <functional>

namespace pokomaru::analysis {

// Runs job(i) for every i in [0, count) on up to `threads` threads, each index
// once. A job writes only to its own slot, so what the caller gathers does not
// depend on which thread ran what. The first exception stops the handing out
// of indices and is rethrown here once the threads have stopped.
void RunIndexed(uint64_t count, unsigned threads, const std::function<void(uint64_t)>& job);

}  // namespace pokomaru::analysis
