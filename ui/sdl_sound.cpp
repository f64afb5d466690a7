#include "ui/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace pokomaru {

namespace {
constexpr int kChannel = 0;
}

SdlSound::SdlSound(std::filesystem::path folder) : folder_(std::move(folder)) {
  // SDL's own SIGINT and SIGTERM handlers would turn them into events that
  // nobody reads; the program handles them itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(1);
  open_ = true;
}

SdlSound::~SdlSound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlSound::Load(std::string_view name) {
  if (const auto it = chunks_.find(name); it != chunks_.end()) return it->second;
  // The path library joins with exactly one separator, also at a root.
  const std::filesystem::path path = folder_ / std::filesystem::path(std::string(name));
  Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
  // Only what loaded is kept, so a file put in place later is still found.
  if (chunk != nullptr) chunks_.emplace(std::string(name), chunk);
  return chunk;
}

void SdlSound::PlayWave(Wave wave, SoundMode mode) {
  if (!open_) return;
  // A new sound ends the one playing, even when it cannot play itself.
  Mix_HaltChannel(kChannel);
  if (Mix_Chunk* chunk = Load(WaveFile(wave))) {
    Mix_PlayChannel(kChannel, chunk, mode == SoundMode::kLoop ? -1 : 0);
  }
}

void SdlSound::StopWave() {
  if (open_) Mix_HaltChannel(kChannel);
}

}  // namespace pokomaru
