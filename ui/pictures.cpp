/*
 * Renders a resource SVG scaled over a transparent pixmap of the given size; a picture missing
 * from the resources gives a null pixmap.
 */
#include "ui/pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace pokomaru {

QPixmap CarriedPicture(const QString& name, QSize size) {
  const QString path = QStringLiteral(":/") + name;
  if (!QFile::exists(path)) return {};
  QSvgRenderer renderer(path);
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  renderer.render(&painter);
  return picture;
}

}  // namespace pokomaru
