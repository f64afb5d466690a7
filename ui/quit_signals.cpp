#include "ui/quit_signals.h"

#include <QWidget>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include <QSocketNotifier>
#endif

namespace pokomaru {

#ifdef Q_OS_UNIX

namespace {

// A signal handler may do almost nothing safely; it writes one byte here, and
// the event loop reads it. Both ends live as long as the process.
int quit_pipe[2] = {-1, -1};
// The same byte for the watchdog thread.
int watch_pipe[2] = {-1, -1};

// How long the window has to begin closing before the watchdog ends the
// program itself.
constexpr auto kAnswerTime = std::chrono::seconds(3);

std::atomic<bool> answered{false};
std::atomic<pid_t> watchdog_process{0};

void OnQuitSignal(int /*signal*/) {
  const char byte = 1;
  // A full pipe already holds a pending close; nothing is lost.
  [[maybe_unused]] const ssize_t written = ::write(quit_pipe[1], &byte, 1);
  [[maybe_unused]] const ssize_t watched = ::write(watch_pipe[1], &byte, 1);
}

// A window busy for seconds (a huge page being laid out) cannot read the
// pipe, and the signal would go unanswered. The window has nothing to save,
// so ending the process as the close box would, with status 0, is safe; it
// ends without running destructors that the busy thread may be inside of.
void Watch() {
  for (;;) {
    char bytes[16];
    const ssize_t n = ::read(watch_pipe[0], bytes, sizeof bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    answered.store(false);
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
    while (!answered.load() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!answered.load()) ::_exit(0);
  }
}

bool OpenPipe(int (&ends)[2]) {
  if (ends[0] >= 0) return true;
  if (::pipe(ends) != 0) return false;
  for (const int fd : ends) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  ::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK);
  return true;
}

}  // namespace

void CatchQuitSignals() {
  if (!OpenPipe(quit_pipe) || !OpenPipe(watch_pipe)) return;
  // One watchdog per process: a child made by fork() has none of its own.
  if (watchdog_process.exchange(::getpid()) != ::getpid()) std::thread(Watch).detach();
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
    answered.store(true);
    window->close();
  });
}

#else

void CatchQuitSignals() {}
void CloseOnQuitSignal(QWidget*) {}

#endif

}  // namespace pokomaru
