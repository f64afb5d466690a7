#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace pokomaru {

// A picture carried by the program, rendered at `size` pixels. A picture
// the build did not carry is an empty pixmap: the control shows nothing.
QPixmap CarriedPicture(const QString& name, QSize size);

// The names of the carried pictures.
inline constexpr const char* kFudaPictures[2] = {"parlour/fuda0.svg", "parlour/fuda1.svg"};
inline constexpr const char* kDorubakoPicture = "parlour/dorubako.svg";
// ImageEgaraSyurui(0) and (1): the normal and the 確変 strip.
inline constexpr const char* kStripPictures[2] = {"reels/strip_normal.svg",
                                                  "reels/strip_kakuhen.svg"};

// ImageLucky(0..3): the two members of the ラッキー and the チャンス banner.
inline constexpr const char* kBannerPictures[4] = {"reels/lucky0.svg", "reels/lucky1.svg",
                                                   "reels/chance0.svg", "reels/chance1.svg"};
inline constexpr const char* kKakuhenPicture = "reels/kakuhen.svg";

}  // namespace pokomaru
