/*
 * Tests the help viewer. FindDataFile and HelpFolders decide where the manual is looked for.
 * HelpViewer shows the manual, or reports a missing one on its own page. A manual placed by
 * someone else must not make HelpBrowser load pictures or pages from outside the manual's folder
 * or from special files, nor lay out a page that breaks HelpPageRefusal's limits. Further tests
 * check where the viewer opens over its owner and that Escape closes and deletes it. Each test
 * builds its folders in QTemporaryDir instances, which are removed when they go out of scope.
 */
#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "ui/data_folders.h"
#include "ui/dialogs/help_viewer.h"

namespace pokomaru::test {
namespace {

// The text is written raw, with no encoding step. ASSERT_TRUE in a void helper returns only from
// the helper, so a failed open is recorded but the calling test goes on.
void Write(const QString& path, const char* text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// FindDataFile answers with the first folder in the list that holds the file, as an absolute path.
// The empty folder placed first shows that a folder without the file is skipped. The reversed list
// shows that order alone decides. A list with no copy gives an empty string.
TEST(HelpViewer, LooksInTheFoldersInOrder) {
  QTemporaryDir empty;
  QTemporaryDir first;
  QTemporaryDir second;
  Write(first.filePath("POKO.HLP"), "<html><title>first</title></html>");
  Write(second.filePath("POKO.HLP"), "<html><title>second</title></html>");
  const QStringList folders{empty.path(), first.path(), second.path()};
  EXPECT_EQ(FindDataFile("POKO.HLP", folders), QDir(first.path()).absoluteFilePath("POKO.HLP"));
  EXPECT_EQ(FindDataFile("POKO.HLP", {second.path(), first.path()}),
            QDir(second.path()).absoluteFilePath("POKO.HLP"));
  EXPECT_TRUE(FindDataFile("POKO.HLP", {empty.path()}).isEmpty());
}

// The expected order is the program's folder, then the share folder beside bin, then the standard
// application data locations at index 2 or later. No entry may resolve to the working folder, even
// when that folder holds a planted manual.
TEST(HelpViewer, ProgramFolderComesFirstThenTheDataFoldersNeverTheWorkingFolder) {
  QTemporaryDir working;
  Write(working.filePath("POKO.HLP"), "<html><title>planted</title></html>");
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(working.path()));
  const QStringList folders = HelpFolders();
  // The working folder is restored before any check, so a failed expectation below cannot leave
  // later tests running inside the temporary folder.
  QDir::setCurrent(before);
  ASSERT_GE(folders.size(), 3);
  const QString program = QCoreApplication::applicationDirPath();
  EXPECT_EQ(folders[0].toStdString(), program.toStdString());
  // An installed copy keeps its manual in the share folder beside bin/.
  const QString installed = QDir::cleanPath(program + "/../share/pokomaru");
  EXPECT_EQ(folders[1].toStdString(), installed.toStdString());
  // Every data location must come after the two folders beside the program. indexOf gives -1 for a
  // location that is missing, which also fails the greater-than-1 check.
  for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation)) {
    EXPECT_GT(folders.indexOf(data), 1) << data.toStdString();
  }
  // Canonical paths compare the folders after symbolic links are resolved, so a temporary folder
  // reached through a link still counts as the working folder.
  for (const QString& folder : folders) {
    EXPECT_NE(QDir(folder).canonicalPath(), QDir(working.path()).canonicalPath());
  }
}

TEST(HelpViewer, ShowsTheManualBesideTheProgramAtItsContents) {
  // This is the manual shipped in the folder the build names as POKOMARU_PROGRAM_DIR. Each topic
  // must appear in the plain text of its contents page.
  const QString folder = QStringLiteral(POKOMARU_PROGRAM_DIR);
  HelpViewer viewer({folder});
  ASSERT_TRUE(viewer.OpenContents(kHelpFileName));
  EXPECT_EQ(viewer.file(), QDir(folder).absoluteFilePath("POKO.HLP"));
  const QString text = viewer.browser()->toPlainText();
  for (const char* topic : {"目次", "前提", "営業形態", "ドル箱規制", "ラッキータイムサービス",
                            "グラフ", "デジタル表示", "履歴"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
  }
  EXPECT_FALSE(viewer.windowTitle().isEmpty());
}

// A manual that is not the one installed: what it may make the viewer load.
class HostileManual : public ::testing::Test {
 protected:
  // Creates folder_/manual as the manual's folder. The same 8 by 8 red picture goes both inside it
  // and one level up in folder_, so a reference that climbs out with .. names a real, loadable
  // file and only the viewer's own refusal can make it fail.
  void SetUp() override {
    ASSERT_TRUE(QDir(folder_.path()).mkdir("manual"));
    manual_ = folder_.filePath("manual");
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(manual_ + "/inside.png"));
    ASSERT_TRUE(picture.save(folder_.filePath("outside.png")));
  }
  // Each call replaces POKO.HLP in the manual folder, so one fixture can try several pages in
  // turn.
  void WriteManual(const QByteArray& html) {
    QFile file(manual_ + "/POKO.HLP");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html);
  }
  // A picture as the document holds it, loaded by whatever way it takes.
  QImage Picture(HelpBrowser& browser, const QString& name) {
    // Resolves name against the manual folder as a file URL with a trailing slash, the same base a
    // relative src in the page gets. It then asks the document for what it holds under that URL;
    // the document loads it through the browser if it has nothing cached.
    const QUrl url = QUrl::fromLocalFile(manual_ + "/").resolved(QUrl(name));
    return browser.document()->resource(QTextDocument::ImageResource, url).value<QImage>();
  }
  // Calls loadResource directly with the bare name and without the document's cache. A refusal is
  // thus checked in the browser itself, not only in what the page happened to load.
  static QVariant Load(HelpBrowser& browser, int type, const QString& name) {
    return browser.loadResource(type, QUrl(name));
  }

  QTemporaryDir folder_;
  QString manual_;
};

TEST_F(HostileManual, LoadsNothingFromOutsideItsFolderAndNoSpecialFile) {
  // Sets up every kind of way out beside a plain picture: a named pipe, which a plain read would
  // wait on; a link to a file outside; and a link to a device. The page adds references by
  // absolute path, by .., by other URL schemes and by inline data.
  ASSERT_EQ(mkfifo(QFile::encodeName(manual_ + "/pipe.png").constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(folder_.filePath("outside.png"), manual_ + "/link.png"));
  ASSERT_TRUE(QFile::link("/dev/zero", manual_ + "/zero.png"));
  WriteManual(
      "<html><body><p>manual</p><img src=\"inside.png\"><img src=\"/dev/zero\">"
      "<img src=\"../outside.png\"><img src=\"pipe.png\"><img src=\"zero.png\">"
      "</body></html>");
  HelpViewer viewer({manual_});
  ASSERT_TRUE(viewer.OpenContents(kHelpFileName));
  EXPECT_TRUE(viewer.browser()->toPlainText().contains("manual"));
  HelpBrowser& browser = *static_cast<HelpBrowser*>(viewer.browser());
  EXPECT_FALSE(Picture(browser, "inside.png").isNull());
  // Only inside.png may load. Each of these names must come back as a null image both through the
  // document and through loadResource.
  for (const char* name : {"/dev/zero", "file:///dev/zero", "../outside.png", "link.png",
                           "pipe.png", "zero.png", "/etc/passwd", "qrc:/windows/icon_main.svg",
                           "data:image/png;base64,AAAA", "http://example.invalid/a.png"}) {
    EXPECT_TRUE(Picture(browser, name).isNull()) << name;
    EXPECT_TRUE(Load(browser, QTextDocument::ImageResource, name).value<QImage>().isNull()) << name;
  }
  // An HTML page asked for from outside the folder gives the refusal text instead of the file's
  // content.
  const QString page = Load(browser, QTextDocument::HtmlResource, "/etc/passwd").toString();
  EXPECT_TRUE(page.contains("表示できません")) << page.toStdString();
}

TEST_F(HostileManual, APageTooLargeOrTooDeepIsNotLaidOut) {
  struct Case {
    QByteArray html;
    const char* reason;
  };
  // The three pages each break a different limit: 200000 nested divs, 30000 paragraph tags, and
  // one paragraph of 2 << 20 = 2097152 characters. Each must still open, showing the refusal and
  // its own reason instead of being laid out.
  const Case cases[] = {
      {QByteArray("<div>").repeated(200000), "入れ子が深すぎます"},
      {QByteArray("<p>x").repeated(30000), "タグが多すぎます"},
      {"<p>" + QByteArray(2 << 20, 'x'), "大きすぎます"},
  };
  for (const Case& c : cases) {
    WriteManual(c.html);
    HelpViewer viewer({manual_});
    ASSERT_TRUE(viewer.OpenContents(kHelpFileName));
    const QString text = viewer.browser()->toPlainText();
    EXPECT_TRUE(text.contains("表示できません")) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.reason))) << text.left(200).toStdString();
  }
  // The manual itself is well within every limit.
  QFile installed(QDir(QStringLiteral(POKOMARU_PROGRAM_DIR)).filePath("POKO.HLP"));
  ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
  // An empty QString from HelpPageRefusal means the page is accepted. The shipped manual must
  // pass, so the limits never hide the real help.
  EXPECT_EQ(HelpPageRefusal(installed.readAll()), QString());
}

// OpenContents returns false and file() stays empty, while the browser shows the not-found message
// with the searched folder in native separators.
TEST(HelpViewer, AMissingFileIsReportedInTheViewer) {
  QTemporaryDir empty;
  HelpViewer viewer({empty.path()});
  EXPECT_FALSE(viewer.OpenContents(kHelpFileName));
  EXPECT_TRUE(viewer.file().isEmpty());
  const QString text = viewer.browser()->toPlainText();
  EXPECT_TRUE(text.contains("POKO.HLP が見つかりません")) << text.toStdString();
  EXPECT_TRUE(text.contains(QDir::toNativeSeparators(empty.path())));
}

TEST(HelpViewer, OpensCentredOverTheMainWindowAndInsideTheScreen) {
  QWidget owner;
  owner.show();
  const QRect screen = owner.screen()->availableGeometry();
  // In the middle of the screen, and near its top left corner, where the
  // viewer, taller than the main window, would stick out above the screen.
  const struct {
    QPoint at;
    bool room_above;
  } cases[] = {{screen.center() - QPoint(316, 225), true},
               {screen.topLeft() + QPoint(40, 30), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at.y());
    owner.setGeometry(QRect(c.at, QSize(632, 450)));
    QTemporaryDir empty;
    HelpViewer viewer({empty.path()}, &owner);
    viewer.show();
    const QRect frame = viewer.frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << frame.y() << " " << frame.height();
    const QPoint offset = frame.center() - owner.frameGeometry().center();
    EXPECT_LE(std::abs(offset.x()), 2) << offset.x();
    if (c.room_above) {
      EXPECT_LE(std::abs(offset.y()), 2) << offset.y();
    } else {
      EXPECT_EQ(frame.top(), screen.top());
    }
  }
}

TEST(HelpViewer, EscapeClosesIt) {
  QTemporaryDir empty;
  // The viewer is made with new and no parent. After Escape hides it, sending the posted deferred
  // deletions must delete it, as the QPointer turning null shows, so closing must schedule its
  // deletion.
  auto* viewer = new HelpViewer({empty.path()});
  QPointer<HelpViewer> alive(viewer);
  viewer->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
  QTest::keyClick(viewer->browser(), Qt::Key_Escape);
  EXPECT_FALSE(viewer->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

}  // namespace
}  // namespace pokomaru::test
