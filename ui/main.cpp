/*
 * Starts the program: two calls run before the QApplication is built, and the application is then
 * set up. The random source, sound and message port are made and handed to the main window, the
 * info windows are attached to it, and the event loop runs until the window closes.
 */
#include <QApplication>
#include <QIcon>

#include "engine/random.h"
#include "ui/command_line.h"
#include "ui/data_folders.h"
#include "ui/dialogs/info_windows.h"
#include "ui/form_digi.h"
#include "ui/pictures.h"
#include "ui/qt_message_port.h"
#include "ui/quit_signals.h"
#include "ui/sdl_sound.h"
#include "ui/translations.h"

int main(int argc, char** argv) {
  pokomaru::DescribeApplication();
  pokomaru::AnswerWithoutDisplay(argc, argv);
  QApplication app(argc, argv);
  pokomaru::ReadCommandLine(app);
  pokomaru::CatchQuitSignals();
  pokomaru::InstallJapaneseTranslations(app);
  QApplication::setWindowIcon(
      QIcon(pokomaru::CarriedPicture(QStringLiteral("windows/icon_main.svg"), QSize(32, 32))));
  pokomaru::ClockRandom random;
  pokomaru::SdlSound sound(pokomaru::WaveFolder(pokomaru::DataFolders()).toStdString());
  pokomaru::QtMessagePort messages;
  pokomaru::FormDigi form(random, sound, messages);
  // The port gets its owner only here, because the form is itself built with the port.
  messages.SetOwner(&form);
  // Declared after the form: the windows belong to it and close with it.
  pokomaru::InfoWindows windows(form.simulation(), random, messages, form.layout(), &form);
  form.SetWindowCommands(&windows);
  pokomaru::CloseOnQuitSignal(&form);
  form.show();
  return QApplication::exec();
}
