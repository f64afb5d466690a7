#pragma once

#include <array>
#include <cstdint>

namespace pokomaru {

// The one uniform generator every draw of the engine and the display takes.
class Random {
 public:
  virtual ~Random() = default;
  // A uniform value in [0, 1).
  virtual double Next() = 0;
  // Called at the start of every draw.
  virtual void Reseed() = 0;
};

// xoshiro256** seeded through splitmix64. Its stream is part of the product:
// the same seed gives the same days on every machine and in every version.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(uint64_t seed);

  uint64_t NextWord() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
  }
  double Next() override { return static_cast<double>(NextWord() >> 11) * 0x1.0p-53; }
  void Reseed() override {}  // determinism is the point

 protected:
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::array<uint64_t, 4> s_;
};

// The window's generator. Reseeding replaces nothing: it mixes a
// high-resolution clock reading into the running state, so two draws within
// one tick of even a coarse clock never repeat the same stream.
class ClockRandom final : public SeededRandom {
 public:
  ClockRandom();
  void Reseed() override;

 private:
  uint64_t reseeds_ = 0;
};

uint64_t SplitMix64(uint64_t& x);

}  // namespace pokomaru
