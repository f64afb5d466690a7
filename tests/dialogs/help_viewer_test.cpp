#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

#include "ui/data_folders.h"
#include "ui/dialogs/help_viewer.h"

namespace pokomaru::test {
namespace {

void Write(const QString& path, const char* text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

TEST(HelpViewer, LooksInTheFoldersInOrder) {
  QTemporaryDir empty, first, second;
  Write(first.filePath("POKO.HLP"), "<html><title>first</title></html>");
  Write(second.filePath("POKO.HLP"), "<html><title>second</title></html>");
  const QStringList folders{empty.path(), first.path(), second.path()};
  EXPECT_EQ(FindDataFile("POKO.HLP", folders), QDir(first.path()).absoluteFilePath("POKO.HLP"));
  EXPECT_EQ(FindDataFile("POKO.HLP", {second.path(), first.path()}),
            QDir(second.path()).absoluteFilePath("POKO.HLP"));
  EXPECT_TRUE(FindDataFile("POKO.HLP", {empty.path()}).isEmpty());
}

TEST(HelpViewer, ProgramFolderComesFirstThenTheWorkingFolderThenTheDataFolders) {
  QTemporaryDir working;
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(working.path()));
  const QStringList folders = HelpFolders();
  QDir::setCurrent(before);
  ASSERT_GE(folders.size(), 4);
  const QString program = QCoreApplication::applicationDirPath();
  EXPECT_EQ(folders[0].toStdString(), program.toStdString());
  EXPECT_EQ(QDir(folders[1]).canonicalPath().toStdString(),
            QDir(working.path()).canonicalPath().toStdString());
  // An installed copy keeps its manual in the share folder beside bin/.
  const QString installed = QDir::cleanPath(program + "/../share/pokomaru");
  EXPECT_EQ(folders[2].toStdString(), installed.toStdString());
  for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation)) {
    EXPECT_GT(folders.indexOf(data), 2) << data.toStdString();
  }
}

TEST(HelpViewer, ShowsTheManualBesideTheProgramAtItsContents) {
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
