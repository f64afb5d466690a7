#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pokomaru::wavegen {

struct WaveFile {
  std::string name;
  // Played in a loop by the program: its end must run on into its start.
  bool loop = false;
  std::vector<std::int16_t> samples;  // mono, kSampleRate
};

// The seven sounds of the reels, in a fixed order.
std::vector<WaveFile> SynthesizeAll();

}  // namespace pokomaru::wavegen
