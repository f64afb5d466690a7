#pragma once

#include <QString>
#include <QStringList>

namespace pokomaru {

// Where the program's own files (the wave files, the manual) are looked for,
// in order: beside the program, so that a build tree or an unpacked copy uses
// its own; the data folder of the prefix the program was installed in; then
// the desktop's data folders for this application.
QStringList DataFolders();

// The first of `folders` that holds a file `name`, as a full path; empty if
// none does.
QString FindDataFile(const QString& name, const QStringList& folders);

// The folder whose wave files the program plays: the first of `folders` that
// holds the spin sound, or the first folder (silence) if none does.
QString WaveFolder(const QStringList& folders);

}  // namespace pokomaru
