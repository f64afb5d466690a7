/*
 * Seeds the xoshiro256** state through splitmix64 and, on each clock reseed, stirs fresh
 * splitmix64 outputs into the running state.
 */
#include "engine/random.h"

#include <chrono>

namespace pokomaru {

namespace {

uint64_t ClockReading() {
  return static_cast<uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

uint64_t SplitMix64(uint64_t& x) {
  x += 0x9E3779B97F4A7C15ull;
  uint64_t z = x;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

SeededRandom::SeededRandom(uint64_t seed) {
  // Each state word takes the next splitmix64 output, advancing seed in place.
  for (auto& word : s_) word = SplitMix64(seed);
}

ClockRandom::ClockRandom() : SeededRandom(ClockReading()) {}

void ClockRandom::Reseed() {
  // The reseed count enters the mix, so equal clock readings still stir in different words.
  uint64_t mix = ClockReading() ^ (++reseeds_ * 0xD1B54A32D192ED03ull);
  for (auto& word : s_) word ^= SplitMix64(mix);
  // xoshiro must never sit in the all-zero state.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

}  // namespace pokomaru
