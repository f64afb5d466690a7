#pragma once

#include <cstdint>
#include <string_view>

namespace pokomaru {

// All sound of the program: one wave at a time, a new one replacing the one
// playing. Implementations play asynchronously and never report a failure:
// a missing file or device is silence.
class Sound {
 public:
  virtual ~Sound();
  // mode 1 loops, 0 plays once.
  virtual void PlayWave(std::string_view name, int16_t mode) = 0;
  virtual void StopWave() = 0;
};

// The sound switch every caller goes through, so that the rules of the
// on/off menu hold for every device: nothing starts while soundoff is 1, a
// mode other than 0 or 1 plays nothing, and a stop always passes.
class SoundSwitch final : public Sound {
 public:
  explicit SoundSwitch(Sound& device) : device_(device) {}

  void PlayWave(std::string_view name, int16_t mode) override;
  void StopWave() override;

  int16_t soundoff = 0;

 private:
  Sound& device_;
};

// No audio at all.
class SilentSound final : public Sound {
 public:
  void PlayWave(std::string_view, int16_t) override {}
  void StopWave() override {}
};

}  // namespace pokomaru
