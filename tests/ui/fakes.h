#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/sound.h"
#include "engine/random.h"
#include "tests/display/recording_sound.h"
#include "ui/form_digi.h"
#include "ui/message_port.h"

namespace pokomaru::test {

// Answers every box at once: with the next queued answer, else with the
// box's default. Keeps every box shown.
class FakeMessagePort final : public MessagePort {
 public:
  MessageAnswer Show(const MessageBox& box) override;

  std::deque<MessageAnswer> answers;
  std::vector<MessageBox> shown;
};

using test::RecordingSound;

// A seeded generator that raises a run-time fault on demand.
class FaultyRandom final : public Random {
 public:
  explicit FaultyRandom(uint64_t seed) : seeded_(seed) {}
  double Next() override;
  void Reseed() override {}

  bool fail = false;

 private:
  SeededRandom seeded_;
};

// The main window with fakes around it, at a chosen twips per pixel.
struct TestWindow {
  explicit TestWindow(uint64_t seed = 1, int16_t tpp = 15);

  void Trigger(MenuItem menu_item) const;
  bool Enabled(MenuItem menu_item) const;
  // One pass of the three timers, in their order.
  void Tick() const;
  // Ticks until the run has reached `day`, or at most `max_ticks` passes.
  void RunUntilDay(float day, int max_ticks = 2'000'000) const;

  FaultyRandom random;
  RecordingSound sound;
  FakeMessagePort messages;
  std::unique_ptr<FormDigi> form;
};

}  // namespace pokomaru::test
