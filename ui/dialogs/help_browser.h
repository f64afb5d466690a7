#pragma once

#include <QByteArray>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

namespace pokomaru {

// What the help viewer loads at most: the manual is a few tens of kilobytes
// of plain HTML, and a file far beyond these would only freeze the window.
struct HelpLimits {
  qint64 page_bytes = 1 << 20;
  // Qt lays out nested blocks in time that grows faster than their number.
  int nesting = 64;
  int tags = 20000;
  qint64 image_bytes = 4 << 20;
  int image_side = 4096;
  // Every picture of one page together, decoded.
  qint64 page_image_bytes = qint64{128} << 20;
};

// Why `html` is not shown (a text for the reader), or empty when it may be.
QString HelpPageRefusal(const QByteArray& html, const HelpLimits& limits = {});

// The help viewer's browser: it loads the manual and what the manual links
// to only from the manual's own folder, only regular files, and only within
// HelpLimits; anything else is not loaded (a page that may not be shown is
// replaced by a page that says why, a picture by an empty one).
class HelpBrowser final : public QTextBrowser {
 public:
  explicit HelpBrowser(QWidget* parent = nullptr, HelpLimits limits = {});

  // Shows the manual `file` from its top; its folder is the only one read.
  void ShowManual(const QString& file);

  QVariant loadResource(int type, const QUrl& name) override;

 private:
  QString folder_;  // canonical, with a trailing separator
  HelpLimits limits_;
  qint64 page_image_bytes_ = 0;
};

}  // namespace pokomaru
