/*
 * Test doubles for the window tests: a message port that replays queued answers, a generator that
 * throws on demand, and a harness that builds FormDigi over them and drives its menu items and
 * timers.
 */
#include "fakes.h"

#include <QAction>

#include "engine/errors.h"

namespace pokomaru::test {

// Every box is recorded before it is answered, so `shown` also holds boxes that fell back to their
// default answer.
MessageAnswer FakeMessagePort::Show(const MessageBox& box) {
  shown.push_back(box);
  if (answers.empty()) return box.default_answer;
  const MessageAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}

double FaultyRandom::Next() {
  // Throws only while `fail` is set; otherwise the seeded generator keeps each run repeatable from
  // its seed.
  if (fail) throw RuntimeError(kOverflowError, kErrorSource, kOverflowDescription);
  return seeded_.Next();
}

// The fakes are declared before `form`, so they exist when it takes references to them and outlive
// it. One tpp value serves both axes.
TestWindow::TestWindow(uint64_t seed, int16_t tpp)
    : random(seed), form(std::make_unique<FormDigi>(random, sound, messages, Layout{tpp, tpp})) {}

void TestWindow::Trigger(MenuItem menu_item) const {
  form->menuItem(menu_item)->trigger();
}

bool TestWindow::Enabled(MenuItem menu_item) const {
  return form->menuItem(menu_item)->isEnabled();
}

void TestWindow::Tick() const {
  form->Timer1Tick();
  form->Timer2Tick();
  form->Timer3Tick();
}

void TestWindow::RunUntilDay(float day, int max_ticks) const {
  // Stops once `nichime` reaches `day`, or silently after `max_ticks` passes if it never does.
  for (int i = 0; i < max_ticks && form->simulation().yugi.nichime < day; ++i) Tick();
}

}  // namespace pokomaru::test
