#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pokomaru {

// The program's sounds, each a wave file of its own.
enum class Wave : uint8_t { kKaiten, kStop, kReach, kNormal, kSuper, kKansei, kZenkai };

inline constexpr std::array<std::string_view, 7> kWaveFiles = {
    "kaiten.wav", "stop.wav", "reach.wav", "normal.wav", "super.wav", "kansei.wav", "zenkai.wav"};

// The file a sound is played from.
constexpr std::string_view WaveFile(Wave wave) {
  return kWaveFiles[static_cast<std::size_t>(wave)];
}

// How a sound plays: once, or looped until another replaces it.
enum class SoundMode : int16_t { kOnce = 0, kLoop = 1 };

// All sound of the program: one wave at a time, a new one replacing the one
// playing. Implementations play asynchronously and never report a failure:
// a missing file or device is silence.
class Sound {
 public:
  virtual ~Sound();
  virtual void PlayWave(Wave wave, SoundMode mode) = 0;
  virtual void StopWave() = 0;
};

// The sound switch every caller goes through, so that the rules of the
// on/off menu hold for every device: nothing starts while soundoff is 1, and
// a stop always passes.
class SoundSwitch final : public Sound {
 public:
  explicit SoundSwitch(Sound& device) : device_(device) {}

  void PlayWave(Wave wave, SoundMode mode) override;
  void StopWave() override;

  int16_t soundoff = 0;

 private:
  Sound& device_;
};

// No audio at all.
class SilentSound final : public Sound {
 public:
  void PlayWave(Wave /*wave*/, SoundMode /*mode*/) override {}
  void StopWave() override {}
};

}  // namespace pokomaru
