// 兵２, 兵３ and 兵４: a soldier drops into the window and shoots at the right
// reel, which halts at every shot; only the last halt is its final symbol.
// reelstate(2) is the reel's speed here: 0 halted, 1 creeping, 2 running.
#include "display/digital_display.h"

namespace pokomaru {

namespace {

constexpr Character kJyubei = Character::kJyubei;

// Int(t / 10) with Int the floor, so that -5 gives -1.
int FloorTenths(int t) {
  return t >= 0 ? t / 10 : -((-t + 9) / 10);
}

// Which shot test, 1..4, frame F + at belongs to; 0 for none. The fourth
// window opens at F + 800, not F + 820.
int ShotTest(int at) {
  constexpr int kFirst[] = {220, 420, 620, 800};
  constexpr int kLast[] = {299, 499, 699, 899};
  for (int n = 0; n < 4; ++n) {
    if (at >= kFirst[n] && at <= kLast[n]) return n + 1;
  }
  return 0;
}

}  // namespace

void DigitalDisplay::SoldierShot() {
  PlaceSuper(0, 16, 40);
  PictureSuper(0, kJyubei, 1);
  PutSuper(1, 50, 64, 16);
  PictureSuper(1, kJyubei, 3);
  stage.super[1].visible = true;
  sound_.StopWave();
}

// Kept whole: the presentation's frames in the order they are shown.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void DigitalDisplay::HeiReach() {
  const int f = digi.frame;
  const int F = digi.kugiri[5];
  const int G = digi.kugiri[6];
  Sprite& soldier = stage.super[0];
  int16_t& speed = digi.reelstate[2];

  if (f < G) {
    if (speed == 1) Step(2, 6);
    if (speed == 2) Step(2, 12);

    const int at = f - F;
    if (at == 1) {
      HideBanners();
      PutSuper(0, 50, 16, -8);
      PictureSuper(0, kJyubei, 0);
      soldier.visible = true;
      speed = 1;
    } else if (at >= 50 && at < 100) {
      const bool landed = soldier.character == kJyubei && soldier.picture == 1;
      if (!landed && soldier.top > 40) {
        soldier.top = 40;
        PictureSuper(0, kJyubei, 1);
      } else if (!landed) {
        soldier.top = static_cast<int16_t>(soldier.top + 5);
      }
    } else if (at == 100) {
      speed = 2;
      PictureSuper(0, kJyubei, 2);
    } else if (at == 320 || at == 520 || at == 720) {
      stage.super[1].visible = false;
    } else if (at == 349 || at == 549 || at == 749) {
      sound_.PlayWave(Wave::kSuper, SoundMode::kLoop);
      speed = 2;
      PictureSuper(0, kJyubei, 2);
    } else if (const int n = ShotTest(at); n != 0) {
      // The last test the kind takes is the final stop; those before it are feints.
      const int last = sim_.yugi.reach - 4;
      const int16_t right = stage.top[2];
      if (n < last && StandsOnSymbol(right) && right != stage.top[0]) {
        SoldierShot();
        JumpTo(F + 200 * n + 100);
        speed = 0;
      } else if (n == last && right == EgaraPos(EgaraPosKind::kStop, digi.deme[2])) {
        SoldierShot();
        JumpTo(G);
        speed = 0;
      }
    }

    if (digi.frame % 2 == 0) FlashReels();
    return;
  }

  if (f == G + 1) {
    sound_.StopWave();
    HideSecondStrips();
    PlaceSuper(0, 16, 40);
  } else if (f == G + 20) {
    stage.super[1].visible = false;
  } else if (f == G + 50) {
    PictureSuper(0, kJyubei, 4);
  } else if (f > G + 50 && f < G + 100 && f % 5 == 0) {
    // Hops up and to the right, out of the window.
    const int t = soldier.top;
    soldier.left = static_cast<int16_t>(soldier.left + 10);
    soldier.top = static_cast<int16_t>(FloorTenths(t) % 2 != 0 ? t - 15 : t + 10);
  } else if (f == G + 200) {
    SayLine("命中でござる！！", "無念・・・");
    PictureSuper(0, kJyubei, 2);
    PlaceSuper(0, 16, 40);
  } else if (f == G + 300) {
    stage.serifu_visible = false;
    soldier.visible = false;
    digi.frame = digi.kugiri[8];
  }
}

}  // namespace pokomaru
