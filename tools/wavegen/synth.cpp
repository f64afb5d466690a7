/*
 * Implements the sound primitives: seconds-to-samples and MIDI-to-hertz conversion, xorshift
 * noise, envelopes, band-limited additive tones, bells, RBJ biquads and a mixing track. Tones and
 * noise hits yield float samples at kSampleRate, which are filtered in place and then summed into
 * a Track at sample offsets. ToPcm comes last and scales by the track's own loudest sample, so the
 * gains passed to Mix only matter relative to each other.
 */
#include "tools/wavegen/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pokomaru::wavegen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Partials above this are left out so that nothing folds back below Nyquist.
constexpr double kHighest = 0.45 * kSampleRate;

// Fourier series weights: a sine has only k = 1. A triangle has odd harmonics at 1/k² with
// alternating sign, for example +1, −1/9 and +1/25. A square has odd harmonics at 1/k, and a saw
// has every harmonic at 1/k.
double HarmonicAmplitude(Shape shape, int k) {
  switch (shape) {
    case Shape::kSine:
      return k == 1 ? 1.0 : 0.0;
    case Shape::kTriangle:
      if (k % 2 == 0) return 0.0;
      return ((k / 2) % 2 == 0 ? 1.0 : -1.0) / (k * k);
    case Shape::kSquare:
      return k % 2 == 0 ? 0.0 : 1.0 / k;
    case Shape::kSaw:
      return 1.0 / k;
  }
  return 0.0;
}

}  // namespace

std::size_t SampleCount(double seconds) {
  // Rounds to the nearest sample: 0.13 s gives 2866.5, which rounds to 2867.
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double MidiHz(double note) {
  // Note 69 is 440 Hz, and each note number is one semitone; note 72 gives about 523.3 Hz.
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

double Noise::Uniform() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits of the state, divided by 2^24, give a value in [0, 1). A nonzero state never
  // becomes zero under these shifts.
  return (state_ >> 8) * (1.0 / 16777216.0);
}

double Envelope::At(double t, double length) const {
  // For example, with an attack of 0.002, a decay of 0.09 and a sustain of 0, the gain is 0.5 at t
  // = 0.001 and e⁻¹ ≈ 0.37 at t = 0.092.
  double gain =
      t < attack ? t / attack : sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
  const double left = length - t;
  if (left < release) gain *= std::max(0.0, left / release);
  return gain;
}

Samples Tone(double hz, double seconds, const Voice& voice, double to_hz) {
  const std::size_t n = SampleCount(seconds);
  const double end_hz = to_hz > 0.0 ? to_hz : hz;
  // The peak of the slide and the vibrato together, so the harmonic cutoff holds at every instant;
  // at 523 Hz with no vibrato, harmonics 1 to 18 stay below 9922.5 Hz.
  const double top = std::max(hz, end_hz) * std::pow(2.0, voice.vibrato_semitones / 12.0);
  std::vector<double> amplitudes;
  for (int k = 1; k * top < kHighest; ++k) {
    const double fall = std::exp(-voice.darken * (k - 1));
    if (fall < 1e-4) break;  // inaudible, and the bass notes would cost hundreds of partials
    amplitudes.push_back(HarmonicAmplitude(voice.shape, k) * fall);
  }
  Samples out(n);
  double phase = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double f = end_hz == hz ? hz : hz * std::pow(end_hz / hz, t / seconds);
    if (voice.vibrato_semitones > 0.0) {
      f *= std::pow(2.0, voice.vibrato_semitones * std::sin(kTwoPi * voice.vibrato_hz * t) / 12.0);
    }
    // sin(k x) by the Chebyshev recurrence: one sine and one cosine per sample.
    const double twice_cos = 2.0 * std::cos(phase);
    double previous = 0.0;
    double current = std::sin(phase);
    double sum = 0.0;
    for (double a : amplitudes) {
      sum += a * current;
      const double next = twice_cos * current - previous;
      previous = current;
      current = next;
    }
    out[i] = static_cast<float>(sum * voice.envelope.At(t, seconds));
    // The phase is accumulated per sample, so slides and vibrato change the pitch without jumps;
    // fmod keeps the angle small for precision.
    phase = std::fmod(phase + kTwoPi * f / kSampleRate, kTwoPi);
  }
  return out;
}

Samples Bell(double hz, double seconds, double decay) {
  struct Partial {
    double ratio, amplitude;
  };
  static constexpr Partial kPartials[] = {
      {1.0, 1.0}, {2.0, 0.45}, {2.76, 0.3}, {4.07, 0.16}, {5.4, 0.08}};
  const Envelope edge{0.002, 1.0, 1.0, 0.03};
  const std::size_t n = SampleCount(seconds);
  Samples out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double sum = 0.0;
    for (const Partial& p : kPartials) {
      if (hz * p.ratio >= kHighest) continue;
      // Each partial decays with time constant decay / ratio, so the 5.4 partial fades 5.4 times
      // faster than the fundamental.
      sum += p.amplitude * std::exp(-t * p.ratio / decay) * std::sin(kTwoPi * hz * p.ratio * t);
    }
    out[i] = static_cast<float>(sum * edge.At(t, seconds));
  }
  return out;
}

Biquad Biquad::LowPass(double hz, double q) {
  // All the coefficients are divided by a0, so Process needs no normalization.
  const double w = kTwoPi * hz / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  const double a0 = 1.0 + alpha;
  Biquad f;
  f.b0_ = (1.0 - c) / 2.0 / a0;
  f.b1_ = (1.0 - c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2.0 * c / a0;
  f.a2_ = (1.0 - alpha) / a0;
  return f;
}

Biquad Biquad::HighPass(double hz, double q) {
  const double w = kTwoPi * hz / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  const double a0 = 1.0 + alpha;
  Biquad f;
  f.b0_ = (1.0 + c) / 2.0 / a0;
  f.b1_ = -(1.0 + c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2.0 * c / a0;
  f.a2_ = (1.0 - alpha) / a0;
  return f;
}

Biquad Biquad::BandPass(double hz, double q) {
  const double w = kTwoPi * hz / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  const double a0 = 1.0 + alpha;
  Biquad f;
  f.b0_ = alpha / a0;
  f.b1_ = 0.0;
  f.b2_ = -alpha / a0;
  f.a1_ = -2.0 * c / a0;
  f.a2_ = (1.0 - alpha) / a0;
  return f;
}

// Direct form I, keeping the last two inputs and outputs. The state starts at zero, and a default
// Biquad passes its input through unchanged.
float Biquad::Process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

// The filter is taken by value, so each call starts from fresh state and the caller's Biquad is
// unchanged. The first circular pass only fills the history with the buffer's end.
void Filter(Samples& samples, Biquad filter, bool circular) {
  if (circular) {
    for (float x : samples) filter.Process(x);
  }
  for (float& x : samples) x = filter.Process(x);
}

Samples NoiseHit(Noise& noise, double seconds, const Envelope& envelope, Biquad filter) {
  Samples out(SampleCount(seconds));
  for (float& x : out) x = noise.Next();
  // Filtering before the envelope is applied keeps the envelope's zero ends from being smeared.
  Filter(out, filter);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] *= static_cast<float>(envelope.At(static_cast<double>(i) / kSampleRate, seconds));
  }
  return out;
}

// A sound longer than a loop track wraps round more than once; a non-looping track drops
// everything past its end.
void Track::Mix(const Samples& sound, std::size_t at, double gain) {
  for (std::size_t i = 0; i < sound.size(); ++i) {
    std::size_t j = at + i;
    if (j >= samples_.size()) {
      if (!loop_) break;
      j %= samples_.size();
    }
    samples_[j] += static_cast<float>(sound[i] * gain);
  }
}

std::vector<std::int16_t> Track::ToPcm(double peak) const {
  float loudest = 0.0f;
  for (float x : samples_) loudest = std::max(loudest, std::abs(x));
  // A silent track gives all zeros instead of a division by zero. For example, a peak of 0.7 and a
  // loudest sample of 2.0 give a scale of 11468.45.
  const double scale = loudest > 0.0f ? peak * 32767.0 / loudest : 0.0;
  std::vector<std::int16_t> out(samples_.size());
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    out[i] = static_cast<std::int16_t>(std::lround(samples_[i] * scale));
  }
  return out;
}

}  // namespace pokomaru::wavegen
