#include "cli/player.h"

#include "engine/numbers.h"
#include "engine/panels.h"

namespace pokomaru::cli {

Player::Player(const Premises& premises, uint64_t seed, bool keep_history)
    : EngineView(false), random_(seed), sim_(random_, *this), keep_history_(keep_history) {
  ApplyPremises(premises, sim_);
  // The lines reach RecordStored one by one; nothing reads the table.
  sim_.keep_rireki = false;
  sim_.yugi.digimode = 1;
  sim_.Start();
}

const DayRecord& Player::PlayDay() {
  day_closed_ = false;
  day_history_.clear();
  while (!day_closed_) {
    sim_.DrawTick();
    sim_.SettleTick();
  }
  return day_;
}

void Player::DayClosing() {
  const Yugi& y = sim_.yugi;
  day_ = {y.nichime,   y.sokaitensu,   y.kaitensu,      y.kakuhenkaitensu,
          y.atarisu,   y.hatsuatarisu, y.maxhamari,     y.maxrenchan,
          y.keikabyou, y.kankinmikomi, y.shishutsugaku, y.shushi};
  day_closed_ = true;
}

void Player::RecordStored(const RirekiRec& rec) {
  if (!keep_history_) return;
  // Trailing blanks only fill the list's fixed width.
  std::string line = rec.gyou();
  line.erase(line.find_last_not_of(' ') + 1);
  day_history_.push_back(std::move(line));
}

PlayerResult Player::Result() const {
  const Yugi& y = sim_.yugi;
  return {.balance = y.rshushi,
          .hours = y.nobejikan,
          .per_hour = CumulativePanelFigures(y)[10],
          .first_hits = y.rhatsuatarisu,
          .jackpots = y.ratarisu};
}

}  // namespace pokomaru::cli
