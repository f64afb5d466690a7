// The help viewer's loading of a manual that is not the installed one (Qt's
// offscreen platform). The input is split at NUL bytes: the page, then a
// picture and a style sheet it may name as inside.png and style.css, beside
// it in the manual's folder; outside.png lies in the folder above. The page
// is shown as the viewer shows POKO.HLP: a page HelpPageRefusal refuses is
// replaced by the page that says why, and no picture from outside the
// manual's folder ever reaches the document.
#include <stdlib.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz_check.h"
#include "ui/dialogs/help_browser.h"
#include "ui/dialogs/help_viewer.h"

namespace {

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write %s",
             qPrintable(path));
  file.write(bytes);
}

struct Folders {
  QString top;
  QString manual;
};

const Folders& Setup() {
  static const Folders folders = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_help_page";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    std::string top = (std::filesystem::temp_directory_path() / "help-fuzz-XXXXXX").string();
    FUZZ_CHECK(mkdtemp(top.data()) != nullptr, "no temporary folder");
    Folders f{QString::fromStdString(top), QString::fromStdString(top) + "/manual"};
    QDir().mkpath(f.manual);
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    red.save(f.top + "/outside.png");
    return f;
  }();
  return folders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Folders& folders = Setup();
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QList<QByteArray> parts = input.split('\0');
  const QByteArray page = parts.value(0);
  Write(folders.manual + "/POKO.HLP", page);
  Write(folders.manual + "/inside.png", parts.value(1));
  Write(folders.manual + "/style.css", parts.value(2));

  pokomaru::HelpViewer viewer({folders.manual});
  FUZZ_CHECK(viewer.OpenContents(QString::fromLatin1(pokomaru::kHelpFileName)),
             "the manual was not found");
  QTextBrowser* browser = viewer.browser();
  const QString refusal = pokomaru::HelpPageRefusal(page);
  const bool refused = browser->toPlainText().contains(QStringLiteral("表示できません"));
  FUZZ_CHECK(refusal.isEmpty() || refused, "a refused page was shown");
  // Whatever the page named, nothing from above the manual's folder was loaded.
  for (const char* name : {"../outside.png", "/dev/zero", "outside.png"}) {
    const QUrl url = QUrl::fromLocalFile(folders.manual + "/").resolved(QUrl(name));
    FUZZ_CHECK(
        name == std::string("outside.png") || browser->document()
                                                  ->resource(QTextDocument::ImageResource, url)
                                                  .value<QImage>()
                                                  .isNull(),
        "%s reached the document", name);
  }
  // Follow the page's first link, as a click would.
  browser->setSource(QUrl(QString::fromUtf8(parts.value(3).left(200))));
  QCoreApplication::processEvents();
  return 0;
}
