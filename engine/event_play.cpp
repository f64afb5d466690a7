#include "engine/event_play.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/binomial.h"
#include "engine/draw_cutoffs.h"
#include "engine/float_steps.h"
#include "engine/numbers.h"

namespace pokomaru {
namespace {

constexpr double kWordScale = 0x1.0p-53;
// Whole numbers up to here, and a float's steps of 2^-e up to here times
// 2^-e, are floats exactly.
constexpr double kExactFloat = 16777216.0;
// A miss's seconds with a reach of kind 1, with another reach, and in 確変
// or 時短, as the engine books them.
constexpr double kShort = kShortReachSeconds;
constexpr double kLong = kLongReachSeconds;
constexpr double kFree = kFreeSpinSeconds;

// A normal-mode miss's reach, as the cut-off draw decides it: the stop's
// word, then the reach's, then the kind's. The chances are the cut-off words'
// shares of 2^53; only the kind's seconds matter here (12 for kind 1, 20 for
// the others).
struct MissReachChances {
  double reach;        // any reach
  double short_reach;  // kind 1, among the reaches
};

MissReachChances MissReaches() {
  const FixedCutoffs& f = Fixed();
  const double slide = static_cast<double>(f.slow_stop) * kWordScale;
  const double after_slow = static_cast<double>(f.reach_after_slow) * kWordScale;
  const double after_slide = static_cast<double>(f.reach_after_slide) * kWordScale;
  return {(1 - slide) * after_slow + slide * after_slide,
          static_cast<double>(f.miss_reach[0]) * kWordScale};
}

// The chances of a normal-mode miss's reach and their binomials, worked out
// once for every day.
struct MissReachDraw {
  MissReachChances chances = MissReaches();
  StoredBinomial reach{chances.reach};
  StoredBinomial short_reach{chances.short_reach};
};
const MissReachDraw& ReachDraw() {
  static const MissReachDraw draw;
  return draw;
}

// The most steps j of c from x (x itself included) that stay in [lo, hi):
// 0 when x is outside, every step when c is 0.
double StepsWithin(float x, float c, float lo, float hi) {
  if (!(x >= lo && x < hi)) return 0;
  if (c == 0) return std::numeric_limits<double>::infinity();
  const double from = x;
  const double step = c;
  const double edge = c > 0 ? static_cast<double>(hi) : static_cast<double>(lo);
  if (!std::isfinite(edge)) return std::numeric_limits<double>::infinity();
  double j = Int((edge - from) / step);
  const auto inside = [&](double n) {
    const double v = from + n * step;
    return v >= lo && v < hi;
  };
  while (j > 0 && !inside(j)) j -= 1;
  while (inside(j + 1)) j += 1;
  return j;
}

}  // namespace

double EventPlay::MissesBefore(uint64_t hit, uint64_t u) {
  // log1p keeps a tiny chance exact where log(1 - p) would lose it.
  return MissesFrom(hit, 1 / std::log1p(-static_cast<double>(hit) * kWordScale), LogOfWord(u));
}

double EventPlay::LogOfWord(uint64_t u) {
  return std::log(static_cast<double>(u + 1) * kWordScale);  // of (0, 1]
}

double EventPlay::MissesFrom(uint64_t hit, double per_log_miss, double log_of_word) {
  if (hit >= kWordRange) return 0;
  if (hit == 0) return std::numeric_limits<double>::infinity();
  // By the reciprocal: a divide here held up every draw for its latency.
  return Int(log_of_word * per_log_miss) + 0.0;
}

void EventPlay::PlayDay() {
  Yugi& y = sim_.yugi;
  const float day = y.nichime;
  {
    // What the premises alone allow, worked out once a day.
    const auto& q = sim_.Derived();
    const double end = q.day_seconds;
    day_.free_exact = end < kExactFloat;
    day_.normal_exact = day_.free_exact && !q.costs_overflow && q.seconds < kExactFloat;
    day_.normal_most = Int((kExactFloat - end) / kLong);
  }
  // The misses before the next jackpot, drawn for the mode in force; the law
  // is memoryless, so they are drawn again whenever the mode changes.
  double left = -1;
  int16_t drawn_for = 0;
  // The next draw's logarithm is taken as soon as the last draw is made: its
  // latency then passes while the jackpot is settled, where it held up the
  // booking that waits for it. The word's place in the stream is all that
  // changes; the law is the same in either mode.
  double next_log = LogOfWord(Word());
  while (y.nichime == day) {
    if (left < 0 || y.kakuhen != drawn_for) {
      const PremiseCutoffs& c = sim_.Derived().cutoffs;
      const bool cr_kakuhen = y.kakuhen == 1 && sim_.genkinki == kCrVersion;
      const uint64_t hit = cr_kakuhen ? c.kakuhen_hi - c.kakuhen_lo : c.normal_hi - c.normal_lo;
      const std::size_t mode = cr_kakuhen ? 1 : 0;
      if (hit != hit_[mode]) {
        hit_[mode] = hit;
        per_log_miss_[mode] = 1 / std::log1p(-static_cast<double>(hit) * kWordScale);
      }
      left = MissesFrom(hit, per_log_miss_[mode], next_log);
      next_log = LogOfWord(Word());
      drawn_for = y.kakuhen;
    }
    if (left == 0) {
      sim_.DrawJackpotByCutoffs();
      sim_.Settle();
      left = -1;
      continue;
    }
    const uint64_t k = QuietMisses(left);
    if (k == 0) {
      // Something may happen at this miss: the engine settles it.
      sim_.DrawMissByCutoffs();
      sim_.Settle();
      left -= 1;
    } else {
      BookMisses(k);
      left -= static_cast<double>(k);
    }
  }
}

uint64_t EventPlay::Below(uint64_t n) {
  // The cast truncates, which for a value not below 0 is the floor.
  // Through a signed integer, which the machine converts to in one step.
  const auto at = static_cast<uint64_t>(
      static_cast<int64_t>(static_cast<double>(Word()) * kWordScale * static_cast<double>(n)));
  return std::min(at, n - 1);
}

void EventPlay::ChooseSubset(uint64_t n, uint64_t count, std::vector<uint8_t>& chosen) {
  // Floyd's: each subset of `count` of 1..n equally likely, `count` words.
  chosen.assign(n + 1, 0);
  for (uint64_t j = n - count + 1; j <= n; ++j) {
    const uint64_t t = 1 + Below(j);
    chosen[chosen[t] != 0 ? j : t] = 1;
  }
}

EventPlay::Crossing EventPlay::FindCrossing(uint64_t k, uint64_t reaches, uint64_t short_reaches,
                                            double plain, double room) {
  // Given how many reaches of each kind fall among the k misses, every
  // arrangement of them is equally likely.
  ChooseSubset(k, reaches, at_reach_);
  // Whether the i-th reach (from 1) is of kind 1.
  ChooseSubset(reaches, short_reaches, short_);
  double extra = 0;  // the reaches' seconds beyond a plain miss's so far
  // The first miss j whose clock passes, were all from here plain.
  const auto first_passing = [&] {
    double j = std::max(Int((room - extra) / plain) + 1, 1.0);
    while (j * plain + extra <= room) j += 1;
    while (j > 1 && (j - 1) * plain + extra > room) j -= 1;
    return j;
  };
  uint64_t reach = 0;
  // The reaches in order, found by a byte search that skips the plain misses.
  // The clock passes the room first among the plain misses before a reach
  // when the last of them does, since a later miss's clock is never earlier;
  // no miss before the previous reach passed it.
  const auto marks_end = at_reach_.end();
  for (auto mark = std::find(at_reach_.begin() + 1, marks_end, 1); mark != marks_end;
       mark = std::find(mark + 1, marks_end, 1)) {
    const auto at = static_cast<double>(mark - at_reach_.begin());
    if ((at - 1) * plain + extra > room) {
      const double j = first_passing();
      return {static_cast<uint64_t>(j), j * plain + extra};
    }
    ++reach;
    extra += (short_[reach] != 0 ? kShort : kLong) - plain;
    if (at * plain + extra > room) return {static_cast<uint64_t>(at), at * plain + extra};
  }
  const double j = first_passing();
  return {static_cast<uint64_t>(j), j * plain + extra};
}

// Kept whole: every guard that keeps the skipped misses exact, in the order they apply.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
uint64_t EventPlay::QuietMisses(double left) {
  const Yugi& y = sim_.yugi;
  const auto& q = sim_.Derived();
  const bool free = y.kakuhen == 1;  // 確変 or 時短: 4 s, no reach, no cost
  if (!(free ? day_.free_exact : day_.normal_exact)) return 0;

  // The day's end. In 確変 and 時短 no miss may take the clock past it; in
  // normal mode the misses' reaches decide, so BookMisses finds the one that
  // does, if any. Either way the clock stays whole and exact.
  const double end = q.day_seconds;
  const double now = y.keikabyou;
  if (!(now >= 0) || now != Int(now)) return 0;
  double k = left;
  if (free) {
    k = Int((end - now) * (1 / kFree));  // a quarter, exactly
    while (k > 0 && now + k * kFree > end) k -= 1;
    k = std::min(k, left);
  } else {
    k = std::min(k, day_.normal_most);
  }
  if (!(k >= 1)) return 0;
  // The counters stay whole floats.
  if (!(y.sokaitensu + k < kExactFloat) || !(y.hamarisu + k < kExactFloat)) return 0;

  if (free) {
    // A 時短 ends at the miss that brings hamarisu to jitan.
    if (sim_.genkinki == kCashMachine) {
      k = std::min(k, static_cast<double>(y.jitan) - y.hamarisu - 1);
    }
    return k >= 1 ? static_cast<uint64_t>(k) : 0;
  }

  // The cost: all in balls while some are left after the miss, or all in
  // yen. The engine's give-up limit tells, for the input that moves, the
  // range over which a miss neither gives up nor needs the balance's range
  // checked; the first miss to leave it is the engine's to settle.
  const float m = y.mochidamasu;
  const float t = y.toushigaku;
  const Simulation::GiveUpLimit& g = sim_.CurrentGiveUpLimit();
  if (g.by_yen()) {
    k = std::min(k, StepsWithin(t, q.yen, g.quiet_from, g.quiet_to));
    if (!(k >= 1) || !ExactSteps(t, q.yen, k)) return 0;
  } else {
    // Balls left after every miss: the one that takes the last is an event.
    const float lowest = std::max(g.quiet_from, std::numeric_limits<float>::denorm_min());
    k = std::min(k, StepsWithin(m, -q.balls, lowest, g.quiet_to));
    if (!(k >= 1) || !ExactSteps(m, -q.balls, k)) return 0;
  }
  return static_cast<uint64_t>(k);
}

EventPlay::Reaches EventPlay::DrawReaches(uint64_t k) {
  const MissReachDraw& draw = ReachDraw();
  const auto word = [this] { return Word(); };
  Reaches r;
  r.any = draw.reach(k, word);
  r.short_ones = draw.short_reach(r.any, word);
  return r;
}

uint64_t EventPlay::PieceBefore(uint64_t left, double plain, double room) {
  if (static_cast<double>(left) * std::max(plain, kLong) <= room) return left;
  if (plain != seconds_for_) {
    // A miss's seconds: their mean and standard deviation.
    const MissReachChances& c = ReachDraw().chances;
    const double p_short = c.reach * c.short_reach;
    const double p_long = c.reach - p_short;
    const double gain = p_short * (kShort - plain) + p_long * (kLong - plain);
    seconds_for_ = plain;
    mean_seconds_ = plain + gain;
    seconds_deviation_ = std::sqrt(p_short * (kShort - plain) * (kShort - plain) +
                                   p_long * (kLong - plain) * (kLong - plain) - gain * gain);
  }
  // A piece whose seconds fall short of the room by some standard
  // deviations of their sum: it passes the end once in a thousand or so,
  // and then the reaches are placed in it as in any other.
  constexpr double kDeviations = 3;
  constexpr double kFewest = 16;
  // The whole of `left` when its mean seconds leave that much room: the
  // slack against the deviations, both squared, so no root is taken.
  const double slack = room - static_cast<double>(left) * mean_seconds_;
  const double spread = kDeviations * seconds_deviation_;
  if (slack >= 0 && slack * slack * mean_seconds_ >= spread * spread * room) return left;
  const double head = Int((room - spread * std::sqrt(room / mean_seconds_)) / mean_seconds_);
  if (head >= kFewest) return std::min(left, static_cast<uint64_t>(head));
  // Near the end: as many misses as surely pass it, since none takes less
  // than a plain miss or a kind-1 reach; at least the next.
  const double surely = std::max(Int(room / std::min(plain, kShort)) + 1, 1.0);
  return std::min(left, static_cast<uint64_t>(surely));
}

EventPlay::Played EventPlay::PlayNormalMisses(uint64_t k, double plain, double room) {
  // The misses are booked piece by piece: the counts of reaches of a piece
  // are binomial whatever came before, and only the piece whose clock passes
  // the end needs its reaches placed, so the pieces close in on the end and
  // that one is short.
  Played played;
  while (played.misses < k) {
    const uint64_t piece = PieceBefore(k - played.misses, plain, room - played.seconds);
    const Reaches r = DrawReaches(piece);
    const double seconds = static_cast<double>(piece) * plain +
                           static_cast<double>(r.short_ones) * (kShort - plain) +
                           static_cast<double>(r.any - r.short_ones) * (kLong - plain);
    if (played.seconds + seconds > room) {
      const Crossing c = FindCrossing(piece, r.any, r.short_ones, plain, room - played.seconds);
      return {played.misses + c.misses, played.seconds + c.seconds, true};
    }
    played.misses += piece;
    played.seconds += seconds;
  }
  return played;
}

void EventPlay::BookMisses(uint64_t k) {
  Yugi& y = sim_.yugi;
  const auto& q = sim_.Derived();
  bool ends = false;
  y.atari = 0;
  y.egara = 0;
  y.reach = 0;
  y.suberi = 0;
  // Every sum below is of whole or evenly stepped floats that QuietMisses
  // has checked to stay exact, so it is what single additions give.
  double n = static_cast<double>(k);
  if (y.kakuhen == 1) {
    y.sokaitensu = static_cast<float>(y.sokaitensu + n);
    y.kakuhenkaitensu = static_cast<float>(y.kakuhenkaitensu + n);
    y.keikabyou = static_cast<float>(y.keikabyou + kFree * n);
  } else {
    // The day ends within these misses if the clock of one passes the end.
    const Played played = PlayNormalMisses(k, q.seconds, q.day_seconds - y.keikabyou);
    ends = played.ends;
    k = played.misses;
    n = static_cast<double>(k);
    y.sokaitensu = static_cast<float>(y.sokaitensu + n);
    y.kaitensu = static_cast<float>(y.kaitensu + n);
    y.keikabyou = static_cast<float>(y.keikabyou + played.seconds);
    if (y.mochidamasu > 0) {
      y.mochidamasu = static_cast<float>(y.mochidamasu - n * q.balls);
      sim_.paid_spins_.balls += static_cast<uint32_t>(k);
    } else {
      y.toushigaku = static_cast<float>(y.toushigaku + n * q.yen);
      sim_.paid_spins_.yen += static_cast<uint32_t>(k);
    }
  }
  y.hamarisu = static_cast<float>(y.hamarisu + n);
  if (y.hamarisu >= y.maxhamari) y.maxhamari = y.hamarisu;
  if (ends) {
    sim_.SettleToday();
    sim_.EndDay();
  }
}

}  // namespace pokomaru
