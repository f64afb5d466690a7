#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

namespace pokomaru {

// A "single border" is one dark line on all four sides, whatever the colour
// inside; a sunken 3D edge would vanish on a white label.
void SetSingleBorder(QFrame& frame);

enum class Border { kNone, kSingle, kSunken };

// A panel of the window. With a border the controls inside are placed
// relative to the area within it, as every position of the layout tables
// means; without one, inside() is the box.
class PictureBox : public QFrame {
 public:
  PictureBox(QWidget* parent, const QString& name, const QColor& background, Border border);

  QWidget* inside() { return inside_; }
  // The inside follows the box's size at once, also before the window is
  // first shown (a resize event would wait until then).
  void FitInside();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* inside_;
};

// Paints a widget's background in a colour of its own.
void SetBackground(QWidget& widget, const QColor& colour);
void SetForeground(QWidget& widget, const QColor& colour);

// The toolkit's button-face colour.
QColor ButtonFace();

}  // namespace pokomaru
