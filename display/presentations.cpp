// What the super-reach presentations share: the two sprite slots and the
// speech label. The presentations themselves live in ninja_reach.cpp,
// soldier_reach.cpp and tonmaru_reach.cpp.
#include "display/digital_display.h"

namespace pokomaru {

void DigitalDisplay::PutSuper(int i, int16_t size, int16_t left, int16_t top) {
  Sprite& s = stage.super[i];
  s.width = size;
  s.height = size;
  s.left = left;
  s.top = top;
}

void DigitalDisplay::PlaceSuper(int i, int16_t left, int16_t top) {
  stage.super[i].left = left;
  stage.super[i].top = top;
}

void DigitalDisplay::PictureSuper(int i, Character character, int16_t picture) {
  stage.super[i].character = character;
  stage.super[i].picture = picture;
}

void DigitalDisplay::SayLine(const char* hit, const char* miss) {
  stage.serifu = sim_.yugi.atari == 1 ? hit : miss;
  stage.serifu_visible = true;
}

}  // namespace pokomaru
