#include "engine/simulation.h"

namespace pokomaru {

void Simulation::UpdateReachList(int k) {
  Yugi& y = yugi;
  auto& rs = y.reachstat;
  if (k == 0) {
    for (auto& row : rs) row = {0, 0};
  } else if (k >= 1 && k <= 9) {
    const auto row = static_cast<std::size_t>(k);
    if (y.kakuhen == 0) {
      if (y.atari == 1) rs[row][0] += 1;
      rs[row][1] += 1;
      rs[0] = {0, 0};
      for (std::size_t i = 1; i <= 9; ++i) {
        rs[0][0] += rs[i][0];
        rs[0][1] += rs[i][1];
      }
    } else if (y.atari == 1) {
      rs[10][0] += 1;
      rs[10][1] += 1;
    }
  }

  // Hidden spins are counted but not redrawn, so fast play stays fast; the
  // cleared statistics are always shown, or the last run's would stay in view.
  const bool shown =
      y.digimode == 0 || y.digimode == 2 || (y.digimode == 3 && y.atari == 1) || k == 0 || k == 10;
  if (!shown) return;

  int selected = -1;
  if (k != 10) {
    if (y.kakuhen != 0) {
      selected = 13;
    } else if (y.reach != 0) {
      selected = y.reach;
    }
  }
  view_.RefreshReachList(selected);
}

}  // namespace pokomaru
