#pragma once

#include <cstdint>

#include "engine/random.h"

namespace pokomaru {

// A reel's position is the top of its 37 x 720 strip relative to the reel
// window: -626..-3. The strip holds 15 cells of 48 rows, symbol p in cell
// 12 - p, cells 13 and 14 repeating 12 and 11 so the window never runs off it.
inline constexpr int kReelCellRows = 48;
inline constexpr int kReelTurn = 13 * kReelCellRows;  // 624 pixels
inline constexpr int16_t kReelWrapTop = -626;

enum class EgaraPosKind { kStop, kSlow, kSuberi };

// The position that puts symbol p in the middle of the window ("stop"), or
// one of the approach points a stopping reel slows down from: two symbols
// before p ("slow"), or a drawn 9 or 10 symbols before it ("suberi", a fresh
// draw from `random` at every call).
int16_t EgaraPos(EgaraPosKind kind, int16_t p, Random& random);
int16_t EgaraPos(EgaraPosKind kind, int16_t p);  // "stop" and "slow" only

// Moves a reel on by `step` pixels, wrapping to -626 exactly: the wrap
// re-anchors a reel onto the 12-pixel grid of the stop positions.
int16_t ReelStep(int16_t position, int16_t step);

// Whether a reel at `position` stands on a symbol, and which.
bool StandsOnSymbol(int position);
int SymbolAt(int position);

}  // namespace pokomaru
