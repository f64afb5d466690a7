#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ui/data_folders.h"

namespace pokomaru::test {
namespace {

TEST(DataFolders, TheSoundsComeFromTheFirstFolderThatHoldsThem) {
  QTemporaryDir build;
  QTemporaryDir installed;
  QTemporaryDir desktop;
  for (const QTemporaryDir* dir : {&installed, &desktop}) {
    QFile wave(dir->filePath("kaiten.wav"));
    ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
  }
  // A build tree without sounds falls through to the installed copy's.
  EXPECT_EQ(QDir(WaveFolder({build.path(), installed.path(), desktop.path()})),
            QDir(installed.path()));
  EXPECT_EQ(QDir(WaveFolder({desktop.path(), installed.path()})), QDir(desktop.path()));
  // With none anywhere the program's own folder is kept: silence, no error.
  EXPECT_EQ(WaveFolder({build.path()}), build.path());
}

}  // namespace
}  // namespace pokomaru::test
