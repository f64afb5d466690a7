#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <csignal>
#include <ostream>
#include <string>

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
  if (c.before_the_window) std::raise(c.signal);
  TestWindow w;
  w.form->show();
  CloseOnQuitSignal(w.form.get());
  if (!c.before_the_window) std::raise(c.signal);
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
                           return std::string(c.signal == SIGTERM ? "Term" : "Int") +
                                  (c.before_the_window ? "WhileStarting" : "");
                         });

}  // namespace
}  // namespace pokomaru::test

#endif
