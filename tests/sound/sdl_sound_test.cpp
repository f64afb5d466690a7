// Hears what was played through SDL's disk driver, which writes the real
// mixed output to a file instead of a sound card.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <random>
#include <thread>
#include <vector>

#include <SDL.h>

#include "display/sound.h"
#include "ui/sdl_sound.h"

namespace pokomaru {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A mono 16-bit wave of a square tone at `level`.
void WriteWave(const fs::path& path, int16_t level, double seconds) {
  constexpr int kRate = 22050;
  const auto samples = static_cast<uint32_t>(kRate * seconds);
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus two per sample, so
  // 0.05 s gives 1102 samples and 2240.
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  // Format 1 is integer PCM; the next field is one channel.
  u16(1);
  u16(1);
  u32(kRate);
  // Byte rate and block align for mono 16-bit: two bytes a sample.
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(samples * 2);
  for (uint32_t i = 0; i < samples; ++i) {
    // The sign flips every 25 samples, a square wave whose every sample has magnitude `level`, so
    // a window's peak shows which file is sounding.
    const int16_t s = (i / 25) % 2 ? level : static_cast<int16_t>(-level);
    out.write(reinterpret_cast<const char*>(&s), 2);
  }
}

class DiskSound : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("pokomaru_sound_" + std::to_string(std::random_device{}()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    WriteWave(dir_ / "kaiten.wav", 8000, 0.05);
    WriteWave(dir_ / "stop.wav", 2000, 0.1);
    out_ = dir_ / "out.raw";
    // Set before an SdlSound opens, so that SDL writes its mixed output to out.raw rather than a
    // sound card.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", out_.string().c_str(), 1);
  }
  void TearDown() override {
    SDL_setenv("SDL_AUDIODRIVER", "", 1);  // empty: the default driver
    SDL_setenv("SDL_DISKAUDIOFILE", "", 1);
    fs::remove_all(dir_);
  }

  // Peak levels of the output, in 20 ms windows.
  std::vector<int> Peaks() const {
    std::vector<int16_t> samples;
    std::ifstream raw(out_, std::ios::binary);
    int16_t v;
    while (raw.read(reinterpret_cast<char*>(&v), 2)) samples.push_back(v);
    std::vector<int> peaks;
    // 22050 × 2 / 50 = 882 samples, 20 ms at 44,100 samples a second.
    const std::size_t window = 22050 * 2 / 50;
    // A trailing partial window is dropped.
    for (std::size_t i = 0; i + window <= samples.size(); i += window) {
      int peak = 0;
      for (std::size_t j = i; j < i + window; ++j) peak = std::max(peak, std::abs(samples[j]));
      peaks.push_back(peak);
    }
    return peaks;
  }

  // Within 20% either way: 6400..9600 for 8000 and 1600..2400 for 2000, bands far enough apart
  // that no window counts as both sounds.
  static bool Near(int peak, int level) { return peak > level * 8 / 10 && peak < level * 12 / 10; }

  fs::path dir_;
  fs::path out_;
};

TEST_F(DiskSound, ANewSoundReplacesTheLoopAndStopSilences) {
  {
    // The block ends the device's life before Peaks reads the file it wrote.
    SdlSound device(dir_);
    ASSERT_TRUE(device.open());
    device.PlayWave(Wave::kKaiten, SoundMode::kLoop);  // 50 ms, looping
    std::this_thread::sleep_for(300ms);
    device.PlayWave(Wave::kStop, SoundMode::kOnce);  // 100 ms, once
    std::this_thread::sleep_for(400ms);
  }
  const auto peaks = Peaks();
  ASSERT_FALSE(peaks.empty());
  const auto first = [&](int level) {
    for (std::size_t i = 0; i < peaks.size(); ++i) {
      if (Near(peaks[i], level)) return static_cast<int>(i);
    }
    return -1;
  };
  const int loud = first(8000);
  const int soft = first(2000);
  ASSERT_GE(loud, 0);
  // The soft stop sound must first appear after the loud loop did.
  ASSERT_GT(soft, loud);
  int loud_windows = 0;
  // Loud windows before the stop sound began: one 50 ms pass covers about three windows, so five
  // or more shows the sound repeated.
  for (int i = loud; i < soft; ++i) loud_windows += Near(peaks[static_cast<std::size_t>(i)], 8000);
  EXPECT_GE(loud_windows, 5);  // the 50 ms sound kept looping
  for (std::size_t i = static_cast<std::size_t>(soft); i < peaks.size(); ++i) {
    // 2500 is above any window Near 2000 accepts but far below the loop's 8000, so any window from
    // the stop onward that reaches it means the loop is playing again.
    EXPECT_LT(peaks[i], 2500) << "the loop came back at window " << i;
  }
  // 400 ms is well past the 100 ms stop sound, so the last window must be silent.
  EXPECT_EQ(peaks.back(), 0);  // played once, then silence
}

TEST_F(DiskSound, NothingIsHeardWithSoundOffOrAMissingFile) {
  {
    SdlSound device(dir_);
    SoundSwitch sound(device);
    // With soundoff set the switch drops the request before the device hears it.
    sound.soundoff = 1;
    sound.PlayWave(Wave::kKaiten, SoundMode::kLoop);
    std::this_thread::sleep_for(150ms);
    sound.soundoff = 0;
    sound.PlayWave(Wave::kSuper, SoundMode::kLoop);  // no such file in the folder
    std::this_thread::sleep_for(150ms);
  }
  const auto peaks = Peaks();
  ASSERT_FALSE(peaks.empty());
  // The output file still exists, as the check above requires, but every window is silent.
  for (int peak : peaks) EXPECT_EQ(peak, 0);
}

TEST(NoAudioDevice, IsSilenceNotAnError) {
  // Opening fails, and the calls after it must return quietly rather than crash.
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlSound device(fs::temp_directory_path());
  EXPECT_FALSE(device.open());
  device.PlayWave(Wave::kKaiten, SoundMode::kLoop);
  device.StopWave();
  // Reset so that later tests open the default driver.
  SDL_setenv("SDL_AUDIODRIVER", "", 1);
}

}  // namespace
}  // namespace pokomaru
