/*
 * Draws six reel strips in a grey window. Each setter stores one reel's value and asks for a
 * repaint, and paintEvent draws every visible reel at its stored top. Reels 3..5 share the columns
 * of 0..2 and are drawn after them, so they appear on top.
 */
#include "ui/reel_window.h"

#include <QPainter>

#include "ui/picture_box.h"
#include "ui/pictures.h"

namespace pokomaru {

namespace {
constexpr int kStripWidth = 37;
constexpr int kStripHeight = 720;
}  // namespace

ReelWindow::ReelWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PictureWaku"));
  SetBackground(*this, QColor(0xC0, 0xC0, 0xC0));
  for (std::size_t kind = 0; kind < pictures_.size(); ++kind) {
    pictures_[kind] = CarriedPicture(kStripPictures[kind], QSize(kStripWidth, kStripHeight));
  }
}

void ReelWindow::SetTop(int reel, int16_t top) {
  tops_[static_cast<std::size_t>(reel)] = top;
  update();
}

void ReelWindow::SetReelVisible(int reel, bool visible) {
  visible_[static_cast<std::size_t>(reel)] = visible;
  update();
}

void ReelWindow::SetStrip(int reel, int kind) {
  strips_[static_cast<std::size_t>(reel)] = kind;
  update();
}

void ReelWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  for (std::size_t reel = 0; reel < tops_.size(); ++reel) {
    if (!visible_[reel]) continue;
    // The column is 37 * (reel % 3), so reel 4 is drawn at x = 37, over reel 1.
    const int left = kStripWidth * static_cast<int>(reel % 3);
    // strips_ indexes pictures_, so each value must be 0 or 1.
    const QPixmap& picture = pictures_[static_cast<std::size_t>(strips_[reel])];
    // A strip picture that failed to load is drawn as a dark blue block of the same size.
    if (picture.isNull()) {
      painter.fillRect(left, tops_[reel], kStripWidth, kStripHeight, Qt::darkBlue);
    } else {
      painter.drawPixmap(left, tops_[reel], picture);
    }
  }
}

}  // namespace pokomaru
