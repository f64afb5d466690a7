/*
 * Builds the ordered list of data folders and looks files up in it. Because FindDataFile returns
 * the first folder that holds the name, earlier folders win, and WaveFolder relies on this.
 */
#include "ui/data_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pokomaru {

QStringList DataFolders() {
  const QString program = QCoreApplication::applicationDirPath();
  QStringList folders{
      program, QDir::cleanPath(QDir(program).filePath(QStringLiteral(POKOMARU_DATA_FROM_PROGRAM)))};
  folders << QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
  // removeDuplicates keeps the first occurrence, so a repeated folder keeps its earlier,
  // higher-priority place.
  folders.removeDuplicates();
  return folders;
}

QString FindDataFile(const QString& name, const QStringList& folders) {
  for (const QString& folder : folders) {
    const QFileInfo file(QDir(folder), name);
    if (file.isFile()) return file.absoluteFilePath();
  }
  return {};
}

QString WaveFolder(const QStringList& folders) {
  const QString spin = FindDataFile(QStringLiteral("kaiten.wav"), folders);
  // value(0) gives an empty string when the list itself is empty.
  if (spin.isEmpty()) return folders.value(0);
  return QFileInfo(spin).path();
}

}  // namespace pokomaru
