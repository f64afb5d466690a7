// The super-reach presentations of stage 6. Until the characters act, each
// stops the reels on their final symbols and ends its stage at once, as a
// hide command would.
#include "display/digital_display.h"

namespace pokomaru {

namespace {

void EndAtOnce(DigitalDisplay& d, int first_reel) {
  for (int i = first_reel; i < 3; ++i) {
    d.stage.top[i] = EgaraPos(EgaraPosKind::kStop, d.digi.deme[i]);
  }
  d.digi.frame = d.digi.kugiri[8];
}

}  // namespace

void DigitalDisplay::TobiReach() { EndAtOnce(*this, 2); }
void DigitalDisplay::KamaReach() { EndAtOnce(*this, 2); }
void DigitalDisplay::HeiReach() { EndAtOnce(*this, 2); }
void DigitalDisplay::TonmaruReach() { EndAtOnce(*this, 0); }

}  // namespace pokomaru
