#pragma once

#include <cstdint>

#include "display/digi.h"
#include "display/reels.h"
#include "display/sound.h"
#include "display/stage.h"
#include "engine/simulation.h"

namespace pokomaru {

// The reels acting out each drawn spin, one frame per Timer2 tick. It reads
// the spin from the play state and never changes the outcome: it writes only
// phase (1 to 2), digimode through the display-mode commands, and its own
// Digi and Stage.
class DigitalDisplay {
 public:
  DigitalDisplay(Simulation& sim, Sound& sound) : sim_(sim), sound_(sound) {}

  Digi digi;
  Stage stage;

  // The Timer2 stage: one frame of the spin in phase 1.
  void Tick();

  // Blinks the reels between their strip and the 確変 strip.
  void FlashReels();
  // The reels take the strip of the run in force.
  void ReelPictures();
  void HideSecondStrips();
  // A 時短 ran out: the reels go back to the normal strip.
  void NormalStripOnReels();

  // The display-mode commands: show every spin, or hide all, all but
  // reaches or all but jackpots.
  void Show();
  void Hide(DisplayMode mode);

  // The display side of Reset: the animation state, the presentation
  // pictures and the reels at rest on 12, 10 and 12.
  void Reset();

  // The presentations of stage 6, one call per frame.
  void TobiReach();
  void KamaReach();
  void HeiReach();
  void TonmaruReach();

 private:
  // Whether the display mode shows this spin.
  bool Shown() const;
  // The stages of a spin, one frame per call.
  void SetUp();
  void StopLeftReel();
  void StopMiddleReel();
  void RunRightReel(int f);
  void SlowRightReel(int f);
  void Presentation();
  void EndSpin();
  // The stop machine of reel i; true on the frame the reel stops.
  bool StopMachine(int i, EgaraPosKind approach);
  bool BannerCondition() const;
  void HideBanners();
  void Step(int i, int16_t step) { stage.top[i] = ReelStep(stage.top[i], step); }
  Random& random() { return sim_.random(); }

  // What the presentations share. Of a sprite slot ImageSuper(i), put sets
  // size and place, place only the place, and a picture change keeps both;
  // none of them touches visibility.
  void PutSuper(int i, int16_t size, int16_t left, int16_t top);
  void PlaceSuper(int i, int16_t left, int16_t top);
  void PictureSuper(int i, Character character, int16_t picture);
  // Shows LabelSerifu with the line for a jackpot or for a miss.
  void SayLine(const char* hit, const char* miss);
  void JumpTo(int frame) { digi.frame = static_cast<int16_t>(frame); }
  void NinjaReach(bool sickle);
  void SoldierShot();
  void MoveReelsTogether();

  Simulation& sim_;
  Sound& sound_;
};

}  // namespace pokomaru
