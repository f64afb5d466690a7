#include "display/sound.h"

namespace pokomaru {

Sound::~Sound() = default;

void SoundSwitch::PlayWave(std::string_view name, int16_t mode) {
  if (soundoff == 1) return;
  if (mode != 0 && mode != 1) return;
  device_.PlayWave(name, mode);
}

void SoundSwitch::StopWave() {
  device_.StopWave();
}

}  // namespace pokomaru
