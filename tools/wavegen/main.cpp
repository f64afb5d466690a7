// Writes the reel sounds into the folder given on the command line.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/wavegen/sounds.h"
#include "tools/wavegen/synth.h"
#include "tools/wavegen/wav_file.h"

// Creates the output folder and any missing parents, then synthesizes every sound, encodes each as
// a WAV at kSampleRate and writes it under its own name, replacing any older file. Exit code 2
// means a wrong argument count. Exit code 1 means the folder could not be made or a file failed to
// write; writing stops at the first such file, and the files already written stay.
int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace pokomaru::wavegen;
  if (argc != 2) {
    std::cerr << "usage: pokomaru_wavegen <outdir>\n";
    return 2;
  }
  const fs::path dir = argv[1];
  std::error_code error;
  fs::create_directories(dir, error);
  if (error) {
    std::cerr << "pokomaru_wavegen: " << dir.string() << ": " << error.message() << '\n';
    return 1;
  }
  for (const WaveFile& wave : SynthesizeAll()) {
    const auto bytes = EncodeWav(wave.samples, kSampleRate);
    const fs::path path = dir / wave.name;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) {
      std::cerr << "pokomaru_wavegen: cannot write " << path.string() << '\n';
      return 1;
    }
  }
  return 0;
}
