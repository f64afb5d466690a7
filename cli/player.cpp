#include "cli/player.h"

#include "engine/numbers.h"
#include "engine/panels.h"

namespace pokomaru::cli {

Player::Player(const Premises& premises, uint64_t seed, Keep keep)
    : random_(seed), sim_(random_, *this), keep_(keep) {
  ApplyPremises(premises, sim_);
  sim_.yugi.digimode = 1;
  sim_.Start();
}

const DayRecord& Player::PlayDay() {
  day_closed_ = false;
  day_history_.clear();
  day_jackpots_.clear();
  const Yugi& y = sim_.yugi;
  while (!day_closed_) {
    sim_.DrawTick();
    // The settlement takes a losing spin out of the balls held while there
    // are any, and out of the purse otherwise; in 確変 or 時短 spins are free.
    if (y.phase == 2 && y.atari != 1 && y.kakuhen != 1) {
      if (y.mochidamasu <= 0) {
        cash_spins_ += 1;
      } else {
        ball_spins_ += 1;
      }
    }
    sim_.SettleTick();
  }
  return day_;
}

void Player::DayClosing() {
  const Yugi& y = sim_.yugi;
  day_ = {y.nichime,       y.sokaitensu, y.kaitensu,   y.kakuhenkaitensu, y.atarisu,
          y.hatsuatarisu,  y.maxhamari,  y.maxrenchan, y.keikabyou,       y.kankinmikomi,
          y.shishutsugaku, y.shushi,     cash_spins_,  ball_spins_};
  cash_spins_ = 0;
  ball_spins_ = 0;
  day_closed_ = true;
}

void Player::RecordStored(const RirekiRec& rec) {
  if (keep_.history) {
    // Trailing blanks only fill the list's fixed width.
    const auto end = rec.gyou.find_last_not_of(' ');
    day_history_.push_back(rec.gyou.substr(0, end == std::string::npos ? 0 : end + 1));
  }
  if (keep_.jackpots && !rec.gyou.starts_with("END")) {
    // The line is built before the jackpot's own five minutes and shows the
    // clock as the previous spin left it; the record keeps to the line.
    const Yugi& y = sim_.yugi;
    day_jackpots_.push_back({.day = rec.hi,
                             .number = y.atarisu,
                             .hour = static_cast<int>(y.keikaji) + 9,
                             .minute = static_cast<int>(y.keikafun),
                             .spins = y.atarikan[0],
                             .egara = y.egara});
  }
}

PlayerResult Player::Result() const {
  const Yugi& y = sim_.yugi;
  return {.balance = y.rshushi,
          .hours = y.nobejikan,
          .per_hour = CumulativePanelFigures(y)[10],
          .first_hits = y.rhatsuatarisu,
          .jackpots = y.ratarisu,
          .day_balances = {}};
}

}  // namespace pokomaru::cli
