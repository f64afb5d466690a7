// The program's own window, built as main() builds it, left to run: the reels
// hidden for a first stretch, then shown for a second. Every `every` seconds
// it prints the elapsed time, the day, the spins settled and the days in the
// history's day list, one line each; scripts/soak-window samples the
// resident memory beside it. A probability other than the default fills the
// history table, and so the day list, sooner or later.
//
//   pokomaru_window_soak <hidden seconds> <shown seconds> [every, 30] [probability]
#include <cstdio>
#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QIcon>
#include <QTimer>

#include "engine/random.h"
#include "ui/dialogs/info_windows.h"
#include "ui/form_digi.h"
#include "ui/pictures.h"
#include "ui/qt_message_port.h"
#include "ui/sdl_sound.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <hidden seconds> <shown seconds> [every] [probability]\n",
                 argv[0]);
    return 2;
  }
  const int hidden_ms = static_cast<int>(std::atof(argv[1]) * 1000);
  const int shown_ms = static_cast<int>(std::atof(argv[2]) * 1000);
  const int every_ms = static_cast<int>((argc > 3 ? std::atof(argv[3]) : 30.0) * 1000);

  QApplication::setWindowIcon(
      QIcon(pokomaru::CarriedPicture(QStringLiteral("windows/icon_main.svg"), QSize(32, 32))));
  pokomaru::ClockRandom random;
  pokomaru::SdlSound sound(QCoreApplication::applicationDirPath().toStdString());
  pokomaru::QtMessagePort messages;
  pokomaru::FormDigi form(random, sound, messages);
  messages.SetOwner(&form);
  pokomaru::InfoWindows windows(form.simulation(), random, messages, form.layout(), &form);
  form.SetWindowCommands(&windows);
  if (argc > 4) {
    // As the premise dialog leaves it after a clean check.
    form.simulation().EditZentei()->kakuritu = static_cast<float>(std::atof(argv[4]));
    form.simulation().zenteihenkou = 1;
  }
  form.show();

  QElapsedTimer clock;
  const auto report = [&](const char* what) {
    const auto& y = form.simulation().yugi;
    std::printf("%.0f s %s day %.0f spins %.0f listed %d\n",
                static_cast<double>(clock.elapsed()) / 1000, what, static_cast<double>(y.nichime),
                y.rsokaitensu + y.sokaitensu, form.controls().ComboRireki->count());
    std::fflush(stdout);
  };

  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, &form, [&] { report("run"); });
  QTimer::singleShot(0, &form, [&] {
    form.menuItem(pokomaru::MenuItem::b4_0)->trigger();  // hide all reels
    form.menuItem(pokomaru::MenuItem::a3)->trigger();    // Start
    clock.start();
    ticker.start(every_ms);
    report("hidden");
  });
  QTimer::singleShot(hidden_ms, &form, [&] {
    form.menuItem(pokomaru::MenuItem::b2)->trigger();  // show the reels again
    report("shown");
  });
  QTimer::singleShot(hidden_ms + shown_ms, &form, [&] {
    report("end");
    QApplication::quit();
  });
  return QApplication::exec();
}
