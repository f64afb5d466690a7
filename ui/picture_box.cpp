/*
 * Colour helpers and PictureBox, a frame whose border gets an inner widget as the place for child
 * controls. Without a border inside_ stays the box itself; with one it is a child sized to
 * contentsRect, refitted on each resize or by FitInside.
 */
#include "ui/picture_box.h"

#include <QApplication>
#include <QPalette>

namespace pokomaru {

void SetBackground(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  // Window and Base both take the colour, so labels and line edits alike fill with it;
  // autoFillBackground makes the Window colour be painted at all.
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::Base, colour);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

void SetForeground(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  // WindowText colours a label's text, Text that of an edit.
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  widget.setPalette(palette);
}

QColor ButtonFace() {
  return QApplication::palette().color(QPalette::Button);
}

void SetSingleBorder(QFrame& frame) {
  frame.setFrameStyle(QFrame::Box | QFrame::Plain);
  frame.setLineWidth(1);
  // A plain frame is drawn in the text colour, which some labels change.
  QPalette palette = frame.palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  frame.setPalette(palette);
}

PictureBox::PictureBox(QWidget* parent, const QString& name, const QColor& background,
                       Border border)
    : QFrame(parent), inside_(this) {
  setObjectName(name);
  SetBackground(*this, background);
  if (border != Border::kNone) {
    if (border == Border::kSingle) {
      SetSingleBorder(*this);
    } else {
      setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    }
    inside_ = new QWidget(this);
    inside_->setObjectName(name + QStringLiteral(" inside"));
    SetBackground(*inside_, background);
    inside_->setGeometry(contentsRect());
  }
}

void PictureBox::FitInside() {
  // When inside_ is the box itself it must not be moved onto its own contents rectangle.
  if (inside_ != this) inside_->setGeometry(contentsRect());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  FitInside();
}

}  // namespace pokomaru
