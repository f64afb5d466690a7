#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include "ui/layout.h"

namespace pokomaru {

// A graph box that keeps what is drawn on it. Coordinates come in the
// graph's logical units (twips) and are divided by the screen's twips per
// pixel before they are drawn.
class GraphCanvas : public QWidget {
 public:
  GraphCanvas(QWidget* parent, const QString& name, const Layout& layout);

  // White over the whole box and the black zero line at 1500.
  void Clear();
  void Line(const QColor& colour, double x0, double y0, double x1, double y1);

  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The drawing follows the box's size, also before the box is first shown.
  QImage& Surface();

  Layout layout_;
  QImage image_;
};

}  // namespace pokomaru
