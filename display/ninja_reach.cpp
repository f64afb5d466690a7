// The ninja's presentations: 飛 and 飛２ with his leap, 鎌 and 鎌２ with his
// chain-sickle. The plain kinds stop the right reel on its final symbol while
// it creeps; the ２ kinds halt it on a wrong symbol first and spin it again.
#include "display/digital_display.h"

namespace pokomaru {

namespace {

constexpr Character kHanzo = Character::kHanzo;

}  // namespace

void DigitalDisplay::TobiReach() {
  NinjaReach(false);
}
void DigitalDisplay::KamaReach() {
  NinjaReach(true);
}

// Kept whole: the presentation's frames in the order they are shown.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void DigitalDisplay::NinjaReach(bool sickle) {
  const int16_t reach = sim_.yugi.reach;
  const bool feint = reach == 3 || reach == 5;
  const int f = digi.frame;
  const int F = digi.kugiri[5];
  const int G = digi.kugiri[6];
  const int16_t final_top = EgaraPos(EgaraPosKind::kStop, digi.deme[2]);

  if (f < G) {
    Step(2, 6);

    if (f == F + 1) {
      HideBanners();
      PutSuper(0, 50, 16, 40);
      PictureSuper(0, kHanzo, 0);
      stage.super[0].visible = true;
    } else if (f == F + 100) {
      PictureSuper(0, kHanzo, sickle ? 5 : 1);
    } else if (f == F + 200) {
      if (sickle) {
        PictureSuper(0, kHanzo, 6);
        PutSuper(1, 50, 54, -8);
        PictureSuper(1, kHanzo, 8);
        stage.super[1].visible = true;
      } else if (feint) {
        PlaceSuper(0, 20, 40);
      } else {
        PlaceSuper(0, 30, 16);
        PictureSuper(0, kHanzo, 2);
      }
    }

    if (f > F + 200 && f < F + 500) {
      const int16_t right = stage.top[2];
      if (feint) {
        // Any symbol but the reach symbol will do for the feint.
        if (StandsOnSymbol(right) && right != stage.top[0]) JumpTo(G);
      } else if (right == final_top) {
        if (sickle) {
          PlaceSuper(0, 16, 40);
          PictureSuper(0, kHanzo, 9);
          stage.super[1].visible = false;
        } else {
          PlaceSuper(0, 48, 40);
          PictureSuper(0, kHanzo, 3);
        }
        JumpTo(G);
      }
    }

    if (digi.frame % 2 == 0) FlashReels();
    return;
  }

  const int line = feint ? G + 350 : G + 100;
  const int end = feint ? G + 450 : G + 200;
  if (f == G + 1) {
    sound_.StopWave();
    HideSecondStrips();
  } else if (feint && f == G + 50) {
    sound_.PlayWave(Wave::kSuper, SoundMode::kLoop);
  } else if (feint && f > G + 50 && f < G + 100) {
    // The re-spin starts from a symbol, so at 12 pixels it lands exactly.
    Step(2, 12);
    if (sickle) {
      PictureSuper(0, kHanzo, 7);
      PutSuper(1, 50, 64, 8);
      PictureSuper(1, kHanzo, 8);
    } else {
      PictureSuper(0, kHanzo, 2);
      PlaceSuper(0, static_cast<int16_t>(2 * (f - G) - 80),
                 static_cast<int16_t>(140 - 2 * (f - G)));
    }
  } else if (feint && f >= G + 100 && f < G + 250) {
    Step(2, 12);
    if (stage.top[2] == final_top) {
      sound_.StopWave();
      JumpTo(G + 250);
    }
  } else if (f == line) {
    PlaceSuper(0, 16, 40);
    PictureSuper(0, kHanzo, 4);
    if (sickle && feint) stage.super[1].visible = false;
    SayLine("ちょろいね！！", "次は当てるね");
  } else if (f == end) {
    stage.serifu_visible = false;
    stage.super[0].visible = false;
    digi.frame = digi.kugiri[8];
  }
}

}  // namespace pokomaru
