/*
 * Maps symbols to reel positions and back and steps reels on; only the suberi approach point draws
 * from Random.
 */
#include "display/reels.h"

#include <cassert>
#include <cmath>

namespace pokomaru {

int16_t EgaraPos(EgaraPosKind kind, int16_t p, Random& random) {
  if (kind != EgaraPosKind::kSuberi) return EgaraPos(kind, p);
  const int b = static_cast<int>(std::floor(random.Next() * 2)) + 7;
  // With p = 10 and b = 7, 48 × 3 − 26 = 118 lies past the strip; one turn brings it to −506.
  int position = kReelCellRows * (p - b) - 26;
  if (b < p) position -= kReelTurn;
  return static_cast<int16_t>(position);
}

int16_t EgaraPos(EgaraPosKind kind, int16_t p) {
  assert(kind != EgaraPosKind::kSuberi);
  if (kind == EgaraPosKind::kStop) {
    // Symbol 12 would give 22, out of range, so it takes −602, one cell from symbol 0's −554.
    return static_cast<int16_t>(p == 12 ? -602 : kReelCellRows * p - 554);
  }
  return static_cast<int16_t>(p == 0 ? -26 : kReelCellRows * p - 650);
}

int16_t ReelStep(int16_t position, int16_t step) {
  const int n = position + step;
  return static_cast<int16_t>(n >= -2 ? kReelWrapTop : n);
}

bool StandsOnSymbol(int position) {
  return (position + 26) % kReelCellRows == 0;
}

int SymbolAt(int position) {
  const int s = (position + 554) / kReelCellRows % 13;
  return s < 0 ? s + 13 : s;
}

}  // namespace pokomaru
