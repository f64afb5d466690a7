/*
 * Tests the sound generator: the WAV encoder's 44-byte header and samples, the seven synthesized
 * waves and their loop flags, their length, loudness and size limits, and the two devices that
 * make loops seamless. A looping track wraps sound that runs past its end back to its start, and a
 * circular filter gives one period of an endlessly repeated signal. Synthesis runs once per suite
 * and is checked to repeat exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/wavegen/sounds.h"
#include "tools/wavegen/synth.h"
#include "tools/wavegen/wav_file.h"

namespace pokomaru::wavegen {
namespace {

// Reads a little-endian field by starting from its last byte and shifting left: bytes 0x22 0x56
// give 0x5622, which is 22050.
std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

std::string Tag(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                     b.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

TEST(WavFileTest, HeaderDeclaresMono16BitPcmAndTheTrueSizes) {
  const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768};
  const std::vector<std::uint8_t> b = EncodeWav(samples, 22050);
  // Five samples give 44 + 10 = 54 bytes.
  ASSERT_EQ(b.size(), 44u + 2 * samples.size());
  EXPECT_EQ(Tag(b, 0), "RIFF");
  // The RIFF size leaves out the 8 bytes of its tag and itself.
  EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
  EXPECT_EQ(Tag(b, 8), "WAVE");
  EXPECT_EQ(Tag(b, 12), "fmt ");
  EXPECT_EQ(Le(b, 16, 4), 16u);
  EXPECT_EQ(Le(b, 20, 2), 1u);  // PCM
  EXPECT_EQ(Le(b, 22, 2), 1u);  // channels
  EXPECT_EQ(Le(b, 24, 4), 22050u);
  EXPECT_EQ(Le(b, 28, 4), 44100u);  // bytes per second
  EXPECT_EQ(Le(b, 32, 2), 2u);      // block align
  EXPECT_EQ(Le(b, 34, 2), 16u);
  EXPECT_EQ(Tag(b, 36), "data");
  EXPECT_EQ(Le(b, 40, 4), 2 * samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The cast back restores the sign: -1 reads as 0xFFFF.
    EXPECT_EQ(static_cast<std::int16_t>(Le(b, 44 + 2 * i, 2)), samples[i]) << i;
  }
}

class WaveSetTest : public ::testing::Test {
 protected:
  // Synthesized once and shared by the suite's tests; the teardown frees it.
  static void SetUpTestSuite() { waves_ = new std::vector<WaveFile>(SynthesizeAll()); }
  static void TearDownTestSuite() {
    delete waves_;
    waves_ = nullptr;
  }
  static const std::vector<WaveFile>& waves() { return *waves_; }

 private:
  static inline std::vector<WaveFile>* waves_ = nullptr;
};

// The order is checked too, since the files are compared index by index.
TEST_F(WaveSetTest, HasTheSevenFilesTheReelsPlayWithTheirLoopKind) {
  const std::vector<std::pair<std::string, bool>> expected = {
      {"kaiten.wav", true}, {"stop.wav", false},  {"reach.wav", false}, {"normal.wav", true},
      {"super.wav", true},  {"kansei.wav", true}, {"zenkai.wav", true}};
  ASSERT_EQ(waves().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(waves()[i].name, expected[i].first);
    EXPECT_EQ(waves()[i].loop, expected[i].second) << expected[i].first;
  }
}

TEST_F(WaveSetTest, SoundsAreShortAudibleUnclippedAndSmall) {
  std::size_t total_bytes = 0;
  for (const WaveFile& w : waves()) {
    SCOPED_TRACE(w.name);
    // Duration is the sample count over the generator's rate.
    const double seconds = static_cast<double>(w.samples.size()) / kSampleRate;
    EXPECT_GE(seconds, 0.08);
    EXPECT_LE(seconds, 4.0);
    int peak = 0;
    for (std::int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000);
    // Above 8000 is clearly audible; below 32000 leaves headroom under the 16-bit limit of 32767,
    // so nothing clipped.
    EXPECT_LT(peak, 32000);
    total_bytes += EncodeWav(w.samples, kSampleRate).size();
  }
  // All seven encoded files together stay under 512 KiB.
  EXPECT_LT(total_bytes, 512u * 1024u);
}

// A one-shot that starts or ends away from zero clicks when it is played.
TEST_F(WaveSetTest, OneShotsStartAndEndInSilence) {
  for (const WaveFile& w : waves()) {
    if (w.loop) continue;
    SCOPED_TRACE(w.name);
    // Within 300 of zero at both ends, so a one-shot starts and stops without a click.
    EXPECT_LE(std::abs(w.samples.front()), 300);
    EXPECT_LE(std::abs(w.samples.back()), 300);
  }
}

// The loops are seamless because whatever rings past the end of a loop track
// comes back at its start, and a filtered noise bed is one period of an
// endless signal.
TEST(LoopSeamTest, LoopTrackWrapsTheTailAndAOneShotTrackDropsIt) {
  const Samples sound = {1.0f, 2.0f, 3.0f};
  Track loop(4, true);
  Track once(4, false);
  // Mixed at offset 3 of a 4-slot track, sample 1.0 lands in slot 3; the loop wraps 2.0 and 3.0
  // into slots 0 and 1, while the one-shot drops them.
  loop.Mix(sound, 3);
  once.Mix(sound, 3);
  EXPECT_EQ(loop.samples(), (Samples{2.0f, 3.0f, 0.0f, 1.0f}));
  EXPECT_EQ(once.samples(), (Samples{0.0f, 0.0f, 0.0f, 1.0f}));
}

TEST(LoopSeamTest, CircularFilterGivesOnePeriodOfTheRepeatedSignal) {
  Noise noise(7);
  Samples period(500);
  for (float& x : period) x = noise.Next();
  Samples repeated;
  for (int i = 0; i < 4; ++i) repeated.insert(repeated.end(), period.begin(), period.end());
  const Biquad filter = Biquad::BandPass(700.0, 0.6);
  // Circular for the period; plain for the four copies, where the start-up transient dies out
  // before the last copy.
  Filter(period, filter, true);
  Filter(repeated, filter);
  for (std::size_t i = 0; i < period.size(); ++i) {
    // Compared with the fourth copy only.
    ASSERT_NEAR(period[i], repeated[3 * period.size() + i], 1e-4) << i;
  }
}

TEST_F(WaveSetTest, SynthesisIsRepeatable) {
  const std::vector<WaveFile> again = SynthesizeAll();
  ASSERT_EQ(again.size(), waves().size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    // Equal sample for sample, so the generated files do not change between runs.
    EXPECT_TRUE(again[i].samples == waves()[i].samples) << again[i].name;
  }
}

}  // namespace
}  // namespace pokomaru::wavegen
