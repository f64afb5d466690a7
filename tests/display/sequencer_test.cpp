/*
 * Plays spins through the RecordedSpins fixture, whose Run returns one Tick per frame holding the
 * counter f, the digi state (bounds kugiri, reelstate, deme, frame) and the stage picture. The
 * tests check those ticks against the bounds fixed on the first tick and against the sounds
 * gathered in sound.calls. Tests that call display.Tick, Hide, Show or Reset directly first set
 * sim.yugi's reach, phase or digimode themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "display/digital_display.h"
#include "engine/symbols.h"
#include "recorded_spins.h"

namespace pokomaru {
namespace {

using test::Spin;
using test::Tick;

class Sequencer : public test::RecordedSpins {
 protected:
  Sequencer() : RecordedSpins(11) {}

  // Returns the index of the first tick where pred holds, or -1 if none does; the difference of
  // two such indices is a count of frames.
  static int FirstTick(const std::vector<Tick>& ticks, auto pred) {
    const auto it = std::find_if(ticks.begin(), ticks.end(), pred);
    return it == ticks.end() ? -1 : static_cast<int>(it - ticks.begin());
  }
};

// 確変 cuts the first bound from 200 to 60 and moves each later bound 140 earlier, so 2450 becomes
// 2310. Reach 4 or 9 turns the gaps after 1400 from 200, 200, 200, 200, 200, 50 into 300, 300,
// 1000, 500, 200, 50, so the last bound becomes 3750.
TEST_F(Sequencer, StageBoundsAreFixedOnFrameOne) {
  struct Case {
    int16_t reach, kakuhen;
    std::array<int16_t, 10> kugiri;
  };
  const Case cases[] = {
      {0, 0, {0, 200, 400, 1400, 1600, 1800, 2000, 2200, 2400, 2450}},
      {4, 0, {0, 200, 400, 1400, 1700, 2000, 3000, 3500, 3700, 3750}},
      {0, 1, {0, 60, 260, 1260, 1460, 1660, 1860, 2060, 2260, 2310}},
      {9, 1, {0, 60, 260, 1260, 1560, 1860, 2860, 3360, 3560, 3610}},
  };
  for (const Case& c : cases) {
    const auto ticks = Run({c.reach == 9 ? int16_t{1} : int16_t{0}, 3, c.reach, 0, c.kakuhen});
    EXPECT_EQ(ticks.front().digi.kugiri, c.kugiri) << c.reach << " " << c.kakuhen;
  }
}

TEST_F(Sequencer, AllReelsRunUntilTheFirstBound) {
  for (int16_t kakuhen : {0, 1}) {
    const auto ticks = Run({0, 0, 0, 0, kakuhen});
    int running = 0;
    // Each frame below the second bound moves all three reels on by ReelStep with 12. The expected
    // counts of 198 and 58 are two below the bounds 200 and 60.
    for (std::size_t i = 1; i < ticks.size() && ticks[i].f < ticks[i].digi.kugiri[1]; ++i) {
      for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(ticks[i].stage.top[r], ReelStep(ticks[i - 1].stage.top[r], 12));
      }
      ++running;
    }
    EXPECT_EQ(running, kakuhen ? 58 : 198);
  }
}

// The left reel always takes 16 frames from slow (reelstate 1) to stopped (2). Across 40 runs, the
// middle reel's gap must show both 72 and 80 frames and no other value.
TEST_F(Sequencer, SlowStopsTakeSixteenFramesAndSlidingStopsNineOrTenSymbols) {
  std::set<int> slides;
  for (int n = 0; n < 40; ++n) {
    const auto ticks = Run({0, 0, 0, 1, 0});
    const int left_slow = FirstTick(ticks, [](const Tick& t) { return t.digi.reelstate[0] == 1; });
    const int left_stop = FirstTick(ticks, [](const Tick& t) { return t.digi.reelstate[0] == 2; });
    EXPECT_EQ(left_stop - left_slow, 16);
    const int mid_slow = FirstTick(ticks, [](const Tick& t) { return t.digi.reelstate[1] == 1; });
    const int mid_stop = FirstTick(ticks, [](const Tick& t) { return t.digi.reelstate[1] == 2; });
    slides.insert(mid_stop - mid_slow);
    EXPECT_EQ(ticks[static_cast<std::size_t>(mid_stop)].stage.top[1],
              EgaraPos(EgaraPosKind::kStop, ticks.back().digi.deme[1]));
  }
  EXPECT_EQ(slides, (std::set<int>{72, 80}));
}

// Every reel must end on its deme's stop position. Then the first matching rule applies: a jackpot
// shows 5, 5, 5; a missed reach pairs left and middle only; a plain miss splits left and middle;
// and a 確変 miss only rules out three alike.
TEST_F(Sequencer, ReelsStopOnTheChosenSymbolsAndDemeKeepsItsRules) {
  for (int n = 0; n < 150; ++n) {
    for (const Spin& s : {Spin{0, 0, 0, 0, 0}, Spin{0, 0, 1, 0, 0}, Spin{0, 0, 0, 0, 1},
                          Spin{1, 5, 1, 1, 0}, Spin{0, 0, 4, 0, 0}}) {
      const auto ticks = Run(s);
      const auto& deme = ticks.back().digi.deme;
      const auto& top = ticks.back().stage.top;
      for (int r = 0; r < 3; ++r) {
        ASSERT_EQ(top[r], EgaraPos(EgaraPosKind::kStop, deme[r])) << "reel " << r;
      }
      if (s.atari == 1) {
        EXPECT_EQ(deme, (std::array<int16_t, 3>{5, 5, 5}));
      } else if (s.reach != 0) {
        EXPECT_EQ(deme[0], deme[1]);
        EXPECT_NE(deme[2], deme[0]);  // a reach that misses never shows three
      } else if (s.kakuhen == 0) {
        EXPECT_NE(deme[0], deme[1]);
      } else {
        EXPECT_FALSE(deme[0] == deme[1] && deme[1] == deme[2]);
      }
    }
  }
}

// Banner 0 appears exactly when the left deme is a 確変 symbol, and in that case some frame shows it
// without banner 1. The check with_banners > 0 proves the 60 runs reached that case at least once.
TEST_F(Sequencer, BannersOnlyForAReachOnAKakuhenSymbolAndTheyChase) {
  int with_banners = 0;
  for (int n = 0; n < 60; ++n) {
    const auto ticks = Run({0, 0, 1, 0, 0});
    const bool kakuhen_symbol = IsKakuhenEgara(ticks.back().digi.deme[0]);
    bool seen = false;
    bool chased = false;
    for (const Tick& t : ticks) {
      seen |= t.stage.lucky_visible[0];
      chased |= t.stage.lucky_visible[0] && !t.stage.lucky_visible[1];
    }
    EXPECT_EQ(seen, kakuhen_symbol);
    EXPECT_EQ(chased, kakuhen_symbol);
    EXPECT_FALSE(ticks.back().stage.lucky_visible[0]);  // gone when the right reel stopped
    with_banners += seen;
  }
  EXPECT_GT(with_banners, 0);
}

// On the tick where f reaches the second bound, digi.frame already holds the sixth bound, and
// neither stop.wav nor reach.wav is played.
TEST_F(Sequencer, KindNineSkipsTheStops) {
  const auto ticks = Run({1, 7, 9, 0, 1});
  const auto& k = ticks.front().digi.kugiri;
  const int jump = FirstTick(ticks, [&](const Tick& t) { return t.f == k[1]; });
  EXPECT_EQ(ticks[static_cast<std::size_t>(jump)].digi.frame, k[5]);
  EXPECT_EQ(std::count(sound.calls.begin(), sound.calls.end(), "stop.wav/0"), 0);
  EXPECT_EQ(std::count(sound.calls.begin(), sound.calls.end(), "reach.wav/0"), 0);
}

// There are 50 frames past the ninth bound, the last gap in every bound set of
// StageBoundsAreFixedOnFrameOne. The announcement shows on 49 of them only when the strip turns
// from normal to 確変, and the display ends idle at frame 0.
TEST_F(Sequencer, ClosingFramesShowTheAnnouncementAndTurnTheStrip) {
  struct Case {
    Spin spin;
    Strip before, after;
    int announced;
  };
  const Case cases[] = {
      {{1, 3, 1, 0, 0}, Strip::kNormal, Strip::kKakuhen, 49},
      {{1, 2, 1, 0, 0}, Strip::kKakuhen, Strip::kNormal, 0},
      {{0, 0, 0, 0, 0}, Strip::kKakuhen, Strip::kKakuhen, 0},
  };
  for (const Case& c : cases) {
    display.stage.strip = {c.before, c.before, c.before};
    const auto ticks = Run(c.spin);
    const auto& k = ticks.front().digi.kugiri;
    const int closing = static_cast<int>(
        std::count_if(ticks.begin(), ticks.end(), [&](const Tick& t) { return t.f > k[8]; }));
    const int announced = static_cast<int>(std::count_if(
        ticks.begin(), ticks.end(), [](const Tick& t) { return t.stage.kakuhen_visible; }));
    EXPECT_EQ(closing, 50);
    EXPECT_EQ(announced, c.announced);
    EXPECT_EQ(display.stage.strip[0], c.after);
    EXPECT_FALSE(display.stage.kakuhen_visible);
    EXPECT_EQ(display.digi.frame, 0);
    EXPECT_EQ(display.digi.reelstate, (std::array<int16_t, 3>{0, 0, 0}));
  }
}

// A spin that the mode hides comes back as a single tick, with stage and frame left as they were.
// kHideExceptReach passes a spin with no reach, and kHideExceptHit passes a missed reach 4.
TEST_F(Sequencer, DisplayModeGatePassesUnshownSpinsAtOnce) {
  struct Case {
    DisplayMode digimode;
    Spin spin;
    bool animated;
  };
  constexpr auto kReach = DisplayMode::kHideExceptReach;
  constexpr auto kHit = DisplayMode::kHideExceptHit;
  const Case cases[] = {{kReach, {0, 0, 0}, false},
                        {kReach, {0, 0, 1}, true},
                        {kHit, {0, 0, 4}, false},
                        {kHit, {1, 2, 4}, true}};
  for (const Case& c : cases) {
    sim.yugi.digimode = c.digimode;
    const Stage before = display.stage;
    const auto ticks = Run(c.spin);
    EXPECT_EQ(ticks.size() > 1, c.animated) << static_cast<int>(c.digimode);
    if (!c.animated) {
      EXPECT_EQ(display.stage, before);
      EXPECT_EQ(display.digi.frame, 0);
    }
  }
}

// Hide during a reach-4 spin plays "stop" and leaves only the 50 closing frames before the phase
// leaves kAnimate.
TEST_F(Sequencer, HideMidSpinJumpsToTheClosingFrames) {
  Yugi& y = sim.yugi;
  y.reach = 4;
  y.phase = Phase::kAnimate;
  for (int i = 0; i < 500; ++i) display.Tick();
  display.Hide(DisplayMode::kHideAll);
  EXPECT_EQ(sound.calls.back(), "stop");
  EXPECT_EQ(y.digimode, DisplayMode::kHideAll);
  int ticks = 0;
  while (y.phase == Phase::kAnimate) {
    display.Tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 50);
}

// After Hide is called while idle, even a reach that kHideExceptReach would show gets only its 50
// closing frames.
TEST_F(Sequencer, HideWhileIdleLeavesTheNextSpinOnlyItsClosingFrames) {
  Run({0, 0, 1});
  display.Hide(DisplayMode::kHideExceptReach);
  const Stage before = display.stage;
  const auto ticks = Run({0, 0, 1});
  EXPECT_EQ(ticks.size(), 50u);
  EXPECT_EQ(display.stage.top, before.top);  // the reels did not turn
}

TEST_F(Sequencer, SoundsOfAPlainReachAndOfASuperReach) {
  Run({0, 0, 1});
  EXPECT_EQ(sound.calls, (std::vector<std::string>{"kaiten.wav/1", "stop.wav/0", "reach.wav/0",
                                                   "normal.wav/1", "stop.wav/0"}));
  sound.calls.clear();
  const auto ticks = Run({0, 0, 4});
  EXPECT_EQ(std::vector<std::string>(sound.calls.begin(), sound.calls.begin() + 5),
            (std::vector<std::string>{"kaiten.wav/1", "stop.wav/0", "reach.wav/0", "normal.wav/1",
                                      "super.wav/1"}));
  // The reels blink between their strip and the 確変 strip before the presentation.
  const auto& k = ticks.front().digi.kugiri;
  // For reach 4 without 確変, the fifth and sixth bounds are 1700 and 2000, so a toggle every second
  // frame gives 300 / 2 = 150 flashes. Each flash must keep top[3] level with the left reel's
  // top[0].
  int flashes = 0;
  for (std::size_t i = 1; i < ticks.size(); ++i) {
    if (ticks[i].f >= k[4] && ticks[i].f < k[5] &&
        ticks[i].stage.second_visible[0] != ticks[i - 1].stage.second_visible[0]) {
      ++flashes;
      EXPECT_EQ(ticks[i].stage.top[3], ticks[i].stage.top[0]);
    }
  }
  EXPECT_EQ(flashes, 150);  // every second frame of stage 5
}

// Show always hides the second strips, sets kShown and plays kaiten.wav/1. The super picture and
// the serifu are cleared only when no reach is under way.
TEST_F(Sequencer, ShowClearsPresentationPicturesOnlyWithoutAReach) {
  for (int16_t reach : {0, 4}) {
    display.stage.lucky_visible = {true, true, true, true};
    display.stage.super[0].visible = true;
    display.stage.serifu_visible = true;
    display.stage.second_visible = {true, true, true};
    sim.yugi.reach = reach;
    sim.yugi.digimode = DisplayMode::kHideAll;
    display.Show();
    EXPECT_EQ(sim.yugi.digimode, DisplayMode::kShown);
    EXPECT_EQ(display.stage.second_visible, (std::array<bool, 3>{}));
    EXPECT_EQ(display.stage.super[0].visible, reach != 0);
    EXPECT_EQ(display.stage.serifu_visible, reach != 0);
    EXPECT_EQ(sound.calls.back(), "kaiten.wav/1");
  }
}

// Reset in the middle of a spin returns frame and reelstate to zero, parks the reels at fixed tops
// and hides super[1].
TEST_F(Sequencer, ResetPutsTheReelsAtRest) {
  Yugi& y = sim.yugi;
  y.reach = 1;
  y.phase = Phase::kAnimate;
  for (int i = 0; i < 300; ++i) display.Tick();
  display.stage.super[1].visible = true;
  display.Reset();
  EXPECT_EQ(display.digi.frame, 0);
  EXPECT_EQ(display.digi.reelstate, (std::array<int16_t, 3>{0, 0, 0}));
  EXPECT_EQ(display.stage.top[0], -602);
  EXPECT_EQ(display.stage.top[1], -74);
  EXPECT_EQ(display.stage.top[2], -602);
  EXPECT_FALSE(display.stage.super[1].visible);
}

// Ticks for at most 3000 frames, until the first second strip shows, so that Reset lands inside a
// flash.
TEST_F(Sequencer, ResetDuringAFlashHidesTheSecondStrips) {
  Yugi& y = sim.yugi;
  y.reach = 4;
  y.phase = Phase::kAnimate;
  for (int i = 0; i < 3000 && !display.stage.second_visible[0]; ++i) display.Tick();
  ASSERT_TRUE(display.stage.second_visible[0]) << "the reels never flashed";
  display.Reset();
  EXPECT_EQ(display.stage.second_visible, (std::array<bool, 3>{}));
}

}  // namespace
}  // namespace pokomaru
