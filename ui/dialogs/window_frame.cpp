#include "ui/dialogs/window_frame.h"

#include <QIcon>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "ui/picture_box.h"
#include "ui/pictures.h"

namespace pokomaru {

QColor WindowColour() {
  return QColor(0x00, 0xC0, 0xC0);
}

QPixmap IconPicture(const char* name) {
  return CarriedPicture(QString::fromLatin1(name), QSize(32, 32));
}

void SetUpWindow(QWidget& window, const char* name, const QString& caption, const char* icon) {
  // The flags first: changing them later would re-create the window.
  window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint);
  window.setAttribute(Qt::WA_DeleteOnClose);
  window.setObjectName(QString::fromLatin1(name));
  window.setWindowTitle(caption);
  const QPixmap picture = IconPicture(icon);
  if (!picture.isNull()) window.setWindowIcon(QIcon(picture));
  SetBackground(window, WindowColour());
  // Escape closes the window as its close box does, and as the information
  // windows' OK does; an entry's open list takes it first.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

void FixSize(QWidget& window) {
  window.setFixedSize(window.size());
}

}  // namespace pokomaru
