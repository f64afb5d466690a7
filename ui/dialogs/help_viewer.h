#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/dialogs/help_browser.h"

class QLabel;

namespace pokomaru {

// The name of the help file; it is asked for without a folder.
inline constexpr const char* kHelpFileName = "POKO.HLP";

// Where the viewer looks for a help file named without a folder, in order:
// the program's folder, the program's installed data folders, then the
// desktop's data folders; never the working folder.
QStringList HelpFolders();

// A small help viewer: shows an HTML help file from its contents page and
// follows its links. A file it cannot find it reports in its own window.
class HelpViewer final : public QWidget {
 public:
  explicit HelpViewer(QStringList folders, QWidget* owner = nullptr);

  // Looks `name` up and shows its contents page; true if it was found.
  bool OpenContents(const QString& name);

  QTextBrowser* browser() const { return browser_; }
  // The full path of the file shown; empty while none is.
  const QString& file() const { return file_; }

 private:
  QStringList folders_;
  QString file_;
  HelpBrowser* browser_;
};

}  // namespace pokomaru
