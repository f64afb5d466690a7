#pragma once

class QWidget;

namespace pokomaru {

// From now on SIGTERM and SIGINT no longer end the program on the spot; they
// wait for CloseOnQuitSignal. Call it before anything starts sound.
void CatchQuitSignals();

// A caught signal, also one caught before this call, closes `window` as its
// close box does: the sound stops, the other windows close and the program
// ends with status 0. A window too busy to begin closing within a few
// seconds is not waited for: the program ends at once, with status 0.
void CloseOnQuitSignal(QWidget* window);

}  // namespace pokomaru
