#pragma once

#include <array>
#include <cstdint>

#include <QPixmap>
#include <QWidget>

namespace pokomaru {

// PictureWaku: the window through which the three reels are seen. Reels 0..2
// are the left, middle and right strips; 3..5 the second strips drawn above
// them. A reel's only changing property is its top, in pixels.
class ReelWindow : public QWidget {
 public:
  explicit ReelWindow(QWidget* parent);

  void SetTop(int reel, int16_t top);
  int16_t top(int reel) const { return tops_[static_cast<std::size_t>(reel)]; }
  void SetReelVisible(int reel, bool visible);
  bool reel_visible(int reel) const { return visible_[static_cast<std::size_t>(reel)]; }
  // The picture of ImageEgaraSyurui(kind): 0 normal, 1 確変.
  void SetStrip(int reel, int kind);
  int strip(int reel) const { return strips_[static_cast<std::size_t>(reel)]; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<QPixmap, 2> pictures_;
  std::array<int16_t, 6> tops_{-626, -626, -626, -626, -626, -626};
  std::array<bool, 6> visible_{true, true, true, false, false, false};
  std::array<int, 6> strips_{0, 0, 0, 1, 1, 1};
};

}  // namespace pokomaru
