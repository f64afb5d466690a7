#include "batch/players.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "batch/player.h"
#include "batch/thread_runner.h"

namespace pokomaru::batch {
namespace {

// Players a thread must have to play before it takes them side by side.
constexpr uint64_t kPlayersPerLane = 8;

// A player being played, the days it has still to play and its balance at
// each day's end when they are asked for.
class PlayerJob {
 public:
  PlayerJob(const PlayersRun& run, uint64_t index)
      : player_(std::make_unique<Player>(run.premises, run.first_seed + index, Player::Keep{},
                                         run.method)),
        days_left_(run.days),
        keep_balances_(run.day_balances) {
    if (keep_balances_) balances_.reserve(run.days);
  }

  // A spin; true once the last day has ended.
  bool Step(Tally& tally) {
    if (days_left_ == 0) return Done(tally);
    if (!player_->Spin()) return false;
    tally.Add(0, static_cast<uint64_t>(player_->day().spins));
    const double balance = player_->yugi().rshushi;
    if (balance < min_balance_) {
      min_balance_ = balance;
      min_day_ = player_->day().day;
    }
    if (keep_balances_) balances_.push_back(balance);
    return --days_left_ == 0 && Done(tally);
  }

  PlayerResult Finish() {
    PlayerResult result = player_->Result();
    result.min_balance = min_balance_;
    result.min_day = min_day_;
    result.day_balances = std::move(balances_);
    return result;
  }

 private:
  static bool Done(Tally& tally) {
    tally.Add(1, 0);
    return true;
  }

  std::unique_ptr<Player> player_;
  uint64_t days_left_;
  bool keep_balances_;
  std::vector<double> balances_;
  double min_balance_ = 0;
  double min_day_ = 0;
};

}  // namespace

void PlayPlayers(const PlayersRun& run, const PlayerSink& sink, const Control& control) {
  if (run.players == 0) return;
  const uint64_t threads = std::clamp<uint64_t>(run.threads, 1, run.players);
  // The overlap of players side by side gains a few percent, but a thread
  // holding several players at once leaves cores idle at the end of a run
  // with few players per thread, so it is used only where every thread has
  // many players to play. A player still plays only its own seed.
  const uint64_t lanes = std::clamp<uint64_t>(run.players / (threads * kPlayersPerLane), 1,
                                              std::max<uint64_t>(run.interleave, 1));
  RunOnThreads(
      {0, run.players}, threads, lanes, [&](uint64_t i) { return PlayerJob(run, i); },
      [&](uint64_t i, const PlayerResult& r) { sink(i, r); }, control);
}

}  // namespace pokomaru::batch
