// Shows one of the small windows on its own, for a screenshot:
//   show_dialog_window zenteif|siyouf|setumeif|setumeif2|versionf|salesf|help [cash]
// It prints the window's frame geometry once shown and runs until closed.
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "engine/engine_view.h"
#include "engine/random.h"
#include "engine/simulation.h"
#include "ui/dialogs/info_windows.h"
#include "ui/qt_message_port.h"

// The process exits with 2 both when the window argument is missing and when its name is unknown.
// Otherwise it runs the Qt event loop until the shown window is destroyed.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s window [cash]\n", argv[0]);
    return 2;
  }
  pokomaru::ClockRandom random;
  pokomaru::NullView view;
  pokomaru::Simulation sim(random, view);
  // An optional second argument names a machine type for genkinki. A name that MachineTypeNamed
  // does not recognise falls back to kCrVersion rather than failing.
  if (argc > 2) sim.genkinki = pokomaru::MachineTypeNamed(argv[2]).value_or(pokomaru::kCrVersion);
  pokomaru::QtMessagePort messages;
  // Layout is taken from the primary screen here, so the window is sized as it would be on the
  // real display rather than at a fixed twips per pixel.
  const auto layout = pokomaru::Layout::FromScreen(*QGuiApplication::primaryScreen());
  pokomaru::InfoWindows windows(sim, random, messages, layout, nullptr);

  const char* name = argv[1];
  QWidget* shown = nullptr;
  if (std::strcmp(name, "zenteif") == 0) {
    windows.OpenPremiseDialog();
    shown = windows.zenteif();
  } else if (std::strcmp(name, "siyouf") == 0) {
    windows.OpenUsage();
    shown = windows.siyouf();
  } else if (std::strcmp(name, "setumeif") == 0) {
    // "setumeif" and "setumeif2" open the same kind of window, with index 0 and index 1.
    windows.OpenMachine(0);
    shown = windows.setumeif(0);
  } else if (std::strcmp(name, "setumeif2") == 0) {
    windows.OpenMachine(1);
    shown = windows.setumeif(1);
  } else if (std::strcmp(name, "versionf") == 0) {
    windows.OpenVersion();
    shown = windows.versionf();
  } else if (std::strcmp(name, "salesf") == 0) {
    windows.OpenSales();
    shown = windows.salesf();
  } else if (std::strcmp(name, "help") == 0) {
    windows.OpenHelp();
    shown = windows.help();
  } else {
    std::fprintf(stderr, "unknown window %s\n", name);
    return 2;
  }
  // The half-second delay gives the window time to be laid out and framed before its geometry is
  // read. The timer's context is the window itself, so the lambda does not run if the window is
  // gone first. The output is width x height + x + y, flushed at once so a process reading the
  // pipe sees it while the window stays open.
  QTimer::singleShot(500, shown, [shown] {
    const QRect frame = shown->frameGeometry();
    std::printf("%dx%d+%d+%d\n", frame.width(), frame.height(), frame.x(), frame.y());
    std::fflush(stdout);
  });
  // Closing ends the program only when closing actually deletes the widget, since quit is tied to
  // destroyed and not to hiding.
  QObject::connect(shown, &QObject::destroyed, &app, &QApplication::quit);
  return QApplication::exec();
}
