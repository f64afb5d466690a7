/*
 * Turns 16-bit mono PCM samples into a complete WAV file held in memory. The local Writer appends
 * four-letter tags and little-endian integers to one output vector. EncodeWav writes the RIFF
 * header, the 16-byte fmt chunk and the data chunk, in that order.
 */
#include "tools/wavegen/wav_file.h"

#include <string_view>

namespace pokomaru::wavegen {

namespace {

class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
  void Tag(std::string_view tag) {
    for (char c : tag) out_.push_back(static_cast<std::uint8_t>(c));
  }
  // WAV is little-endian whatever the host is.
  void U16(std::uint32_t v) {
    out_.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out_.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
  }
  void U32(std::uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }

 private:
  std::vector<std::uint8_t>& out_;
};

}  // namespace

std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, int sample_rate) {
  constexpr std::uint32_t kBytesPerSample = 2;
  // Two bytes per sample, so 1000 samples give 2000 data bytes.
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  const auto rate = static_cast<std::uint32_t>(sample_rate);
  std::vector<std::uint8_t> out;
  out.reserve(44 + data_bytes);
  Writer w(out);
  w.Tag("RIFF");
  // The RIFF size counts everything after its own 8 bytes: 4 for "WAVE", 24 for the fmt chunk and
  // 8 for the data header, which is 36 plus the samples.
  w.U32(36 + data_bytes);
  w.Tag("WAVE");
  w.Tag("fmt ");
  w.U32(16);
  w.U16(1);  // PCM
  w.U16(1);  // mono
  w.U32(rate);
  // The byte rate is the rate times the block size: 44100 Hz gives 88200.
  w.U32(rate * kBytesPerSample);
  w.U16(kBytesPerSample);
  w.U16(16);
  w.Tag("data");
  w.U32(data_bytes);
  // The cast keeps the two's-complement bits, so -1 is written as FF FF.
  for (std::int16_t s : samples) w.U16(static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace pokomaru::wavegen
