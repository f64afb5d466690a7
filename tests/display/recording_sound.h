#pragma once

#include <string>
#include <vector>

#include "display/sound.h"

namespace pokomaru::test {

// Remembers every call: "name/1" for a loop, "name/0" for once, "stop".
class RecordingSound final : public Sound {
 public:
  void PlayWave(Wave wave, SoundMode mode) override {
    calls.push_back(std::string(WaveFile(wave)) + "/" + std::to_string(static_cast<int>(mode)));
  }
  void StopWave() override { calls.push_back("stop"); }
  std::vector<std::string> calls;
};

}  // namespace pokomaru::test
