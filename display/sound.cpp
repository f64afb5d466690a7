/*
 * Forwards sounds to the device, dropping plays while soundoff is 1; stops always pass.
 */
#include "display/sound.h"

namespace pokomaru {

Sound::~Sound() = default;

void SoundSwitch::PlayWave(Wave wave, SoundMode mode) {
  if (soundoff == 1) return;
  device_.PlayWave(wave, mode);
}

void SoundSwitch::StopWave() {
  device_.StopWave();
}

}  // namespace pokomaru
