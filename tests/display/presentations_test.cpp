/*
 * Drives whole animated spins through the digital display and checks its reach presentations frame
 * by frame, from the ticks that RecordedSpins records. Run takes a Spin (atari, egara, reach,
 * suberi, kakuhen), ticks the display until it hands over, and returns every tick's Digi, Stage
 * and count of sound calls so far. The helpers At, Jumps, F, G and Final locate ticks and read the
 * frame markers kugiri[5] and kugiri[6] and the right reel's final stop position. Each test then
 * checks reel steps via ReelStep, sprite pictures and positions, speech lines, sound order,
 * flashing and cutting a presentation short with Hide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "display/digital_display.h"
#include "recorded_spins.h"

namespace pokomaru {

// gtest uses this overload to print a Sprite in failure messages, as visibility, character
// number/picture, position and size.
void PrintTo(const Sprite& s, std::ostream* os) {
  *os << (s.visible ? "shown " : "hidden ") << static_cast<int>(s.character) << "/" << s.picture
      << " at " << s.left << "," << s.top << " " << s.width << "x" << s.height;
}

namespace {

constexpr Character kHanzo = Character::kHanzo;
constexpr Character kJyubei = Character::kJyubei;
constexpr Character kTonmaru = Character::kTonmaru;

// Sprites in these tests are square, 50 pixels unless given, such as the cheering Tonmaru at 70.
// Aggregate order is visible, left, top, width, height, character, picture.
Sprite Shown(Character c, int16_t picture, int16_t left, int16_t top, int16_t size = 50) {
  return Sprite{true, left, top, size, size, c, picture};
}

// Every other field is kept, so a case can check that hiding left the last picture and position as
// they were.
Sprite Hidden(Sprite s) {
  s.visible = false;
  return s;
}

using test::Spin;
using test::Tick;

class Presentation : public test::RecordedSpins {
 protected:
  // The fixed seed makes the same Spin give the same ticks on every run.
  Presentation() : RecordedSpins(2024) {}

  // Finds the tick that ran frame f. If no tick did, it records a non-fatal failure and returns
  // the last tick so the test can go on; ticks must not be empty.
  static const Tick& At(const std::vector<Tick>& ticks, int f) {
    for (const Tick& t : ticks) {
      if (t.f == f) return t;
    }
    ADD_FAILURE() << "no tick ran frame " << f;
    return ticks.back();
  }

  // The ticks in [from, to) that ended by setting the frame elsewhere.
  static std::vector<const Tick*> Jumps(const std::vector<Tick>& ticks, int from, int to) {
    std::vector<const Tick*> jumps;
    for (const Tick& t : ticks) {
      // Step records f as the old frame plus one. A tick that leaves digi.frame anywhere else has
      // jumped to another frame instead of advancing by one.
      if (t.f >= from && t.f < to && t.digi.frame != t.f) jumps.push_back(&t);
    }
    return jumps;
  }

  // F and G are read from the first tick, so the tests treat these markers as fixed for the whole
  // spin.
  static int F(const std::vector<Tick>& ticks) { return ticks.front().digi.kugiri[5]; }
  static int G(const std::vector<Tick>& ticks) { return ticks.front().digi.kugiri[6]; }
  static int16_t Final(const std::vector<Tick>& ticks) {
    // deme[2] is the right reel's symbol; its kStop position is where reel 2 must end.
    return EgaraPos(EgaraPosKind::kStop, ticks.front().digi.deme[2]);
  }
};

// Kept whole: a frame-by-frame walk of one presentation.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
TEST_F(Presentation, NinjaRightReelCreepsHaltsAndStopsOnItsFinalSymbol) {
  struct Case {
    int16_t reach;
    bool feint;
  };
  // Kinds 3 and 5 are feints: the reel halts on another symbol and later spins again to its final
  // one. Kinds 2 and 4 halt straight on the final symbol.
  for (const Case c : {Case{2, false}, Case{3, true}, Case{4, false}, Case{5, true}}) {
    for (int n = 0; n < 40; ++n) {
      const int16_t atari = n % 2;
      // Odd n gives a hit on egara n % 13 and even n a miss on egara 0; for example, n = 5 gives
      // atari 1, egara 5.
      const auto ticks = Run({atari, static_cast<int16_t>(atari ? n % 13 : 0), c.reach});
      const int f0 = F(ticks);
      const int g = G(ticks);
      const int16_t final_top = Final(ticks);
      SCOPED_TRACE(testing::Message() << "kind " << c.reach << " spin " << n);

      // Between F and G there must be exactly one jump, to G itself, no earlier than F + 201 and
      // no later than F + 216 for a feint or F + 304 otherwise.
      const auto halts = Jumps(ticks, f0, g);
      ASSERT_EQ(halts.size(), 1u);
      const Tick& halt = *halts[0];
      EXPECT_EQ(halt.digi.frame, g);
      EXPECT_GE(halt.f, f0 + 201);
      EXPECT_LE(halt.f, f0 + (c.feint ? 216 : 304));
      // Creeping at 6 until the halt, which comes at the first symbol that qualifies.
      for (const Tick& t : ticks) {
        if (t.f < f0 || t.f > halt.f) continue;
        // The tick just before t in the vector, which ran the previous frame.
        const Tick& before = *(&t - 1);
        ASSERT_EQ(t.stage.top[2], ReelStep(before.stage.top[2], 6)) << t.f;
        const bool on_other_symbol =
            StandsOnSymbol(t.stage.top[2]) && t.stage.top[2] != t.stage.top[0];
        // A feint halts on the first symbol position other than the left reel's, the reach symbol;
        // a straight halt waits for the final position. Only frames after F + 200 are checked,
        // since no halt may come earlier.
        const bool halts_here = c.feint ? on_other_symbol : t.stage.top[2] == final_top;
        if (t.f > f0 + 200) {
          EXPECT_EQ(halts_here, &t == &halt) << t.f;
        }
      }

      if (c.feint) {
        // After a feint's halt the reel stays still until G + 50. It then moves by steps of 12
        // from G + 51 until a single jump to G + 250, made between G + 100 and G + 151.
        EXPECT_EQ(At(ticks, g + 50).stage.top[2], halt.stage.top[2]);  // still until the re-spin
        const auto stops = Jumps(ticks, g + 1, g + 250);
        ASSERT_EQ(stops.size(), 1u);
        EXPECT_EQ(stops[0]->digi.frame, g + 250);
        EXPECT_GE(stops[0]->f, g + 100);
        EXPECT_LT(stops[0]->f, g + 152);
        for (const Tick& t : ticks) {
          if (t.f > g + 50 && t.f <= stops[0]->f) {
            ASSERT_EQ(t.stage.top[2], ReelStep((&t - 1)->stage.top[2], 12)) << t.f;
          }
        }
      }

      const Stage& end = ticks.back().stage;
      EXPECT_EQ(end.top[2], final_top);
      if (atari == 0) {
        EXPECT_NE(end.top[2], end.top[0]);
      }  // never the reach symbol on a miss
      // The hit or miss line is up at G + 100, or G + 350 after a feint. By the end the line and
      // character are hidden, and the frame has reached kugiri[8] at G + 200, or G + 450.
      EXPECT_EQ(At(ticks, c.feint ? g + 350 : g + 100).stage.serifu,
                atari ? "ちょろいね！！" : "次は当てるね");
      EXPECT_FALSE(end.serifu_visible);
      EXPECT_FALSE(end.super[0].visible);
      EXPECT_EQ(At(ticks, c.feint ? g + 450 : g + 200).digi.frame, ticks.front().digi.kugiri[8]);
    }
  }
}

TEST_F(Presentation, CharactersFrameByFrame) {
  enum Anchor { kF, kG };
  struct Case {
    int16_t reach;
    Anchor anchor;
    int at;
    Sprite character;
    std::optional<Sprite> second;  // ImageSuper(1); none when hidden
    const char* line;              // LabelSerifu; null when hidden
  };
  // Expected sprites at chosen frames: kinds 2 to 5 show kHanzo and kind 6 shows kJyubei. For
  // example, {3, kG, 99, ...} says that 99 frames after G, kind 3's character is picture 2 at 118,
  // -58. Cases of one kind must stay together so their spin is run once.
  const Case cases[] = {
      {2, kF, 1, Shown(kHanzo, 0, 16, 40), {}, nullptr},
      {2, kF, 100, Shown(kHanzo, 1, 16, 40), {}, nullptr},
      {2, kF, 200, Shown(kHanzo, 2, 30, 16), {}, nullptr},
      {2, kG, 1, Shown(kHanzo, 3, 48, 40), {}, nullptr},
      {2, kG, 100, Shown(kHanzo, 4, 16, 40), {}, "ちょろいね！！"},
      {2, kG, 200, Hidden(Shown(kHanzo, 4, 16, 40)), {}, nullptr},

      {3, kF, 200, Shown(kHanzo, 1, 20, 40), {}, nullptr},
      {3, kG, 50, Shown(kHanzo, 1, 20, 40), {}, nullptr},
      {3, kG, 51, Shown(kHanzo, 2, 22, 38), {}, nullptr},
      {3, kG, 99, Shown(kHanzo, 2, 118, -58), {}, nullptr},  // out at the top right
      {3, kG, 349, Shown(kHanzo, 2, 118, -58), {}, nullptr},
      {3, kG, 350, Shown(kHanzo, 4, 16, 40), {}, "ちょろいね！！"},
      {3, kG, 450, Hidden(Shown(kHanzo, 4, 16, 40)), {}, nullptr},

      {4, kF, 100, Shown(kHanzo, 5, 16, 40), {}, nullptr},
      {4, kF, 200, Shown(kHanzo, 6, 16, 40), Shown(kHanzo, 8, 54, -8), nullptr},
      {4, kG, 1, Shown(kHanzo, 9, 16, 40), {}, nullptr},
      {4, kG, 100, Shown(kHanzo, 4, 16, 40), {}, "ちょろいね！！"},

      {5, kF, 200, Shown(kHanzo, 6, 16, 40), Shown(kHanzo, 8, 54, -8), nullptr},
      {5, kG, 1, Shown(kHanzo, 6, 16, 40), Shown(kHanzo, 8, 54, -8), nullptr},
      {5, kG, 51, Shown(kHanzo, 7, 16, 40), Shown(kHanzo, 8, 64, 8), nullptr},
      {5, kG, 350, Shown(kHanzo, 4, 16, 40), {}, "ちょろいね！！"},

      {6, kF, 1, Shown(kJyubei, 0, 16, -8), {}, nullptr},
      {6, kF, 50, Shown(kJyubei, 0, 16, -3), {}, nullptr},
      {6, kF, 59, Shown(kJyubei, 0, 16, 42), {}, nullptr},
      {6, kF, 60, Shown(kJyubei, 1, 16, 40), {}, nullptr},  // lands
      {6, kF, 99, Shown(kJyubei, 1, 16, 40), {}, nullptr},
      {6, kF, 100, Shown(kJyubei, 2, 16, 40), {}, nullptr},
      {6, kF, 349, Shown(kJyubei, 2, 16, 40), {}, nullptr},  // aims again after the feint
      {6, kG, 1, Shown(kJyubei, 1, 16, 40), Shown(kJyubei, 3, 64, 16), nullptr},
      {6, kG, 19, Shown(kJyubei, 1, 16, 40), Shown(kJyubei, 3, 64, 16), nullptr},
      {6, kG, 20, Shown(kJyubei, 1, 16, 40), {}, nullptr},
      {6, kG, 50, Shown(kJyubei, 4, 16, 40), {}, nullptr},
      {6, kG, 200, Shown(kJyubei, 2, 16, 40), {}, "命中でござる！！"},
      {6, kG, 300, Hidden(Shown(kJyubei, 2, 16, 40)), {}, nullptr},
  };
  // A spin is run again only when the kind changes. ran starts at 0, which no case uses, so the
  // first case always runs one.
  std::optional<std::vector<Tick>> ticks;
  int16_t ran = 0;
  for (const Case& c : cases) {
    if (c.reach != ran) {
      // On a 確変 symbol, so that the banners are up when the presentation begins.
      ticks = Run({1, 3, c.reach});
      ran = c.reach;
      // The lucky banners are up on the frame at F and all hidden from F + 1.
      ASSERT_TRUE(At(*ticks, F(*ticks)).stage.lucky_visible[0]);
      EXPECT_EQ(At(*ticks, F(*ticks) + 1).stage.lucky_visible, (std::array<bool, 4>{}));
    }
    // The frame checked is the anchor plus at; for example, kind 6, kG, 20 checks G + 20.
    const Tick& t = At(*ticks, (c.anchor == kF ? F(*ticks) : G(*ticks)) + c.at);
    SCOPED_TRACE(testing::Message()
                 << "kind " << c.reach << (c.anchor == kF ? " F+" : " G+") << c.at);
    EXPECT_EQ(t.stage.super[0], c.character);
    if (c.second) {
      EXPECT_EQ(t.stage.super[1], *c.second);
    } else {
      EXPECT_FALSE(t.stage.super[1].visible);
    }
    EXPECT_EQ(t.stage.serifu_visible, c.line != nullptr);
    if (c.line) {
      EXPECT_EQ(t.stage.serifu, c.line);
    }
  }
}

TEST_F(Presentation, SoldierShootsTheReelToAHaltAtEveryShot) {
  // kWindow[s] is the earliest frame after F at which shot s may halt; entry 0 is only padding so
  // shots count from 1.
  constexpr int kWindow[] = {0, 220, 420, 620, 800};  // where shot test n opens, from F
  for (const int16_t reach : {6, 7, 8}) {
    for (int n = 0; n < 30; ++n) {
      const int16_t atari = n % 2;
      const auto ticks = Run({atari, static_cast<int16_t>(atari ? n % 13 : 0), reach});
      const int f0 = F(ticks);
      const int g = G(ticks);
      // Kind 6 fires 2 shots, 7 fires 3 and 8 fires 4. All but the last are feints, and each shot
      // is one jump before G.
      const int shots = reach - 4;
      SCOPED_TRACE(testing::Message() << "kind " << reach << " spin " << n);

      const auto halts = Jumps(ticks, f0, g);
      ASSERT_EQ(static_cast<int>(halts.size()), shots);
      // reelstate(2) is the speed the reel moves at on the next frame.
      EXPECT_EQ(At(ticks, f0 + 1).digi.reelstate[2], 1);
      EXPECT_EQ(At(ticks, f0 + 100).digi.reelstate[2], 2);
      for (const Tick& t : ticks) {
        if (t.f < f0 || t.f >= g) continue;
        const Tick& before = *(&t - 1);
        // Speed comes from the previous tick: 0 holds the reel, 1 moves it 6 and 2 moves it 12.
        const int16_t speed = before.digi.reelstate[2];
        const int16_t top = before.stage.top[2];
        ASSERT_EQ(t.stage.top[2], speed == 0 ? top : ReelStep(top, speed == 1 ? 6 : 12)) << t.f;
      }
      for (int s = 1; s <= shots; ++s) {
        const Tick& halt = *halts[static_cast<std::size_t>(s - 1)];
        const int16_t right = halt.stage.top[2];
        EXPECT_GE(halt.f, f0 + kWindow[s]);
        // sounds - 1 is the last sound call made by the halting tick, so every halt ends with a
        // stop.
        EXPECT_EQ(sound.calls[halt.sounds - 1], "stop");
        EXPECT_EQ(halt.stage.super[0], Shown(kJyubei, 1, 16, 40));
        EXPECT_EQ(halt.stage.super[1], Shown(kJyubei, 3, 64, 16));
        EXPECT_EQ(halt.digi.reelstate[2], 0);
        if (s < shots) {
          // A feint: the first non-reach symbol, found within two symbols at 12 pixels.
          EXPECT_LT(halt.f, f0 + kWindow[s] + 8);
          // Shot s's feint jumps to F + 100 + 200s; shot 1 jumps to F + 300.
          EXPECT_EQ(halt.digi.frame, f0 + 100 + 200 * s);
          EXPECT_TRUE(StandsOnSymbol(right));
          EXPECT_NE(right, halt.stage.top[0]);
          // At aim = F + 149 + 200s the reel still stands on the feint symbol and moves 12 on the
          // next frame. The second sprite is hidden from 29 frames before aim.
          const int aim = f0 + 149 + 200 * s;
          EXPECT_TRUE(At(ticks, aim - 30).stage.super[1].visible);
          EXPECT_FALSE(At(ticks, aim - 29).stage.super[1].visible);
          EXPECT_EQ(At(ticks, aim).stage.top[2], right);
          EXPECT_EQ(At(ticks, aim + 1).stage.top[2], ReelStep(right, 12));
        } else {
          // The last shot may take up to 52 frames past its window, jumps to G and stands on the
          // final symbol.
          EXPECT_LT(halt.f, f0 + kWindow[s] + 52);
          EXPECT_EQ(halt.digi.frame, g);
          EXPECT_EQ(right, Final(ticks));
        }
      }

      const Stage& end = ticks.back().stage;
      EXPECT_EQ(end.top[2], Final(ticks));
      if (atari == 0) {
        EXPECT_NE(end.top[2], end.top[0]);
      }
      EXPECT_EQ(At(ticks, g + 200).stage.serifu, atari ? "命中でござる！！" : "無念・・・");
      EXPECT_FALSE(end.serifu_visible);
      EXPECT_FALSE(end.super[0].visible);
    }
  }
}

TEST_F(Presentation, SoldierHopsAwayAlongItsPath) {
  // A miss of kind 6. From G + 55 the soldier moves every 5 frames to the next point of path,
  // holding each point from G + 55 + 5i to G + 59 + 5i; both ends are checked.
  const auto ticks = Run({0, 0, 6});
  const int g = G(ticks);
  const int16_t path[9][2] = {{26, 50}, {36, 35}, {46, 20}, {56, 30},  {66, 15},
                              {76, 0},  {86, 10}, {96, -5}, {106, -20}};
  for (int i = 0; i < 9; ++i) {
    for (const int f : {g + 55 + 5 * i, g + 59 + 5 * i}) {  // it stays put between hops
      const Sprite& s = At(ticks, f).stage.super[0];
      EXPECT_EQ(s.left, path[i][0]) << f - g;
      EXPECT_EQ(s.top, path[i][1]) << f - g;
    }
  }
  EXPECT_EQ(At(ticks, g + 54).stage.super[0], Shown(kJyubei, 4, 16, 40));
}

// Kept whole: a frame-by-frame walk of one presentation.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
TEST_F(Presentation, TonmaruRidesThenTheReelsStepTogetherToTheJackpotSymbol) {
  for (int n = 0; n < 60; ++n) {
    const int16_t egara = static_cast<int16_t>(n % 13);
    // egara cycles through 0 to 12 and kakuhen alternates 0 and 1, both as hits of kind 9.
    const auto ticks = Run({1, egara, 9, 0, static_cast<int16_t>(n % 2)});
    const int f0 = F(ticks);
    const int16_t jackpot = EgaraPos(EgaraPosKind::kStop, egara);
    SCOPED_TRACE(testing::Message() << "spin " << n);

    // Taken over on the tick after the left reel's stage began.
    EXPECT_EQ((&At(ticks, ticks.front().digi.kugiri[1]) + 1)->f, f0 + 1);
    EXPECT_EQ(At(ticks, f0 + 1).stage.super[0], Shown(kTonmaru, 0, -50, 24));
    for (int f = f0 + 1; f < f0 + 80; ++f) {
      // Tonmaru enters at -50 and moves 10 pixels every 5 frames: -50 at F + 1, and -50 + 10 × 15
      // = 100 at F + 79.
      EXPECT_EQ(At(ticks, f).stage.super[0].left, -50 + 10 * ((f - f0) / 5)) << f - f0;
    }
    EXPECT_EQ(At(ticks, f0 + 79).stage.super[0].left, 100);

    // Moving together, 6 pixels at a time or not at a time, and never flashing.
    std::vector<int> arrivals;
    for (const Tick& t : ticks) {
      if (t.f <= f0) continue;
      const Tick& before = *(&t - 1);
      // All three reels keep one position and the second row never changes visibility. Any move is
      // one ReelStep of 6, and arrivals collects the frames where a move lands on a symbol.
      ASSERT_EQ(t.stage.top[1], t.stage.top[0]) << t.f;
      ASSERT_EQ(t.stage.top[2], t.stage.top[0]) << t.f;
      ASSERT_EQ(t.stage.second_visible, before.stage.second_visible) << t.f;
      const bool moved = t.stage.top[0] != before.stage.top[0];
      if (moved) {
        ASSERT_EQ(t.stage.top[0], ReelStep(before.stage.top[0], 6)) << t.f;
      }
      if (moved && StandsOnSymbol(t.stage.top[0])) arrivals.push_back(t.f);
    }

    // One jump between F + 80 and F + 100, before F + 88 and on the first arrival from F + 80,
    // goes to F + 100. It shows Tonmaru enlarged to 70 and loops the cheering sound.
    const auto cheer = Jumps(ticks, f0 + 80, f0 + 100);
    ASSERT_EQ(cheer.size(), 1u);
    EXPECT_LT(cheer[0]->f, f0 + 88);
    // The cheering starts on the first symbol they stand on from F + 80.
    EXPECT_EQ(cheer[0]->f,
              *std::find_if(arrivals.begin(), arrivals.end(), [&](int a) { return a >= f0 + 80; }));
    EXPECT_EQ(cheer[0]->digi.frame, f0 + 100);
    EXPECT_EQ(cheer[0]->stage.super[0], Shown(kTonmaru, 0, 20, 14, 70));
    EXPECT_EQ(sound.calls[cheer[0]->sounds - 1], "zenkai.wav/1");

    // Tonmaru alternates between 50 pixels at 30, 24 and 70 pixels at 20, 14, 10 frames apart,
    // around F + 130, F + 170 and F + 210. He is hidden by F + 249.
    for (const int at : {130, 170, 210}) {
      EXPECT_EQ(At(ticks, f0 + at).stage.super[0], Shown(kTonmaru, 0, 30, 24));
      EXPECT_EQ(At(ticks, f0 + at + 10).stage.super[0], Shown(kTonmaru, 0, 20, 14, 70));
    }
    EXPECT_EQ(At(ticks, f0 + 249).stage.super[0], Hidden(Shown(kTonmaru, 0, 30, 24)));

    // A single jump between F + 400 and F + 799 goes to F + 799, with the reels on the jackpot
    // symbol and kansei.wav looping.
    const auto stops = Jumps(ticks, f0 + 400, f0 + 799);
    ASSERT_EQ(stops.size(), 1u);
    const Tick& stop = *stops[0];
    EXPECT_EQ(stop.digi.frame, f0 + 799);
    EXPECT_EQ(stop.stage.top[0], jackpot);
    EXPECT_EQ(sound.calls[stop.sounds - 1], "kansei.wav/1");
    // Short pauses, then long ones; the first arrival on the jackpot symbol ends it.
    for (std::size_t i = 1; i < arrivals.size(); ++i) {
      const int a = arrivals[i - 1];
      const int b = arrivals[i];
      if (a >= f0 + 254 && b < f0 + 400) {
        EXPECT_EQ(b - a, 12) << a - f0;
      }
      if (a >= f0 + 400) {
        EXPECT_EQ(b - a, 17) << a - f0;
      }
      if (b >= f0 + 400 && b < stop.f) {
        EXPECT_NE(At(ticks, b).stage.top[0], jackpot);
      }
    }
    EXPECT_EQ(arrivals.back(), stop.f);

    // At F + 850 Tonmaru shows picture 1 with his line. The frame has reached kugiri[8] by F +
    // 950, and all three reels end on the jackpot.
    const Tick& face = At(ticks, f0 + 850);
    EXPECT_EQ(face.stage.super[0], Shown(kTonmaru, 1, 16, 40));
    EXPECT_TRUE(face.stage.serifu_visible);
    EXPECT_EQ(face.stage.serifu, "どうぢゃ！！");
    EXPECT_EQ(At(ticks, f0 + 950).digi.frame, ticks.front().digi.kugiri[8]);
    const Stage& end = ticks.back().stage;
    EXPECT_FALSE(end.super[0].visible);
    EXPECT_FALSE(end.serifu_visible);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(end.top[r], jackpot);
  }
}

TEST_F(Presentation, TonmaruOnAKakuhenSymbolEndsInTheKakuhenPictureAndStrip) {
  struct Case {
    int16_t egara;
    Strip strip;
    int announced;
  };
  for (const Case c : {Case{7, Strip::kKakuhen, 49}, Case{2, Strip::kNormal, 0}}) {
    // The display outlives each run, so the strips are reset to kNormal before every spin.
    display.stage.strip = {Strip::kNormal, Strip::kNormal, Strip::kNormal};
    // On egara 7 the kakuhen picture is visible for 49 ticks and all strips turn to kKakuhen; on
    // egara 2 the picture never shows and the strips stay normal.
    const auto ticks = Run({1, c.egara, 9});
    int announced = 0;
    for (const Tick& t : ticks) announced += t.stage.kakuhen_visible;
    EXPECT_EQ(announced, c.announced) << c.egara;
    EXPECT_EQ(display.stage.strip, (std::array<Strip, 3>{c.strip, c.strip, c.strip}));
  }
}

TEST_F(Presentation, SoundsInOrder) {
  // Every reach kind starts with these five calls. After them comes a stop at each halt, and
  // super.wav before each re-spin that follows a feint; hits and misses must give the same list.
  const std::vector<std::string> lead = {"kaiten.wav/1", "stop.wav/0", "reach.wav/0",
                                         "normal.wav/1", "super.wav/1"};
  const std::string s = "super.wav/1";
  struct Case {
    int16_t reach;
    std::vector<std::string> after_lead;
  };
  const Case cases[] = {
      {2, {"stop"}},
      {3, {"stop", s, "stop"}},
      {4, {"stop"}},
      {5, {"stop", s, "stop"}},
      {6, {"stop", s, "stop", "stop"}},
      {7, {"stop", s, "stop", s, "stop", "stop"}},
      {8, {"stop", s, "stop", s, "stop", s, "stop", "stop"}},
  };
  for (const Case& c : cases) {
    for (const int16_t atari : {0, 1}) {
      Run({atari, 4, c.reach});
      std::vector<std::string> expected = lead;
      expected.insert(expected.end(), c.after_lead.begin(), c.after_lead.end());
      EXPECT_EQ(sound.calls, expected) << "kind " << c.reach << " atari " << atari;
    }
  }
  // Kind 9 has its own order, with kansei.wav both before and after the cheering.
  Run({1, 4, 9});
  EXPECT_EQ(sound.calls, (std::vector<std::string>{"kaiten.wav/1", "kansei.wav/1", "zenkai.wav/1",
                                                   "kansei.wav/1", "stop"}));
}

// From F to just before G, second_visible[0] toggles exactly on ticks whose new frame is even.
// Whenever it toggles, the second row's positions top[3..5] match the first row's. After G the
// whole second row is hidden; the tick at G is not checked.
TEST_F(Presentation, ReelsFlashOnEveryEvenFrameOfTheFirstHalfOnly) {
  for (const int16_t reach : {2, 3, 4, 5, 6, 7, 8}) {
    const auto ticks = Run({0, 0, reach});
    const int f0 = F(ticks);
    const int g = G(ticks);
    for (const Tick& t : ticks) {
      if (t.f < f0) continue;
      const Stage& before = (&t - 1)->stage;
      if (t.f < g) {
        const bool flashed = t.stage.second_visible[0] != before.second_visible[0];
        ASSERT_EQ(flashed, t.digi.frame % 2 == 0) << "kind " << reach << " F+" << t.f - f0;
        for (int j = 0; flashed && j < 3; ++j) ASSERT_EQ(t.stage.top[j + 3], t.stage.top[j]);
      } else if (t.f > g) {
        ASSERT_EQ(t.stage.second_visible, (std::array<bool, 3>{})) << "kind " << reach;
      }
    }
  }
}

// Each kind is cut short at F + at, mid-presentation. Hide jumps to kugiri[8] at once with a stop
// call. The animate phase then lasts exactly 50 more ticks with no sound, and the stage stays as
// it was when hidden.
TEST_F(Presentation, HideEndsItAtOnceAndLeavesThePicturesAsTheyWere) {
  struct Case {
    int16_t reach, atari;
    int at;  // frames after F
  };
  const Case cases[] = {{2, 0, 150}, {3, 1, 1070}, {4, 0, 210},  {5, 0, 1060},
                        {6, 1, 330}, {7, 0, 560},  {8, 1, 1060}, {9, 1, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.reach);
    sim.yugi.digimode = DisplayMode::kShown;
    Begin({c.atari, 3, c.reach});
    // One Step first, so d reads kugiri markers set for this spin before the loop compares against
    // them.
    Step();
    const Digi& d = display.digi;
    while (d.frame < d.kugiri[5] + c.at) Step();
    ASSERT_LT(d.frame, d.kugiri[8]);
    const Stage shown = display.stage;
    ASSERT_TRUE(shown.super[0].visible);

    display.Hide(DisplayMode::kHideAll);
    EXPECT_EQ(d.frame, d.kugiri[8]);
    EXPECT_EQ(sound.calls.back(), "stop");
    const std::size_t sounds = sound.calls.size();
    int closing = 0;
    // The cap of 100 ends the loop even if the phase never leaves kAnimate.
    while (sim.yugi.phase == Phase::kAnimate && closing < 100) {
      Step();
      ++closing;
    }
    EXPECT_EQ(closing, 50);
    EXPECT_EQ(sound.calls.size(), sounds);
    const Stage& now = display.stage;
    EXPECT_EQ(now.top, shown.top);
    EXPECT_EQ(now.super, shown.super);
    EXPECT_EQ(now.serifu_visible, shown.serifu_visible);
    EXPECT_EQ(now.serifu, shown.serifu);
    EXPECT_EQ(now.second_visible, shown.second_visible);
    EXPECT_EQ(now.lucky_visible, shown.lucky_visible);
  }
}

}  // namespace
}  // namespace pokomaru
