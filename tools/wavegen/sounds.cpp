/*
 * Composes the seven reel sounds from the synth primitives. Each builder makes a Track, mixes
 * tones, bells and noise hits into it at sample offsets, then scales it to 16-bit PCM with its own
 * peak. The music lays notes on a grid of kStep samples per step, so a note at step s starts at
 * sample s * kStep. Loop tracks wrap any overhang back to their start. Each builder seeds its own
 * Noise, so its output is the same on every run and does not depend on the order in which
 * SynthesizeAll calls the builders.
 */
#include "tools/wavegen/sounds.h"

#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "tools/wavegen/synth.h"

namespace pokomaru::wavegen {

namespace {

// A sixteenth note at about 160 beats a minute; the music loops are whole bars of it.
constexpr std::size_t kStep = 2067;
// One step in seconds, 2067 / 22050 ≈ 0.0937 s; it turns a step count into a tone length.
constexpr double kStepSeconds = static_cast<double>(kStep) / kSampleRate;

// Start step on the grid, MIDI note number, and length in steps.
struct Note {
  int step;
  int midi;
  int steps;
};

void Play(Track& track, std::span<const Note> notes, const Voice& voice, double gain,
          double hold = 1.0) {
  for (const Note& n : notes) {
    track.Mix(Tone(MidiHz(n.midi), n.steps * kStepSeconds * hold, voice),
              static_cast<std::size_t>(n.step) * kStep, gain);
  }
}

// All the notes start together at the same step and have the same length, with no hold.
void PlayChord(Track& track, int step, int steps, std::span<const int> midis, const Voice& voice,
               double gain) {
  for (int m : midis) {
    track.Mix(Tone(MidiHz(m), steps * kStepSeconds, voice), static_cast<std::size_t>(step) * kStep,
              gain);
  }
}

// A sine sliding from 150 Hz down to 45 Hz. It takes a Noise only so that it fits the generator
// type that Drums expects.
Samples Kick(Noise& /*unused*/) {
  return Tone(150.0, 0.22, {Shape::kSine, {0.002, 0.09, 0.0, 0.03}}, 45.0);
}

Samples Snare(Noise& noise) {
  Samples s = NoiseHit(noise, 0.16, {0.001, 0.05, 0.0, 0.03}, Biquad::BandPass(2000.0, 0.8));
  // The 0.1 s body (2205 samples) is shorter than the 0.16 s noise (3528 samples), so indexing s
  // with the body's indices stays in range.
  const Samples body = Tone(200.0, 0.1, {Shape::kSine, {0.001, 0.03, 0.0, 0.03}});
  for (std::size_t i = 0; i < body.size(); ++i) s[i] += 0.6f * body[i];
  return s;
}

Samples Hat(Noise& noise) {
  return NoiseHit(noise, 0.05, {0.001, 0.015, 0.0, 0.01}, Biquad::HighPass(7000.0, 0.7));
}

Samples Crash(Noise& noise) {
  return NoiseHit(noise, 1.0, {0.002, 0.25, 0.0, 0.2}, Biquad::HighPass(4000.0, 0.6));
}

Samples Clap(Noise& noise, double centre_hz) {
  return NoiseHit(noise, 0.06, {0.0005, 0.012, 0.0, 0.02}, Biquad::BandPass(centre_hz, 1.2));
}

// Each hit is made fresh from the shared noise, so repeated hits differ slightly from each other.
void Drums(Track& track, Noise& noise, std::span<const int> steps, Samples (*make)(Noise&),
           double gain) {
  for (int s : steps) track.Mix(make(noise), static_cast<std::size_t>(s) * kStep, gain);
}

// Filtered noise one loop long, itself periodic so that the loop has no seam.
Samples NoiseBed(Noise& noise, std::size_t length, Biquad filter) {
  Samples bed(length);
  for (float& x : bed) x = noise.Next();
  Filter(bed, filter, true);
  return bed;
}

// Whirring pentatonic run while the reels spin.
WaveFile Kaiten() {
  // 1103 samples per blip; twelve blips make a loop of 13236 samples, about 0.6 s, and each 0.045
  // s blip fits inside its slot.
  constexpr std::size_t kBlip = 1103;
  constexpr int kRun[] = {72, 74, 76, 79, 81, 84, 86, 84, 81, 79, 76, 74};
  Track track(kBlip * std::size(kRun), true);
  const Voice blip{Shape::kTriangle, {0.002, 0.02, 0.0, 0.01}, 0.1};
  for (std::size_t i = 0; i < std::size(kRun); ++i) {
    // The blips at 0, 3, 6 and 9 are accented at full gain; the others are at 0.7.
    track.Mix(Tone(MidiHz(kRun[i]), 0.045, blip), i * kBlip, i % 3 == 0 ? 1.0 : 0.7);
  }
  Noise noise(0x6b616974);
  Samples bed = NoiseBed(noise, track.size(), Biquad::BandPass(1500.0, 0.9));
  // A tick in the whir with every blip: whole cycles of the loop, so no seam.
  for (std::size_t i = 0; i < bed.size(); ++i) {
    // The angle makes twelve whole turns over the bed, one per blip, so the gain is 1 at each blip
    // start and 0 halfway between blips.
    const double cycle = 2.0 * std::numbers::pi * static_cast<double>(std::size(kRun) * i) /
                         static_cast<double>(bed.size());
    bed[i] *= static_cast<float>(0.5 + 0.5 * std::cos(cycle));
  }
  track.Mix(bed, 0, 0.25);
  return {"kaiten.wav", true, track.ToPcm(0.45)};
}

// A reel halting: a clack with a soft thump under it.
WaveFile Stop() {
  // A non-looping track of 2867 samples; Mix drops anything that would run past its end.
  Track track(SampleCount(0.13), false);
  Noise noise(0x73746f70);
  track.Mix(NoiseHit(noise, 0.03, {0.0005, 0.006, 0.0, 0.01}, Biquad::BandPass(2500.0, 1.2)), 0);
  // The pitch falls from 220 Hz to 90 Hz to give the thump.
  track.Mix(Tone(220.0, 0.12, {Shape::kSine, {0.001, 0.03, 0.0, 0.03}}, 90.0), 0, 0.8);
  const Voice knock{Shape::kSine, {0.001, 0.015, 0.0, 0.02}};
  track.Mix(Tone(1100.0, 0.06, knock), 0, 0.4);
  track.Mix(Tone(1650.0, 0.05, knock), 0, 0.2);
  return {"stop.wav", false, track.ToPcm(0.7)};
}

// Rising chime when the middle reel lands on a reach.
WaveFile Reach() {
  constexpr double kLength = 0.5;
  constexpr int kChime[] = {79, 84, 88, 91, 96};
  Track track(SampleCount(kLength), false);
  track.Mix(Tone(400.0, 0.2, {Shape::kSquare, {0.01, 0.1, 0.6, 0.05}, 0.4}, 1600.0), 0, 0.12);
  for (std::size_t i = 0; i < std::size(kChime); ++i) {
    // Chime i starts 45 ms after the one before it and lasts kLength - at, so every chime ends
    // with the track; the last chime starts at 0.18 s and rings for 0.32 s.
    const double at = 0.045 * static_cast<double>(i);
    track.Mix(Bell(MidiHz(kChime[i]), kLength - at, 0.25), SampleCount(at),
              i + 1 == std::size(kChime) ? 0.8 : 0.5);
  }
  return {"reach.wav", false, track.ToPcm(0.6)};
}

// The reach music: a bright two-bar tune over C, Am, F, G.
WaveFile Normal() {
  // Thirty-two steps, 66144 samples, about 3.0 s.
  Track track(32 * kStep, true);
  static constexpr Note kMelody[] = {{0, 76, 2},  {2, 79, 2},  {4, 84, 3},  {7, 83, 1},
                                     {8, 81, 2},  {10, 76, 2}, {12, 81, 2}, {14, 84, 2},
                                     {16, 81, 2}, {18, 84, 2}, {20, 86, 3}, {23, 84, 1},
                                     {24, 83, 2}, {26, 86, 2}, {28, 79, 4}};
  // A square-wave lead, darkened by 0.25, with a 5.5 Hz vibrato of 0.08 semitone.
  Play(track, kMelody, {Shape::kSquare, {0.006, 0.15, 0.55, 0.03}, 0.25, 5.5, 0.08}, 0.32, 0.95);

  static constexpr int kRoots[] = {48, 45, 41, 43};
  static constexpr int kChords[][3] = {{64, 67, 72}, {64, 69, 72}, {65, 69, 72}, {62, 67, 71}};
  const Voice bass{Shape::kTriangle, {0.003, 0.12, 0.3, 0.02}};
  const Voice stab{Shape::kSquare, {0.003, 0.05, 0.2, 0.02}, 0.5};
  // Each chord holds 8 steps: the bass alternates between the root and the octave above it every
  // two steps, and the stabs fall on steps 2 and 6.
  for (int c = 0; c < 4; ++c) {
    const int base = 8 * c;
    const Note bounce[] = {{base, kRoots[c], 2},
                           {base + 2, kRoots[c] + 12, 2},
                           {base + 4, kRoots[c], 2},
                           {base + 6, kRoots[c] + 12, 2}};
    Play(track, bounce, bass, 0.55, 0.85);
    PlayChord(track, base + 2, 1, kChords[c], stab, 0.12);
    PlayChord(track, base + 6, 1, kChords[c], stab, 0.12);
  }

  Noise noise(0x6e6f726d);
  // Kicks on steps 0, 8, 16 and 24, snares on the steps halfway between, and a hat on every even
  // step.
  Drums(track, noise, std::to_array({0, 8, 16, 24}), Kick, 0.6);
  Drums(track, noise, std::to_array({4, 12, 20, 28}), Snare, 0.3);
  Drums(track, noise, std::to_array({0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30}),
        Hat, 0.12);
  return {"normal.wav", true, track.ToPcm(0.62)};
}

// The super-reach music: a driving E pedal, stabs leaning on F, a rising sweep.
WaveFile Super() {
  // Sixteen steps, about 1.5 s.
  Track track(16 * kStep, true);
  // One note per step, each 0.9 of a step long. The notes 52 and 53 are an octave above 40 and 41,
  // and the last four steps move the pedal up a semitone.
  static constexpr int kPedal[] = {40, 40, 52, 40, 40, 40, 52, 40, 40, 40, 52, 40, 41, 41, 53, 41};
  const Voice bass{Shape::kSaw, {0.002, 0.06, 0.4, 0.015}, 0.35};
  for (std::size_t s = 0; s < std::size(kPedal); ++s) {
    track.Mix(Tone(MidiHz(kPedal[s]), 0.9 * kStepSeconds, bass), s * kStep, 0.35);
  }
  static constexpr int kMinor[] = {64, 67, 71};
  static constexpr int kLeaning[] = {65, 69, 72};
  const Voice stab{Shape::kSaw, {0.003, 0.08, 0.3, 0.03}, 0.3};
  for (int s : {0, 3, 6}) PlayChord(track, s, 2, kMinor, stab, 0.13);
  for (int s : {10, 12}) PlayChord(track, s, 2, kLeaning, stab, 0.13);
  // From step 12, a 4-step sweep rises from note 76 to note 88. Its slow 0.15 s attack and a
  // sustain of 1 make it swell in and then hold.
  track.Mix(
      Tone(MidiHz(76), 4 * kStepSeconds, {Shape::kSaw, {0.15, 1.0, 1.0, 0.03}, 0.3}, MidiHz(88)),
      12 * kStep, 0.08);

  Noise noise(0x73757072);
  // Kick on every fourth step, snare on steps 4 and 12, a softer two-snare fill on steps 14 and
  // 15, and a hat on every step.
  Drums(track, noise, std::to_array({0, 4, 8, 12}), Kick, 0.6);
  Drums(track, noise, std::to_array({4, 12}), Snare, 0.25);
  Drums(track, noise, std::to_array({14, 15}), Snare, 0.15);
  Drums(track, noise, std::to_array({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}), Hat,
        0.07);
  return {"super.wav", true, track.ToPcm(0.62)};
}

// Cheering: a murmuring crowd that swells twice, with shouts, claps and whistles.
WaveFile Kansei() {
  // The loop is 1.6 s, which is 35280 samples.
  constexpr double kLength = 1.6;
  constexpr double kSwells[] = {0.3, 1.1};
  Track track(SampleCount(kLength), true);
  const std::size_t n = track.size();
  Noise noise(0x6b616e73);

  // Seconds from t to `at`, measured either way round the loop.
  auto round_trip = [&](double t, double at) {
    // For example, with t = 1.5 and at = 0.3 the direct distance is 1.2 but the wrapped distance
    // is 0.4, so a swell also lifts the loop's end before it.
    const double d = std::abs(t - at);
    return std::min(d, kLength - d);
  };

  // Both beds draw from the same noise, one after the other, so they are not copies of each other.
  Samples crowd = NoiseBed(noise, n, Biquad::BandPass(600.0, 0.5));
  const Samples chatter = NoiseBed(noise, n, Biquad::BandPass(1500.0, 0.7));
  for (std::size_t i = 0; i < n; ++i) {
    const double t = kLength * static_cast<double>(i) / static_cast<double>(n);
    // The two sines make 2 and 5 whole cycles per loop, so the level matches where the loop joins.
    double level = 0.6 + 0.1 * std::sin(2.0 * std::numbers::pi * 2.0 * t / kLength) +
                   0.08 * std::sin(2.0 * std::numbers::pi * 5.0 * t / kLength + 1.3);
    for (double swell : kSwells) {
      // A Gaussian bump of height 0.5 and width 0.15 s around each swell; at 0.15 s away from the
      // swell it adds 0.5 × e⁻¹ ≈ 0.18.
      const double d = round_trip(t, swell) / 0.15;
      level += 0.5 * std::exp(-d * d);
    }
    crowd[i] = static_cast<float>((crowd[i] + 0.5f * chatter[i]) * level);
  }
  track.Mix(crowd, 0);

  const Voice shout{Shape::kSaw, {0.05, 0.3, 0.5, 0.1}, 0.1};
  // Twenty shouts, each 0.25–0.55 s long, starting at 180–420 Hz and gliding up by a factor of
  // 1.1–1.4. Each starts at a random sample, and the loop wraps any overhang.
  for (int i = 0; i < 20; ++i) {
    const double hz = 180.0 + 240.0 * noise.Uniform();
    const double seconds = 0.25 + 0.3 * noise.Uniform();
    const Samples raw = Tone(hz, seconds, shout, hz * (1.1 + 0.3 * noise.Uniform()));
    // Two formants make a buzz into an "ey" or an "oh".
    Samples voice = raw;
    Samples second = raw;
    Filter(voice, Biquad::BandPass(650.0 + 250.0 * noise.Uniform(), 3.0));
    Filter(second, Biquad::BandPass(1100.0 + 500.0 * noise.Uniform(), 3.0));
    for (std::size_t k = 0; k < voice.size(); ++k) voice[k] += 0.6f * second[k];
    track.Mix(voice, static_cast<std::size_t>(noise.Uniform() * static_cast<double>(n)), 0.9);
  }
  for (int i = 0; i < 50; ++i) {
    // Most claps come with the swells.
    double at = noise.Uniform() * kLength;
    // The claps with i a multiple of 5 (10 of the 50) land anywhere; the other 40 alternate
    // between the two swells, within ±0.25 s of them.
    if (i % 5 != 0) at = kSwells[i % 2] + 0.5 * (noise.Uniform() - 0.5);
    at = std::fmod(at + kLength, kLength);
    // lround can turn a time just under 1.6 s into sample n itself; the modulo folds that to 0.
    track.Mix(Clap(noise, 1100.0 + 700.0 * noise.Uniform()), SampleCount(at) % n,
              0.35 + 0.35 * noise.Uniform());
  }
  // A sine with an 18 Hz vibrato of 0.25 semitone; with a sustain of 1, only its edges are ramped.
  const Voice whistle{Shape::kSine, {0.02, 1.0, 1.0, 0.04}, 0.0, 18.0, 0.25};
  for (double swell : kSwells) {
    // At each swell, a whistle rises just before it and then falls just after it.
    track.Mix(Tone(1900.0, 0.12, whistle, 2700.0), SampleCount(swell - 0.05), 0.2);
    track.Mix(Tone(2700.0, 0.14, whistle, 2100.0), SampleCount(swell + 0.07), 0.2);
  }
  // Takes the hiss off the noise; circular, so the loop stays seamless.
  Filter(track.samples(), Biquad::LowPass(4500.0, 0.7), true);
  return {"kansei.wav", true, track.ToPcm(0.55)};
}

// The all-reels fanfare: brass over C, F, G, C with drums and cymbals.
WaveFile Zenkai() {
  // Two bars of 16 steps each, about 3.0 s.
  Track track(32 * kStep, true);
  static constexpr Note kTune[] = {{0, 67, 1},  {1, 67, 1},  {2, 67, 1},  {3, 72, 5},  {8, 76, 2},
                                   {10, 74, 1}, {11, 76, 1}, {12, 79, 4}, {16, 81, 3}, {19, 79, 1},
                                   {20, 77, 2}, {22, 76, 2}, {24, 74, 2}, {26, 71, 2}, {28, 72, 4}};
  Play(track, kTune, {Shape::kSaw, {0.015, 0.2, 0.7, 0.04}, 0.12, 5.0, 0.06}, 0.3, 0.92);
  // The notes held 4 steps or more (at steps 3, 12 and 28) also get a bell an octave higher,
  // starting with the note.
  for (const Note& n : kTune) {
    if (n.steps >= 4) {
      track.Mix(Bell(MidiHz(n.midi + 12), 0.6, 0.3), static_cast<std::size_t>(n.step) * kStep,
                0.12);
    }
  }

  const Voice pad{Shape::kSaw, {0.03, 0.3, 0.6, 0.05}, 0.35};
  // The pad chords hold C for 16 steps, F for 8, G for 4 and C for 4, filling the 32 steps.
  PlayChord(track, 0, 16, std::to_array({60, 64, 67}), pad, 0.1);
  PlayChord(track, 16, 8, std::to_array({65, 69, 72}), pad, 0.1);
  PlayChord(track, 24, 4, std::to_array({62, 67, 71}), pad, 0.1);
  PlayChord(track, 28, 4, std::to_array({60, 64, 67}), pad, 0.1);
  static constexpr Note kBass[] = {{0, 48, 4},  {4, 48, 4},  {8, 48, 4},  {12, 48, 4},
                                   {16, 41, 4}, {20, 41, 4}, {24, 43, 4}, {28, 48, 4}};
  Play(track, kBass, {Shape::kTriangle, {0.003, 0.15, 0.3, 0.03}}, 0.45, 0.8);

  Noise noise(0x7a656e6b);
  // A kick on every beat, a crash at each bar start, and snare rolls at the start and over the
  // last four steps leading back into the loop.
  Drums(track, noise, std::to_array({0, 4, 8, 12, 16, 20, 24, 28}), Kick, 0.55);
  Drums(track, noise, std::to_array({0, 16}), Crash, 0.12);
  Drums(track, noise, std::to_array({0, 1, 2, 28, 29, 30, 31}), Snare, 0.2);
  return {"zenkai.wav", true, track.ToPcm(0.68)};
}

}  // namespace

std::vector<WaveFile> SynthesizeAll() {
  std::vector<WaveFile> waves;
  waves.push_back(Kaiten());
  waves.push_back(Stop());
  waves.push_back(Reach());
  waves.push_back(Normal());
  waves.push_back(Super());
  waves.push_back(Kansei());
  waves.push_back(Zenkai());
  return waves;
}

}  // namespace pokomaru::wavegen
