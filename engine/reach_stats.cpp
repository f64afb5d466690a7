#include "engine/simulation.h"
#include "engine/symbols.h"

namespace pokomaru {

void Simulation::UpdateReachList(ReachListCommand command, int16_t kind) {
  Yugi& y = yugi;
  auto& rs = y.reachstat;
  if (command == ReachListCommand::kClear) {
    for (auto& row : rs) row = {0, 0};
  } else if (command == ReachListCommand::kCount && kind >= 1 && kind <= kReachKinds) {
    const auto row = static_cast<std::size_t>(kind);
    if (y.kakuhen == 0) {
      // Row 0 holds the column sums of rows 1..9; whole counts add exactly,
      // so it follows them without summing them again.
      if (y.atari == 1) {
        rs[row][0] += 1;
        rs[0][0] += 1;
      }
      rs[row][1] += 1;
      rs[0][1] += 1;
    } else if (y.atari == 1) {
      rs[10][0] += 1;
      rs[10][1] += 1;
    }
  }

  // Hidden spins are counted but not redrawn, so fast play stays fast; the
  // cleared statistics are always shown, or the last run's would stay in view.
  const bool shown = y.digimode == DisplayMode::kShown ||
                     y.digimode == DisplayMode::kHideExceptReach ||
                     (y.digimode == DisplayMode::kHideExceptHit && y.atari == 1) ||
                     command != ReachListCommand::kCount;
  if (!shown) return;

  int selected = -1;
  if (command != ReachListCommand::kRefresh) {
    if (y.kakuhen != 0) {
      selected = 13;
    } else if (y.reach != 0) {
      selected = y.reach;
    }
  }
  view_.RefreshReachList(selected);
}

}  // namespace pokomaru
