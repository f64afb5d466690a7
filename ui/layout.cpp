#include "ui/layout.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QEvent>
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

// Called on the layout, as its siblings that scale are.
// NOLINTNEXTLINE(readability-convert-member-functions-to-static)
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

namespace {

// Keeps a window's outer frame centred on an area until the window manager
// has framed it: before that the frame, title bar included, is unknown and
// the window would sit low and to the right by half of it.
class FrameCentring : public QObject {
 public:
  FrameCentring(QWidget& window, const QRect& area) : QObject(&window), area_(area) {
    setObjectName(kName);
    window.installEventFilter(this);
  }

  static constexpr const char* kName = "pokomaru frame centring";

  void Centre(QWidget& window) {
    const QSize outer = window.frameGeometry().size();
    // Centred on the area, but kept inside the screen's available area, so
    // that a title bar never lies out of reach: a window centred over a
    // smaller one near the screen's edge would stick out.
    const QScreen* screen = QGuiApplication::screenAt(area_.center());
    const QRect room = (screen != nullptr ? screen : window.screen())->availableGeometry();
    const auto inside = [](int at, int size, int first, int length) {
      return std::max(first, std::min(at, first + length - size));
    };
    window.move(inside(area_.x() + (area_.width() - outer.width()) / 2, outer.width(), room.x(),
                       room.width()),
                inside(area_.y() + (area_.height() - outer.height()) / 2, outer.height(), room.y(),
                       room.height()));
    if (outer != window.size()) deleteLater();  // framed: it stays where it is put
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(watched);
    const auto type = event->type();
    const bool placed = type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize ||
                        type == QEvent::WindowActivate;
    if (window != nullptr && placed && window->frameGeometry().size() != window->size()) {
      window->removeEventFilter(this);
      Centre(*window);
    }
    return false;
  }

 private:
  QRect area_;
};

}  // namespace

void CentreFrame(QWidget& window, const QRect& area) {
  // A later centring replaces an earlier one still waiting for the frame.
  const QString name = QString::fromLatin1(FrameCentring::kName);
  for (QObject* old : window.findChildren<QObject*>(name, Qt::FindDirectChildrenOnly)) {
    window.removeEventFilter(old);
    delete old;
  }
  (new FrameCentring(window, area))->Centre(window);
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): as PosSet
void Layout::WinPosSet(QWidget& window, int width, int height) const {
  int bar = 0;
  if (auto* main = qobject_cast<QMainWindow*>(&window); main != nullptr) {
    if (QWidget* menu = main->menuWidget(); menu != nullptr && !menu->isHidden()) {
      bar = menu->heightForWidth(width);
      if (bar < 0) bar = menu->sizeHint().height();
    }
  }
  window.resize(width, height + bar);
  CentreFrame(window, window.screen()->geometry());
}

}  // namespace pokomaru
