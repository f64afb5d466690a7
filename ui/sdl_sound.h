#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "display/sound.h"

struct Mix_Chunk;

namespace pokomaru {

// The program's sound device: wave files from one folder, one at a time on
// one channel, played in the background. No audio device, a missing file or
// a file that is not a wave all mean silence, never an error.
class SdlSound final : public Sound {
 public:
  explicit SdlSound(std::filesystem::path folder);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  void PlayWave(Wave wave, SoundMode mode) override;
  void StopWave() override;

  // Whether an audio device could be opened.
  bool open() const { return open_; }

 private:
  Mix_Chunk* Load(std::string_view name);

  std::filesystem::path folder_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
};

}  // namespace pokomaru
