#include "batch/player.h"

#include <cmath>
#include <stdexcept>

#include "engine/panels.h"

namespace pokomaru::batch {
namespace {

// The jackpot's own play time, already on the clock when its record is stored.
constexpr float kJackpotSeconds = 300;

}  // namespace

Player::Player(const Premises& premises, uint64_t seed, Keep keep)
    : EngineView(false),
      random_(seed),
      sim_(random_, *this),
      keep_(keep),
      cash_machine_(premises.genkinki == kCashMachine) {
  ApplyPremises(premises, sim_);
  // The lines reach RecordStored one by one; nothing reads the table, and
  // without a list to keep no record is built at all.
  sim_.keep_rireki = false;
  set_reads_records(keep.history || keep.jackpots);
  sim_.yugi.digimode = DisplayMode::kHideAll;
  sim_.Start();
}

Player::Player(const Premises& premises, uint64_t seed) : Player(premises, seed, Keep{}) {}

Player::Player(const Premises& premises, uint64_t seed, Keep keep, Method method)
    : Player(premises, seed, keep) {
  if (method != Method::kEvent) return;
  if (keep.history) throw std::invalid_argument("the event method keeps no history");
  events_ = std::make_unique<EventPlay>(sim_, random_);
}

const DayRecord& Player::PlayDay() {
  day_closed_ = false;
  day_history_.clear();
  day_jackpots_.clear();
  while (!Spin()) {
  }
  return day_;
}

const DayRecord& Player::PlayDayFrom(uint64_t seed) {
  random_ = SeededRandom(seed);
  return PlayDay();
}

bool Player::Spin() {
  day_closed_ = false;
  if (events_) {
    events_->PlayDay();
    return day_closed_;
  }
  sim_.DrawTick();
  sim_.SettleTick();
  return day_closed_;
}

void Player::DayClosing() {
  const Yugi& y = sim_.yugi;
  const Simulation::PaidSpins& paid = sim_.paid_spins_today();
  day_ = {.day = y.nichime,
          .spins = y.sokaitensu,
          .normal_spins = y.kaitensu,
          .kakuhen_spins = y.kakuhenkaitensu,
          .jackpots = y.atarisu,
          .first_hits = y.hatsuatarisu,
          .max_hamari = y.maxhamari,
          .max_renchan = y.maxrenchan,
          .end_time = y.keikabyou,
          .exchanged = y.kankinmikomi,
          .spent = y.shishutsugaku,
          .balance = y.shushi,
          .cash_spins = static_cast<double>(paid.yen),
          .ball_spins = static_cast<double>(paid.balls)};
  day_cut_ = {.cut = y.kakuhen == 1,
              .jackpots = y.renchansu,
              .spins_left = static_cast<double>(y.jitan) - y.hamarisu};
  day_closed_ = true;
}

void Player::RecordStored(const RirekiRec& rec) {
  if (keep_.history) {
    // Trailing blanks only fill the list's fixed width.
    std::string line = rec.gyou();
    line.erase(line.find_last_not_of(' ') + 1);
    day_history_.push_back(std::move(line));
  }
  if (keep_.jackpots && rec.line.kind == RirekiLine::kJackpot) {
    // The line is built before the jackpot's own five minutes and shows the
    // clock as the previous spin left it; the record keeps to the line. The
    // record is stored once the jackpot is settled: the chain counts it, and
    // the day end breaks every chain, so a count of 1 is a first hit.
    const RirekiLine& line = rec.line;
    const Yugi& y = sim_.yugi;
    const bool first_hit = y.renchansu == 1;
    day_jackpots_.push_back({.day = rec.hi,
                             .number = line.atarisu,
                             .hour = static_cast<int>(line.keikaji) + 9,
                             .minute = static_cast<int>(line.keikafun),
                             .seconds = rec.byou - kJackpotSeconds,
                             .spins = line.spins,
                             .egara = line.egara,
                             .chain = y.hatsuatarisu,
                             .in_chain = y.renchansu,
                             .mode = first_hit       ? DrawMode::kNormal
                                     : cash_machine_ ? DrawMode::kJitan
                                                     : DrawMode::kKakuhen});
  }
}

double HoursPlayed(const Yugi& y) {
  return std::round(y.nobejikan * 10) / 10;
}

double PerHour(const Yugi& y) {
  const double hours = HoursPlayed(y);
  return hours == 0 ? 0 : y.rshushi / hours;
}

PlayerResult Player::Result() const {
  const Yugi& y = sim_.yugi;
  return {.balance = y.rshushi,
          .hours = y.nobejikan,
          .per_hour = PerHour(y),
          .first_hits = y.rhatsuatarisu,
          .jackpots = y.ratarisu,
          .day_balances = {}};
}

}  // namespace pokomaru::batch
