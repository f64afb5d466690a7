#include "display/digital_display.h"

#include <cmath>

#include "engine/symbols.h"

namespace pokomaru {

namespace {

int16_t DrawSymbol(Random& random) {
  return static_cast<int16_t>(std::floor(random.Next() * kSymbolCount));
}

int16_t NextSymbol(int16_t p) {
  return static_cast<int16_t>(p + 1 == kSymbolCount ? 0 : p + 1);
}

}  // namespace

void DigitalDisplay::Tick() {
  Yugi& y = sim_.yugi;
  if (y.phase != Phase::kAnimate) return;
  if (!Shown()) {
    y.phase = Phase::kSettle;  // not shown: the reels keep the last animated result
    return;
  }

  digi.frame += 1;
  const int f = digi.frame;
  const auto& k = digi.kugiri;
  if (f == 1) {
    SetUp();
  } else if (f < k[1]) {
    Step(0, 12);
    Step(1, 12);
    Step(2, 12);
  } else if (f < k[2]) {
    StopLeftReel();
  } else if (f < k[3]) {
    StopMiddleReel();
  } else if (f < k[4]) {
    RunRightReel(f);
  } else if (f < k[5]) {
    SlowRightReel(f);
  } else if (f < k[7]) {
    Presentation();
  } else if (f <= k[8]) {  // NOLINT(bugprone-branch-clone): each span of frames apart
    // the presentation is over; the closing frames follow
  } else if (f == k[8] + 1) {
    if (IsKakuhenEgara(y.egara)) stage.kakuhen_visible = true;
  } else if (f < k[9]) {
    // the 確変 announcement, if any, stays on view
  } else {
    EndSpin();
  }
}

bool DigitalDisplay::Shown() const {
  const Yugi& y = sim_.yugi;
  return !((y.digimode == DisplayMode::kHideExceptReach && y.reach == 0) ||
           (y.digimode == DisplayMode::kHideExceptHit && y.atari != 1));
}

void DigitalDisplay::StopLeftReel() {
  const auto& k = digi.kugiri;
  if (sim_.yugi.reach == 9) digi.frame = k[5];  // the 殿丸 presentation takes over
  if (StopMachine(0, EgaraPosKind::kSlow)) {
    sound_.PlayWave(Wave::kStop, SoundMode::kOnce);
    digi.frame = k[2];
  }
  Step(1, 12);
  Step(2, 12);
}

void DigitalDisplay::StopMiddleReel() {
  const Yugi& y = sim_.yugi;
  if (StopMachine(1, y.suberi == 1 ? EgaraPosKind::kSuberi : EgaraPosKind::kSlow)) {
    sound_.PlayWave(y.reach != 0 ? Wave::kReach : Wave::kStop, SoundMode::kOnce);
    digi.frame = digi.kugiri[3];
    if (BannerCondition()) stage.lucky_visible = {true, true, true, true};
  }
  Step(2, 12);
}

// The right reel runs on towards its symbol while the banners chase.
void DigitalDisplay::RunRightReel(int f) {
  const Yugi& y = sim_.yugi;
  const auto& k = digi.kugiri;
  if (f == k[3] + 50 && y.reach > 0) sound_.PlayWave(Wave::kNormal, SoundMode::kLoop);
  if (f % 4 == 0 && BannerCondition()) {
    // Members 1 and 3 lie on 0 and 2: showing and hiding them chases the borders.
    const bool show = !stage.lucky_visible[1];
    stage.lucky_visible[1] = show;
    stage.lucky_visible[3] = show;
  }
  if (digi.reelstate[2] != 0) {
    Step(2, 6);
  } else {
    Step(2, 12);
    if (stage.top[2] == EgaraPos(EgaraPosKind::kSlow, digi.deme[2])) {
      digi.reelstate[2] = 1;
      if (y.reach == 0) digi.frame = k[4];
    }
  }
}

// The right reel slows: a super reach flashes the reels, any other stops.
void DigitalDisplay::SlowRightReel(int f) {
  Step(2, 6);
  if (sim_.yugi.reach > 1) {
    if (f == digi.kugiri[4] + 1) sound_.PlayWave(Wave::kSuper, SoundMode::kLoop);
    if ((stage.top[2] + 2) % 12 == 0) FlashReels();
  } else if (stage.top[2] == EgaraPos(EgaraPosKind::kStop, digi.deme[2])) {
    sound_.PlayWave(Wave::kStop, SoundMode::kOnce);
    digi.frame = digi.kugiri[8];
    HideBanners();
  }
}

// Stage 6: the presentation of the spin's reach kind.
void DigitalDisplay::Presentation() {
  switch (sim_.yugi.reach) {
    case 2:
    case 3:
      TobiReach();
      break;
    case 6:
    case 7:
    case 8:
      HeiReach();
      break;
    case 9:
      TonmaruReach();
      break;
    default:
      KamaReach();
      break;
  }
}

void DigitalDisplay::EndSpin() {
  Yugi& y = sim_.yugi;
  digi.frame = 0;
  for (int i = 0; i < 3; ++i) {
    // The reels take the colour of the run the jackpot starts.
    if (y.atari == 1) stage.strip[i] = IsKakuhenEgara(y.egara) ? Strip::kKakuhen : Strip::kNormal;
    digi.reelstate[i] = 0;
  }
  stage.kakuhen_visible = false;
  y.phase = Phase::kSettle;
}

void DigitalDisplay::SetUp() {
  const Yugi& y = sim_.yugi;
  Random& r = random();
  auto& deme = digi.deme;

  sound_.PlayWave(Wave::kKaiten, SoundMode::kLoop);

  if (y.reach < 1) {
    if (y.kakuhen == 1) {
      // Left and middle may agree; no reach effect follows during 確変/時短.
      deme[0] = DrawSymbol(r);
      deme[1] = DrawSymbol(r);
      deme[2] = DrawSymbol(r);
      if (deme[0] == deme[1] && deme[1] == deme[2]) deme[2] = NextSymbol(deme[2]);
    } else {
      deme[0] = DrawSymbol(r);
      deme[1] = DrawSymbol(r);
      if (deme[1] == deme[0]) deme[1] = NextSymbol(deme[1]);
      deme[2] = DrawSymbol(r);
    }
  } else if (y.atari == 1) {
    deme = {y.egara, y.egara, y.egara};
  } else {
    deme[0] = DrawSymbol(r);
    deme[1] = deme[0];
    deme[2] = DrawSymbol(r);
    if (deme[2] == deme[0]) deme[2] = NextSymbol(deme[2]);
  }

  for (int i = 0; i < 3; ++i) stage.top[i] = EgaraPos(EgaraPosKind::kStop, DrawSymbol(r));

  const int16_t base = y.kakuhen != 0 ? 60 : 200;
  const bool reach = y.reach != 0;
  auto& k = digi.kugiri;
  k[1] = base;
  k[2] = static_cast<int16_t>(base + 200);
  k[3] = static_cast<int16_t>(base + 1200);
  k[4] = static_cast<int16_t>(base + (reach ? 1500 : 1400));
  k[5] = static_cast<int16_t>(base + (reach ? 1800 : 1600));
  k[6] = static_cast<int16_t>(base + (reach ? 2800 : 1800));
  k[7] = static_cast<int16_t>(base + (reach ? 3300 : 2000));
  k[8] = static_cast<int16_t>(k[7] + 200);
  k[9] = static_cast<int16_t>(k[7] + 250);
}

bool DigitalDisplay::StopMachine(int i, EgaraPosKind approach) {
  auto& state = digi.reelstate[i];
  const int16_t symbol = digi.deme[i];
  if (state == 0) {
    Step(i, 12);
    if (stage.top[i] == EgaraPos(approach, symbol, random())) state = 1;
  } else if (state == 1) {
    Step(i, 6);
    if (stage.top[i] == EgaraPos(EgaraPosKind::kStop, symbol)) {
      state = 2;
      return true;
    }
  }
  return false;
}

bool DigitalDisplay::BannerCondition() const {
  const Yugi& y = sim_.yugi;
  return y.reach != 0 && y.kakuhen != 1 && IsKakuhenEgara(digi.deme[0]);
}

void DigitalDisplay::HideBanners() {
  stage.lucky_visible = {false, false, false, false};
}

void DigitalDisplay::FlashReels() {
  const bool show = !stage.second_visible[0];
  for (int j = 0; j < 3; ++j) {
    stage.top[j + 3] = stage.top[j];
    stage.second_visible[j] = show;
  }
}

void DigitalDisplay::ReelPictures() {
  const Strip strip = sim_.yugi.kakuhen != 0 ? Strip::kKakuhen : Strip::kNormal;
  stage.strip = {strip, strip, strip};
}

void DigitalDisplay::HideSecondStrips() {
  stage.second_visible = {false, false, false};
}

void DigitalDisplay::NormalStripOnReels() {
  HideSecondStrips();
  stage.strip = {Strip::kNormal, Strip::kNormal, Strip::kNormal};
}

void DigitalDisplay::Show() {
  sim_.yugi.digimode = DisplayMode::kShown;
  sound_.StopWave();
  sound_.PlayWave(Wave::kKaiten, SoundMode::kLoop);
  sim_.UpdateReachList(ReachListCommand::kRefresh);
  HideSecondStrips();
  ReelPictures();
  if (sim_.yugi.reach == 0) {
    HideBanners();
    stage.super[0].visible = false;
    stage.super[1].visible = false;
    stage.serifu_visible = false;
  }
}

void DigitalDisplay::Hide(DisplayMode mode) {
  sound_.StopWave();
  sim_.yugi.digimode = mode;
  // An animation under way jumps to its closing frames.
  digi.frame = digi.kugiri[8];
  sim_.UpdateReachList(ReachListCommand::kRefresh);
  ReelPictures();
}

void DigitalDisplay::Reset() {
  digi.frame = 0;
  digi.reelstate = {0, 0, 0};
  HideBanners();
  stage.super[0].visible = false;
  stage.super[1].visible = false;
  stage.serifu_visible = false;
  // A Reset during the closing frames would otherwise leave the 確変
  // announcement covering the reels through the next run's first spin.
  stage.kakuhen_visible = false;
  // So would the 確変 strips of a flash cut short, until the next Start.
  HideSecondStrips();
  stage.top[0] = EgaraPos(EgaraPosKind::kStop, 12);
  stage.top[1] = EgaraPos(EgaraPosKind::kStop, 10);
  stage.top[2] = EgaraPos(EgaraPosKind::kStop, 12);
}

}  // namespace pokomaru
