#include "ui/quit_signals.h"

#include <QWidget>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include <QSocketNotifier>
#endif

namespace pokomaru {

#ifdef Q_OS_UNIX

namespace {

// A signal handler may do almost nothing safely; it writes one byte here, and
// the event loop reads it. Both ends live as long as the process.
int quit_pipe[2] = {-1, -1};

void OnQuitSignal(int) {
  const char byte = 1;
  // A full pipe already holds a pending close; nothing is lost.
  [[maybe_unused]] const ssize_t written = ::write(quit_pipe[1], &byte, 1);
}

}  // namespace

void CatchQuitSignals() {
  if (quit_pipe[0] < 0) {
    if (::pipe(quit_pipe) != 0) return;
    for (const int fd : quit_pipe) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(quit_pipe[1], F_SETFL, ::fcntl(quit_pipe[1], F_GETFL) | O_NONBLOCK);
  }
  struct sigaction action = {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGINT, &action, nullptr);
}

void CloseOnQuitSignal(QWidget* window) {
  if (quit_pipe[0] < 0) return;
  auto* notifier = new QSocketNotifier(quit_pipe[0], QSocketNotifier::Read, window);
  QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
    char bytes[16];
    [[maybe_unused]] const ssize_t read = ::read(quit_pipe[0], bytes, sizeof bytes);
    window->close();
  });
}

#else

void CatchQuitSignals() {}
void CloseOnQuitSignal(QWidget*) {}

#endif

}  // namespace pokomaru
