/*
 * Checks that a quit signal closes the window just as its close box does: the window ends hidden,
 * no message is shown and the sound gets only "stop". SIGTERM and SIGINT are raised once the
 * window is shown, and SIGTERM also before the window exists. A second test forks a child that
 * catches quit signals, raises SIGTERM and then stays busy. It checks that the child is ended
 * within 20 seconds with status 0. CatchQuitSignals comes before any raise, and CloseOnQuitSignal
 * is called only after the form is shown.
 */
#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ostream>
#include <string>
#include <thread>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "fakes.h"
#include "ui/quit_signals.h"

namespace pokomaru::test {
namespace {

struct QuitSignalCase {
  int signal;
  bool before_the_window;  // caught while the program is still starting
};

void PrintTo(const QuitSignalCase& c, std::ostream* out) {
  *out << "signal " << c.signal << (c.before_the_window ? " while starting" : "");
}

class QuitSignal : public ::testing::TestWithParam<QuitSignalCase> {};

TEST_P(QuitSignal, ClosesTheWindowAsItsCloseBoxDoes) {
  const QuitSignalCase c = GetParam();
  CatchQuitSignals();
  // Raised before the window exists, the signal must still close it once CloseOnQuitSignal runs,
  // so the test expects the caught signal to be kept until then.
  if (c.before_the_window) std::raise(c.signal);
  TestWindow w;
  w.form->show();
  CloseOnQuitSignal(w.form.get());
  if (!c.before_the_window) std::raise(c.signal);
  // The close may arrive through the event loop, so up to 100 rounds of events are run, stopping
  // as soon as the form is hidden.
  for (int i = 0; i < 100 && w.form->isVisible(); ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(w.form->isVisible());
  EXPECT_TRUE(w.messages.shown.empty());
  EXPECT_EQ(w.sound.calls, std::vector<std::string>{"stop"});
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal,
                         ::testing::Values(QuitSignalCase{SIGTERM, false},
                                           QuitSignalCase{SIGINT, false},
                                           QuitSignalCase{SIGTERM, true}),
                         [](const ::testing::TestParamInfo<QuitSignalCase>& info) {
                           const QuitSignalCase& c = info.param;
                           // Gives test names such as Term, Int and TermWhileStarting.
                           return std::string(c.signal == SIGTERM ? "Term" : "Int") +
                                  (c.before_the_window ? "WhileStarting" : "");
                         });

// The window's thread busy (a huge page being laid out) never reads the
// signal's pipe: the program still ends, with the close box's status.
TEST(QuitSignalWatchdog, EndsTheProgramWhenTheWindowDoesNotAnswer) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CatchQuitSignals();
    std::raise(SIGTERM);
    // Busy for longer than anyone waits; the status says it was not ended.
    std::this_thread::sleep_for(std::chrono::seconds(30));
    // The status 99 is reached only if nothing ended the child during its 30-second sleep.
    _exit(99);
  }
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  pid_t ended = 0;
  // Polls without blocking every 50 ms; waitpid returns 0 while the child still runs, and the loop
  // gives up after 20 seconds.
  while ((ended = waitpid(child, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (ended == 0) {
    // Kills and reaps the child so that no stray process outlives the failed test.
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    FAIL() << "the busy program was not ended";
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace pokomaru::test

#endif
