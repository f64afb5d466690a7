#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pokomaru {

enum class Strip : int8_t { kNormal, kKakuhen };
enum class Character : int8_t { kHanzo, kJyubei, kTonmaru };

// A sprite slot ImageSuper(i): the picture stretched to its own size.
struct Sprite {
  bool visible = false;
  int16_t left = 8;  // where the slot lies until a presentation puts it
  int16_t top = 56;
  int16_t width = 50;
  int16_t height = 50;
  Character character = Character::kHanzo;
  int16_t picture = 0;  // ImageHanzo(0..9), ImageJyubei(0..4), ImageTonmaru(0..1)

  bool operator==(const Sprite&) const = default;
};

// Everything the reel window shows, in its drawing order from the bottom:
// reels, second strips, banners, ImageSuper(1), the speech label,
// ImageSuper(0), the 確変 announcement.
struct Stage {
  // ImageEgara(0..2) are the reels; ImageEgara(3..5) the second strips
  // above them, always on the 確変 strip.
  std::array<int16_t, 6> top = {-602, -74, -602, -602, -74, -602};
  std::array<Strip, 3> strip = {Strip::kNormal, Strip::kNormal, Strip::kNormal};
  std::array<bool, 3> second_visible{};
  std::array<bool, 4> lucky_visible{};  // ImageLucky(0..3): ラッキー, ラッキー, チャンス, チャンス
  std::array<Sprite, 2> super{};  // ImageSuper(0..1)
  bool serifu_visible = false;    // LabelSerifu
  std::string serifu;
  bool kakuhen_visible = false;  // ImageKakuhen

  bool operator==(const Stage&) const = default;
};

}  // namespace pokomaru
