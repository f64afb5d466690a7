#include "ui/layout.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include "engine/numbers.h"
#include "ui/font_fit.h"
#include "ui/picture_box.h"

namespace pokomaru {

int16_t TwipsPerPixel(double dots_per_inch) {
  return ToInt16(1440.0 / dots_per_inch);
}

int ScaledFontSize(double size, int16_t tppx) {
  // A point size below 1 is no font at all; only absurd screens get there.
  return std::max(1, static_cast<int>(std::floor(size * tppx / 15.0)));
}

QFont DesignFont(Face face, double size, bool bold) {
  QFont font = QGuiApplication::font();
  switch (face) {
    case Face::kDefault:
      break;
    case Face::kG:
      font.setFamilies({QStringLiteral("IPAPGothic")});
      break;
    case Face::kMG:
      font.setFamilies({QStringLiteral("IPAGothic")});
      break;
    case Face::kPM:
      font.setFamilies({QStringLiteral("IPAPMincho")});
      break;
    case Face::kM:
      font.setFamilies({QStringLiteral("IPAMincho")});
      break;
  }
  font.setPointSizeF(size);
  font.setBold(bold);
  return font;
}

Layout Layout::FromScreen(const QScreen& screen) {
  return Layout{TwipsPerPixel(screen.logicalDotsPerInchX()),
                TwipsPerPixel(screen.logicalDotsPerInchY())};
}

void Layout::PosSet(QWidget& control, int width, int height, int left, int top) const {
  control.setGeometry(left, top, width, height);
  if (auto* box = dynamic_cast<PictureBox*>(&control)) box->FitInside();
}

void Layout::PosFontSet(QWidget& control, double size, int width, int height, int left,
                        int top) const {
  QFont font = control.font();
  font.setPointSize(ScaledFontSize(size, tppx));
  control.setFont(font);
  control.setGeometry(left, top, width, height);
  if (auto* label = qobject_cast<QLabel*>(&control)) FitCaption(*label);
}

void Layout::ComboPosSet(QComboBox& control, double size, int width, int left, int top) const {
  QFont font = control.font();
  font.setPointSize(ScaledFontSize(size, tppx));
  control.setFont(font);
  control.setGeometry(left, top, width, control.sizeHint().height());
}

void Layout::WinPosSet(QWidget& window, int width, int height) const {
  int bar = 0;
  if (auto* main = qobject_cast<QMainWindow*>(&window); main != nullptr) {
    if (QWidget* menu = main->menuWidget(); menu != nullptr && !menu->isHidden()) {
      bar = menu->heightForWidth(width);
      if (bar < 0) bar = menu->sizeHint().height();
    }
  }
  window.resize(width, height + bar);
  // The frame is known only once a window manager has framed the window;
  // before that it counts as nothing.
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  const QRect screen = window.screen()->geometry();
  const int outer_width = width + frame.width();
  const int outer_height = height + bar + frame.height();
  window.move(screen.x() + (screen.width() - outer_width) / 2,
              screen.y() + (screen.height() - outer_height) / 2);
}

}  // namespace pokomaru
