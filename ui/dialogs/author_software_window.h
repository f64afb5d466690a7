#pragma once

#include <array>
#include <cstdint>

#include <QTimer>
#include <QWidget>

#include "engine/random.h"
#include "ui/layout.h"
#include "ui/message_port.h"

namespace pokomaru {

class ImageControl;

// Where a cyclist is after one tick: `r` (uniform in [0, 1)) carries it up
// to 200 twips to the left; below 100 twips it re-enters at 336 pixels.
double CyclistStep(double left, double r, int16_t tppx);

// The author-software window (salesf): the author's other programs, the web
// address, and four cyclists racing right to left along their own lanes.
// Built afresh at every opening; its OK button or close box destroys it.
class Salesf final : public QWidget {
 public:
  Salesf(Random& random, MessagePort& messages, const Layout& layout, QWidget* owner = nullptr);

  // One frame of the race, as the window's 10 ms timer calls it.
  void Timer1Tick();

 private:
  Random& random_;
  MessagePort& messages_;
  int16_t tppx_;
  std::array<ImageControl*, 4> ImageSensyu{};
  // Lefts in pixels; a tick moves them by fractions of a pixel.
  std::array<double, 4> lefts_{};
  QTimer Timer1;
  // The timer goes on while an error box waits; it must not stack more.
  bool error_box_open_ = false;
};

}  // namespace pokomaru
