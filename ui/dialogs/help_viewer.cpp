/*
 * HelpViewer is a top-level window that looks a help file up in its folder list and shows it in a
 * HelpBrowser. Its contents, back and forward buttons drive the browser's history. HelpFolders
 * supplies the list. OpenContents may be called again on an open viewer: each call searches
 * afresh, clears the history and scrolls to the top. When no folder holds the file, the viewer
 * shows a page listing the folders it searched.
 */
#include "ui/dialogs/help_viewer.h"

#include <utility>

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/data_folders.h"
#include "ui/dialogs/window_frame.h"
#include "ui/layout.h"

namespace pokomaru {

namespace {

constexpr const char* kViewerTitle = "ヘルプ";

// Every name and folder is HTML-escaped before it goes into the page.
QString MissingFilePage(const QString& name, const QStringList& folders) {
  QString page = QStringLiteral(
                     "<h3>ヘルプ ファイル %1 が見つかりません。</h3>"
                     "<p>次のフォルダを探しました。</p><ul>")
                     .arg(name.toHtmlEscaped());
  for (const QString& folder : folders) {
    page += QStringLiteral("<li>%1</li>").arg(QDir::toNativeSeparators(folder).toHtmlEscaped());
  }
  page += QStringLiteral("</ul><p>%1 をプログラムと同じフォルダに置いてください。</p>")
              .arg(name.toHtmlEscaped());
  return page;
}

}  // namespace

QStringList HelpFolders() {
  // Never the working folder: a file left there would replace the manual.
  QStringList folders = DataFolders();
  // The generic data folders come after DataFolders, and duplicates keep their earlier place.
  folders << QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
  folders.removeDuplicates();
  return folders;
}

HelpViewer::HelpViewer(QStringList folders, QWidget* owner)
    : QWidget(owner), folders_(std::move(folders)), browser_(new HelpBrowser(this)) {
  setWindowFlag(Qt::Window);
  // Closing destroys the window, so a QPointer held to it becomes null.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("help"));
  setWindowTitle(QString::fromUtf8(kViewerTitle));
  setWindowIcon(QIcon(IconPicture(kUsageIcon)));
  browser_->setObjectName(QStringLiteral("browser"));
  browser_->setOpenExternalLinks(false);

  auto* contents = new QPushButton(QStringLiteral("目次"), this);
  auto* back = new QPushButton(QStringLiteral("戻る"), this);
  auto* forward = new QPushButton(QStringLiteral("進む"), this);
  // They stay disabled until the browser reports that there is history to move through.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(contents, &QPushButton::clicked, browser_, &QTextBrowser::home);
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  // The window takes the title of each page loaded, or the viewer's name when the page has none.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QString::fromUtf8(kViewerTitle) : title);
  });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch();
  auto* column = new QVBoxLayout(this);
  column->addLayout(buttons);
  column->addWidget(browser_);
  // Escape closes it, as it closes the other windows of the help menu.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  resize(640, 560);
  // The window is centred on the owner's frame, or on the screen when there is no owner.
  CentreFrame(*this, owner != nullptr ? owner->frameGeometry() : screen()->geometry());
}

bool HelpViewer::OpenContents(const QString& name) {
  file_ = FindDataFile(name, folders_);
  if (file_.isEmpty()) {
    // The missing-file page is set directly, so file_ stays empty and no folder limits apply to
    // it.
    browser_->setHtml(MissingFilePage(name, folders_));
    setWindowTitle(QString::fromUtf8(kViewerTitle));
    return false;
  }
  browser_->ShowManual(file_);
  // Clearing the history keeps Back from returning to pages of an earlier opening.
  browser_->clearHistory();
  // Asked again for a file it already shows, it goes back to the top.
  browser_->verticalScrollBar()->setValue(0);
  return true;
}

}  // namespace pokomaru
