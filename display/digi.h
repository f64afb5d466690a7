#pragma once

#include <array>
#include <cstdint>

namespace pokomaru {

// The animation state of one spin on the reels.
struct Digi {
  int16_t frame = 0;                   // 1 on a spin's first tick, +1 per tick
  std::array<int16_t, 3> deme{};       // the symbols the reels will stop on
  std::array<int16_t, 3> reelstate{};  // 0 running, 1 slowing, 2 stopped
  std::array<int16_t, 10> kugiri{};    // stage bounds 1..9 in frames; [0] unused
};

}  // namespace pokomaru
