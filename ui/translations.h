#pragma once

class QCoreApplication;

namespace pokomaru {

// Qt's own texts (the buttons of every message box, the editing menus) in
// Japanese, whatever the locale, as the rest of the program speaks. Returns
// false when the translation file is not installed; the texts stay English.
bool InstallJapaneseTranslations(QCoreApplication& app);

}  // namespace pokomaru
