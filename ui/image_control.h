#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace pokomaru {

// An image control: shows its picture at the picture's own size from the
// top left corner (inside the one-pixel border of a bordered one), or
// stretched over the whole control.
class ImageControl : public QWidget {
 public:
  ImageControl(QWidget* parent, const QString& name, bool stretch = false, bool border = false);

  void SetPicture(const QPixmap& picture);
  const QPixmap& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
  bool stretch_;
  bool border_;
};

}  // namespace pokomaru
