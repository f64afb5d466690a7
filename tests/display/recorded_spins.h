#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "display/digital_display.h"
#include "recording_sound.h"

namespace pokomaru::test {

struct Spin {
  int16_t atari = 0, egara = 0, reach = 0, suberi = 0, kakuhen = 0;
};

// One tick of an animated spin, as it left the display.
struct Tick {
  int f;  // the frame this tick ran
  Digi digi;
  Stage stage;
  std::size_t sounds;  // sound calls so far in this spin
};

// A display on a seeded generator that records every tick of a spin.
class RecordedSpins : public ::testing::Test {
 protected:
  explicit RecordedSpins(uint64_t seed) : random(seed) {}

  // Hands the display a drawn spin in phase 1.
  void Begin(const Spin& s) {
    Yugi& y = sim.yugi;
    y.atari = s.atari;
    y.egara = s.egara;
    y.reach = s.reach;
    y.suberi = s.suberi;
    y.kakuhen = s.kakuhen;
    y.phase = Phase::kAnimate;
    sound.calls.clear();
  }

  Tick Step() {
    const int f = display.digi.frame + 1;
    display.Tick();
    return {f, display.digi, display.stage, sound.calls.size()};
  }

  // Animates one spin to its hand-over and returns its ticks.
  std::vector<Tick> Run(const Spin& s) {
    Begin(s);
    std::vector<Tick> ticks;
    while (sim.yugi.phase == Phase::kAnimate && ticks.size() < 5000) ticks.push_back(Step());
    EXPECT_EQ(sim.yugi.phase, Phase::kSettle);
    return ticks;
  }

  SeededRandom random;
  NullView view;
  Simulation sim{random, view};
  RecordingSound sound;
  DigitalDisplay display{sim, sound};
};

}  // namespace pokomaru::test
