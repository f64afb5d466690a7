#include <QApplication>

#include "display/sound.h"
#include "engine/random.h"
#include "ui/form_digi.h"
#include "ui/qt_message_port.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  pokomaru::ClockRandom random;
  pokomaru::SilentSound sound;
  pokomaru::QtMessagePort messages;
  pokomaru::FormDigi form(random, sound, messages);
  messages.SetOwner(&form);
  form.show();
  return app.exec();
}
