#pragma once

#include <cstdint>
#include <ostream>
#include <span>

#include "cli/options.h"
#include "cli/player.h"

namespace pokomaru::cli {

// One line per player (csv and json), then the summary over all players;
// the table shows the summary and a histogram of the total balances.
class PlayerWriter {
 public:
  PlayerWriter(std::ostream& out, OutputFormat format);

  void Begin();
  void Player(uint64_t index, uint64_t seed, const PlayerResult& result);
  // The players' total balances and 時給, in player order.
  void End(std::span<const double> balances, std::span<const double> per_hour);

 private:
  std::ostream& out_;
  OutputFormat format_;
};

}  // namespace pokomaru::cli
