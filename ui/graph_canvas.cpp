/*
 * Keeps the graph in an off-screen image so that every stroke stays. Clear and Line paint into the
 * image that Surface returns, which first matches it to the widget's size, and then ask for a
 * repaint; paintEvent copies only the exposed rectangle back to the screen.
 */
#include "ui/graph_canvas.h"

#include <QPaintEvent>
#include <QPainter>

namespace pokomaru {

GraphCanvas::GraphCanvas(QWidget* parent, const QString& name, const Layout& layout)
    : QWidget(parent), layout_(layout) {
  setObjectName(name);
  // The paint event fills every pixel from the image, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphCanvas::Clear() {
  QPainter painter(&Surface());
  const double x = layout_.tppx;
  const double y = layout_.tppy;
  // At 15 twips per pixel the white box is 5295 / 15 = 353 by 3135 / 15 = 209 pixels, the size the
  // canvases are placed at, and the zero line lies 100 pixels down.
  painter.fillRect(QRectF(0, 0, 5295 / x, 3135 / y), Qt::white);
  painter.setPen(Qt::black);
  painter.drawLine(QLineF(0, 1500 / y, 5200 / x, 1500 / y));
  update();
}

void GraphCanvas::Line(const QColor& colour, double x0, double y0, double x1, double y1) {
  QPainter painter(&Surface());
  painter.setPen(colour);
  const double x = layout_.tppx;
  const double y = layout_.tppy;
  painter.drawLine(QLineF(x0 / x, y0 / y, x1 / x, y1 / y));
  update();
}

void GraphCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), Surface(), event->rect());
}

QImage& GraphCanvas::Surface() {
  // On a resize the old drawing is copied to the top left of a new white image, so growing keeps
  // the strokes and shrinking crops them.
  if (image_.size() != size()) {
    QImage resized(size(), QImage::Format_RGB32);
    resized.fill(Qt::white);
    if (!image_.isNull()) {
      QPainter painter(&resized);
      painter.drawImage(0, 0, image_);
    }
    image_ = resized;
  }
  return image_;
}

}  // namespace pokomaru
