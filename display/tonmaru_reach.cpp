// 殿丸: the lord rides across the window, then all three reels turn together
// on one symbol, step from symbol to symbol with pauses and stop on the
// jackpot symbol. reelstate(2) counts the pause frames; the reels never
// flash here.
#include "display/digital_display.h"

namespace pokomaru {

namespace {

constexpr Character kTonmaru = Character::kTonmaru;

}  // namespace

void DigitalDisplay::MoveReelsTogether() {
  Step(0, 6);
  stage.top[1] = stage.top[0];
  stage.top[2] = stage.top[0];
}

// Kept whole: the presentation's frames in the order they are shown.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void DigitalDisplay::TonmaruReach() {
  const int at = digi.frame - digi.kugiri[5];
  Sprite& lord = stage.super[0];
  int16_t& pause = digi.reelstate[2];

  if (at == 1) {
    sound_.PlayWave(Wave::kKansei, SoundMode::kLoop);
    MoveReelsTogether();
    PutSuper(0, 50, -50, 24);
    PictureSuper(0, kTonmaru, 0);
    lord.visible = true;
    pause = 0;
  } else if (at >= 2 && at < 80) {
    MoveReelsTogether();
    if (digi.frame % 5 == 0) lord.left = static_cast<int16_t>(lord.left + 10);
  } else if (at >= 80 && at < 100) {
    MoveReelsTogether();
    if (StandsOnSymbol(stage.top[0])) {
      sound_.PlayWave(Wave::kZenkai, SoundMode::kLoop);
      JumpTo(digi.kugiri[5] + 100);
      pause = 1;
      lord.visible = true;
      PutSuper(0, 70, 20, 14);
    }
  } else if (at >= 100 && at < 250) {
    MoveReelsTogether();
    if (at == 130 || at == 170 || at == 210) PutSuper(0, 50, 30, 24);
    if (at == 140 || at == 180 || at == 220) PutSuper(0, 70, 20, 14);
    if (at == 249) {
      PutSuper(0, 50, 30, 24);
      lord.visible = false;
      pause = 1;
    }
  } else if (at >= 250 && at < 400) {
    if (pause == 0) {
      MoveReelsTogether();
      if (StandsOnSymbol(stage.top[0])) pause = 1;
    } else if (++pause == 5) {
      pause = 0;
    }
  } else if (at >= 400 && at < 800) {
    if (pause == 0) {
      MoveReelsTogether();
      if (StandsOnSymbol(stage.top[0])) {
        pause = 1;
        if (stage.top[2] == EgaraPos(EgaraPosKind::kStop, digi.deme[2])) {
          sound_.PlayWave(Wave::kKansei, SoundMode::kLoop);
          JumpTo(digi.kugiri[5] + 799);
          pause = 0;
        }
      }
    } else if (++pause == 10) {
      pause = 0;
    }
  } else if (at == 850) {
    stage.serifu = "どうぢゃ！！";
    stage.serifu_visible = true;
    PutSuper(0, 50, 16, 40);
    PictureSuper(0, kTonmaru, 1);
    lord.visible = true;
  } else if (at == 950) {
    sound_.StopWave();
    stage.serifu_visible = false;
    lord.visible = false;
    digi.frame = digi.kugiri[8];
  }
}

}  // namespace pokomaru
