#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace pokomaru::wavegen {

// A complete RIFF/WAVE file: 16-bit PCM, mono.
std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, int sample_rate);

}  // namespace pokomaru::wavegen
