#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include "engine/engine_view.h"
#include "engine/random.h"
#include "engine/simulation.h"
#include "fakes.h"
#include "ui/dialogs/info_windows.h"

namespace pokomaru::test {

// The windows with a simulation, a seeded generator and a message port that
// answers at once, at a chosen twips per pixel; no main window.
class WindowsTest : public ::testing::Test {
 protected:
  explicit WindowsTest(int16_t tpp = 15)
      : windows(sim, random, messages, Layout{tpp, tpp}, nullptr) {}

  ~WindowsTest() override {
    QList<QPointer<QWidget>> left;
    for (QWidget* w : QApplication::topLevelWidgets()) left << w;
    for (const QPointer<QWidget>& w : left) delete w.data();
  }

  // Windows closed by OK or their close box are gone after this.
  static void DestroyClosed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Open top-level windows with that object name.
  static int Count(const char* name) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      n += w->objectName() == QLatin1String(name) && w->isVisible() ? 1 : 0;
    }
    return n;
  }

  SeededRandom random{7};
  NullView view;
  Simulation sim{random, view};
  FakeMessagePort messages;
  InfoWindows windows;
};

}  // namespace pokomaru::test
