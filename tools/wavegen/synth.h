#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pokomaru::wavegen {

inline constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;

std::size_t SampleCount(double seconds);
double MidiHz(double note);

// Fixed-seed white noise (xorshift32): every build writes the same files.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 1u) {}
  // Uniform in [0, 1).
  double Uniform();
  // Uniform in [-1, 1).
  float Next() { return static_cast<float>(2.0 * Uniform() - 1.0); }

 private:
  std::uint32_t state_;
};

// Rises linearly over `attack`, falls exponentially (time constant `decay`)
// toward `sustain`, and ramps to silence over the last `release` seconds, so
// every sound starts and ends at zero.
struct Envelope {
  double attack = 0.004;
  double decay = 0.1;
  double sustain = 1.0;
  double release = 0.02;

  double At(double t, double length) const;
};

enum class Shape { kSine, kTriangle, kSquare, kSaw };

struct Voice {
  Shape shape = Shape::kSine;
  Envelope envelope;
  // Harmonic k is scaled by exp(-darken * (k - 1)): larger is mellower.
  double darken = 0.0;
  double vibrato_hz = 0.0;
  double vibrato_semitones = 0.0;
};

// Band-limited additive tone; the pitch slides exponentially from `hz` to
// `to_hz` over the sound when `to_hz` is given.
Samples Tone(double hz, double seconds, const Voice& voice, double to_hz = 0.0);

// Struck metal: inharmonic partials, the high ones dying first.
Samples Bell(double hz, double seconds, double decay);

// RBJ biquad.
class Biquad {
 public:
  static Biquad LowPass(double hz, double q);
  static Biquad HighPass(double hz, double q);
  static Biquad BandPass(double hz, double q);
  float Process(float x);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Filters in place. A circular pass treats the buffer as one period of an
// endless signal (it runs twice and keeps the second pass), so a filtered
// loop joins without a step.
void Filter(Samples& samples, Biquad filter, bool circular = false);

// A filtered noise hit shaped by `envelope`.
Samples NoiseHit(Noise& noise, double seconds, const Envelope& envelope, Biquad filter);

// Where the sounds of one file are mixed. A loop track wraps whatever runs
// past its end round to its start, so the file repeats without a seam.
class Track {
 public:
  Track(std::size_t length, bool loop) : samples_(length, 0.0f), loop_(loop) {}

  void Mix(const Samples& sound, std::size_t at, double gain = 1.0);
  std::size_t size() const { return samples_.size(); }
  Samples& samples() { return samples_; }

  // Scales the loudest sample to `peak` (a fraction of full scale).
  std::vector<std::int16_t> ToPcm(double peak) const;

 private:
  Samples samples_;
  bool loop_;
};

}  // namespace pokomaru::wavegen
