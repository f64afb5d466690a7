/*
 * Paints a stored picture, either smoothly scaled over the whole control or at its own size, and
 * then the border if there is one; SetPicture stores the pixmap and asks for a repaint.
 */
#include "ui/image_control.h"

#include <QPainter>

namespace pokomaru {

ImageControl::ImageControl(QWidget* parent, const QString& name, bool stretch, bool border)
    : QWidget(parent), stretch_(stretch), border_(border) {
  setObjectName(name);
}

void ImageControl::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void ImageControl::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (!picture_.isNull()) {
    if (stretch_) {
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawPixmap(rect(), picture_);
    } else {
      // A bordered control shows its picture inside the border.
      const int inset = border_ ? 1 : 0;
      painter.drawPixmap(inset, inset, picture_);
    }
  }
  if (border_) {
    painter.setPen(palette().color(QPalette::WindowText));
    // The rectangle loses a pixel on the right and at the bottom, because a one-pixel outline
    // drawn on rect() would fall outside the widget there.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace pokomaru
