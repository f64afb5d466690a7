#include <QApplication>

#include "engine/random.h"
#include "ui/form_digi.h"
#include "ui/qt_message_port.h"
#include "ui/sdl_sound.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  pokomaru::ClockRandom random;
  // The wave files lie beside the program.
  pokomaru::SdlSound sound(QCoreApplication::applicationDirPath().toStdString());
  pokomaru::QtMessagePort messages;
  pokomaru::FormDigi form(random, sound, messages);
  messages.SetOwner(&form);
  form.show();
  return app.exec();
}
