// Settles spins in the real main window with every spin hidden, for a given
// number of seconds of wall time, and prints how many spins it settled.
#include <cstdio>
#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "display/sound.h"
#include "engine/random.h"
#include "ui/form_digi.h"
#include "ui/qt_message_port.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;

  pokomaru::ClockRandom random;
  pokomaru::SilentSound sound;
  pokomaru::QtMessagePort messages;
  pokomaru::FormDigi form(random, sound, messages);
  messages.SetOwner(&form);
  form.show();

  const auto spins = [&form] {
    const auto& y = form.simulation().yugi;
    return y.rsokaitensu + y.sokaitensu;
  };
  QElapsedTimer clock;
  QTimer::singleShot(500, &form, [&] {
    form.menuItem(pokomaru::MenuItem::b4_0)->trigger();
    form.menuItem(pokomaru::MenuItem::a3)->trigger();
    clock.start();
  });
  QTimer::singleShot(500 + static_cast<int>(seconds * 1000), &form, [&] {
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const auto& y = form.simulation().yugi;
    std::printf("spins %.0f in %.3f s: %.1f spins/s (day %.0f)\n", spins(), elapsed,
                spins() / elapsed, static_cast<double>(y.nichime));
    QApplication::quit();
  });
  return QApplication::exec();
}
