/*
 * HelpBrowser reads every resource through loadResource. ShowManual records the manual's canonical
 * folder. Each later load is resolved against that folder, refused if it lies outside, and read by
 * ReadRegularFile within a byte limit. Pages are also screened by HelpPageRefusal, which counts
 * tags and nesting. Pictures are checked by the size in their header and by a decoded total for
 * the page, which is reset each time a page loads. A refusal becomes a short page that says why,
 * or an empty value of the resource's type.
 */
#include "ui/dialogs/help_browser.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTextDocument>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace pokomaru {
namespace {

// The whole file if it is a regular file of at most `limit` bytes; nothing
// otherwise. A device or a pipe is never opened for reading in earnest.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 limit) {
#ifdef Q_OS_UNIX
  // O_NONBLOCK keeps the open of a pipe from waiting for a writer; fstat then refuses anything
  // that is not a regular file.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat s {};
  std::optional<QByteArray> bytes;
  // The size is checked before reading and again while reading, since the file may grow in
  // between.
  if (::fstat(fd, &s) == 0 && S_ISREG(s.st_mode) && s.st_size <= limit) {
    QByteArray data;
    char block[65536];
    for (;;) {
      const ssize_t n = ::read(fd, block, sizeof block);
      if (n < 0 && errno == EINTR) continue;
      // A read error, or growth past the limit, leaves the result empty. Only a clean end of file
      // (n == 0) returns the bytes.
      if (n <= 0 || data.size() + n > limit) {
        if (n == 0) bytes = data;
        break;
      }
      data.append(block, n);
    }
  }
  ::close(fd);
  return bytes;
#else
  const QFileInfo info(path);
  if (!info.isFile() || info.size() > limit) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Reading one byte past the limit is what shows that a file grew beyond it after the size check.
  QByteArray data = file.read(limit + 1);
  if (data.size() > limit) return std::nullopt;
  return data;
#endif
}

bool IsVoidElement(const QByteArray& name) {
  static const QSet<QByteArray> kVoid = {"area",  "base",   "br",    "col",  "embed",
                                         "hr",    "img",    "input", "link", "meta",
                                         "param", "source", "track", "wbr"};
  return kVoid.contains(name);
}

// Elements whose end tag may be left out: they close themselves, so they are
// not counted as nesting.
bool EndsItself(const QByteArray& name) {
  static const QSet<QByteArray> kOptional = {"p",     "li",       "dt",     "dd",    "tr",
                                             "td",    "th",       "option", "thead", "tbody",
                                             "tfoot", "colgroup", "html",   "head",  "body"};
  return kOptional.contains(name);
}

QString RefusedPage(const QString& reason) {
  return QStringLiteral("<h3>ヘルプ ファイルを表示できません。</h3><p>%1</p>")
      .arg(reason.toHtmlEscaped());
}

}  // namespace

QString HelpPageRefusal(const QByteArray& html, const HelpLimits& limits) {
  if (html.size() > limits.page_bytes) return QStringLiteral("ファイルが大きすぎます。");
  int depth = 0;
  int tags = 0;
  const qsizetype size = html.size();
  // Each pass starts at the next '<'. A comment jumps the scan to its closing '>'.
  for (qsizetype at = html.indexOf('<'); at >= 0 && at < size; at = html.indexOf('<', at + 1)) {
    if (html.mid(at, 4) == "<!--") {
      const qsizetype end = html.indexOf("-->", at + 4);
      // An unterminated comment ends the scan, and nothing after it is counted.
      if (end < 0) break;
      at = end + 2;
      continue;
    }
    qsizetype p = at + 1;
    const bool closing = p < size && html[p] == '/';
    if (closing) ++p;
    qsizetype name_end = p;
    while (name_end < size && (std::isalnum(static_cast<unsigned char>(html[name_end])) != 0)) {
      ++name_end;
    }
    if (name_end == p) continue;  // "<" in text, "<!DOCTYPE", "<?xml"
    // Closing tags count toward the limit too, so "<b></b>" is two tags.
    if (++tags > limits.tags) return QStringLiteral("タグが多すぎます。");
    const QByteArray name = html.mid(p, name_end - p).toLower();
    const qsizetype end = html.indexOf('>', name_end);
    // With no '>' found, end is -1, and the tag is not treated as self-closing.
    const bool self_closing = end > 0 && html[end - 1] == '/';
    if (IsVoidElement(name) || EndsItself(name) || self_closing) continue;
    if (closing) {
      // Stray end tags cannot push the depth below zero. "<div><div></div>" leaves the depth at 1.
      depth = std::max(0, depth - 1);
    } else if (++depth > limits.nesting) {
      return QStringLiteral("入れ子が深すぎます。");
    }
  }
  return {};
}

HelpBrowser::HelpBrowser(QWidget* parent, HelpLimits limits)
    : QTextBrowser(parent), limits_(limits) {
  setOpenExternalLinks(false);
  setOpenLinks(true);
}

void HelpBrowser::ShowManual(const QString& file) {
  const QString folder = QFileInfo(file).canonicalPath();
  // canonicalPath is empty for a missing file, and then every load is refused. The trailing '/'
  // keeps a sibling such as "/help2" from passing the prefix test for "/help".
  folder_ = folder.isEmpty() ? QString() : folder + QLatin1Char('/');
  // The file's name says nothing of its format: it is HTML.
  setSource(QUrl::fromLocalFile(file), QTextDocument::HtmlResource);
}

namespace {

// What stands for a resource not loaded. It must not be a null QVariant:
// QTextDocument would then load the name itself, from anywhere.
QVariant NotLoaded(int type) {
  switch (type) {
    case QTextDocument::ImageResource:
      return QImage();
    case QTextDocument::StyleSheetResource:
      return QString();
    default:
      return QByteArray();
  }
}

}  // namespace

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  const bool page = type == QTextDocument::HtmlResource;
  // Until a manual has been shown, every page is replaced by the refusal page with no reason.
  if (folder_.isEmpty()) return page ? QVariant(RefusedPage(QString())) : NotLoaded(type);
  // Relative names are the manual's own; nothing else is read but local files
  // inside its folder, links followed.
  const QUrl url = name.isRelative() ? QUrl::fromLocalFile(folder_).resolved(name) : name;
  // canonicalFilePath resolves ".." and symbolic links, and is empty for a missing file, so a link
  // that leads outside the folder fails the prefix test.
  const QString path =
      url.isLocalFile() ? QFileInfo(url.toLocalFile()).canonicalFilePath() : QString();
  if (path.isEmpty() || !path.startsWith(folder_)) {
    return page ? QVariant(RefusedPage(QStringLiteral("マニュアルのフォルダの外のファイルです。")))
                : NotLoaded(type);
  }
  switch (type) {
    case QTextDocument::HtmlResource: {
      // Each new page starts a fresh image budget.
      page_image_bytes_ = 0;
      const std::optional<QByteArray> html = ReadRegularFile(path, limits_.page_bytes);
      if (!html) return RefusedPage(QStringLiteral("通常のファイルでないか、大きすぎます。"));
      if (const QString refusal = HelpPageRefusal(*html, limits_); !refusal.isEmpty()) {
        return RefusedPage(refusal);
      }
      return *html;
    }
    case QTextDocument::ImageResource: {
      std::optional<QByteArray> bytes = ReadRegularFile(path, limits_.image_bytes);
      if (!bytes) return NotLoaded(type);
      QBuffer buffer(&*bytes);
      QImageReader reader(&buffer);
      // size() reads only the header; nothing is decoded before the limits pass.
      const QSize size = reader.size();
      if (!size.isValid() || size.width() > limits_.image_side ||
          size.height() > limits_.image_side) {
        return NotLoaded(type);
      }
      // The estimate uses 4 bytes per pixel. A 4096 × 4096 picture counts as 64 MiB, so two fit in
      // the default 128 MiB.
      const qint64 decoded = qint64{size.width()} * size.height() * 4;
      if (page_image_bytes_ + decoded > limits_.page_image_bytes) return NotLoaded(type);
      const QImage image = reader.read();
      // The image's real size is added, not the estimate.
      page_image_bytes_ += image.sizeInBytes();
      return image;
    }
    case QTextDocument::StyleSheetResource: {
      const std::optional<QByteArray> css = ReadRegularFile(path, limits_.page_bytes);
      // Style sheets are taken as UTF-8 and only size-limited; their contents are not screened.
      return css ? QVariant(QString::fromUtf8(*css)) : NotLoaded(type);
    }
    default:
      return NotLoaded(type);
  }
}

}  // namespace pokomaru
