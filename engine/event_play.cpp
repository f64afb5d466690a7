#include "engine/event_play.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/draw_cutoffs.h"

namespace pokomaru {
namespace {

constexpr double kWordScale = 0x1.0p-53;
// Whole numbers up to here, and a float's steps of 2^-e up to here times
// 2^-e, are floats exactly.
constexpr double kExactFloat = 16777216.0;
// A binomial's first term stays a normal double up to this many trials at a
// chance of at most one half.
constexpr uint64_t kBinomialPiece = 1000;

// Whether x + j*c is a float exactly for every j up to k, so that k single
// float additions come to exactly x + k*c.
bool ExactSteps(float x, float c, double k) {
  if (k == 0) return true;
  const double end = static_cast<double>(x) + k * static_cast<double>(c);
  const double most = std::max(std::fabs(static_cast<double>(x)), std::fabs(end));
  for (int e = 0; e <= 24; ++e) {
    const double scale = std::ldexp(1.0, e);
    const double xs = static_cast<double>(x) * scale;
    const double cs = static_cast<double>(c) * scale;
    if (xs == std::floor(xs) && cs == std::floor(cs)) return most * scale <= kExactFloat;
  }
  return false;
}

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

}  // namespace

double EventPlay::MissesBefore(uint64_t hit, uint64_t u) {
  if (hit >= kWordRange) return 0;
  if (hit == 0) return std::numeric_limits<double>::infinity();
  const double p = static_cast<double>(hit) * kWordScale;
  const double v = static_cast<double>(u + 1) * kWordScale;  // (0, 1]
  // log1p keeps a tiny chance exact where log(1 - p) would lose it.
  return std::floor(std::log(v) / std::log1p(-p)) + 0.0;
}

uint64_t EventPlay::Binomial(uint64_t n, double p, uint64_t u) {
  if (n == 0 || !(p > 0)) return 0;
  if (p >= 1) return n;
  // From the nearer end, so that the first term stays in range and the
  // search is short; the word mirrored, so the count still rises with it.
  if (p > 0.5) return n - Binomial(n, 1 - p, kWordRange - 1 - u);
  const double q = 1 - p;
  const double ratio = p / q;
  double term = std::pow(q, static_cast<double>(n));
  double below = term;  // the chance of at most k
  const double v = static_cast<double>(u) * kWordScale;
  uint64_t k = 0;
  while (v >= below && k < n) {
    term *= ratio * static_cast<double>(n - k) / static_cast<double>(k + 1);
    ++k;
    below += term;
  }
  return k;
}

void EventPlay::PlayDay() {
  Yugi& y = sim_.yugi;
  const float day = y.nichime;
  // The misses before the next jackpot, drawn for the mode in force; the law
  // is memoryless, so they are drawn again whenever the mode changes.
  double left = -1;
  int16_t drawn_for = 0;
  while (y.nichime == day) {
    if (left < 0 || y.kakuhen != drawn_for) {
      const PremiseCutoffs& c = sim_.HeadlessDerived().cutoffs;
      const bool cr_kakuhen = y.kakuhen == 1 && sim_.genkinki == kCrVersion;
      left = MissesBefore(cr_kakuhen ? c.kakuhen_hi - c.kakuhen_lo : c.normal_hi - c.normal_lo,
                          Word());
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

uint64_t EventPlay::QuietMisses(double left) {
  const Yugi& y = sim_.yugi;
  const auto& q = sim_.HeadlessDerived();
  const bool free = y.kakuhen == 1;  // 確変 or 時短: 4 s, no reach, no cost
  if (!free && q.costs_overflow) return 0;

  // The day's end: no miss may take the clock past it, whatever its reach.
  const double end = q.day_seconds;
  const double now = y.keikabyou;
  if (!(end < kExactFloat) || !(now >= 0) || now != std::floor(now)) return 0;
  const double longest = free ? 4 : std::max<double>(q.seconds, 20);
  double k = std::min(std::floor((end - now) / longest), left);
  while (k > 0 && now + k * longest > end) k -= 1;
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

  // The cost: all in balls while some are left after the miss, or all in yen.
  const float m = y.mochidamasu;
  const float t = y.toushigaku;
  const auto after = [&](double j) {
    return m > 0 ? std::pair<float, float>{static_cast<float>(m - j * q.balls), t}
                 : std::pair<float, float>{m, static_cast<float>(t + j * q.yen)};
  };
  if (m > 0) {
    if (q.balls > 0) {
      double keeps = std::ceil(static_cast<double>(m) / q.balls) - 1;
      while (keeps > 0 && m - keeps * q.balls <= 0) keeps -= 1;
      k = std::min(k, keeps);
    }
    if (!(k >= 1) || !ExactSteps(m, -q.balls, k)) return 0;
  } else if (!ExactSteps(t, q.yen, k)) {
    return 0;
  }

  // The give-up limit: the balance only falls over quiet misses, so the
  // first miss that reaches it is found by bisection.
  const auto [m_end, t_end] = after(k);
  if (GivesUp(m_end, t_end)) {
    double lo = 1;  // the first miss that gives up lies in [lo, k]
    double hi = k;
    while (lo < hi) {
      const double mid = std::floor((lo + hi) / 2);
      const auto [mm, tt] = after(mid);
      if (GivesUp(mm, tt)) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    k = lo - 1;
  }
  return k >= 1 ? static_cast<uint64_t>(k) : 0;
}

bool EventPlay::GivesUp(float mochidamasu, float toushigaku) {
  Yugi& y = sim_.yugi;
  const float m = y.mochidamasu;
  const float t = y.toushigaku;
  y.mochidamasu = mochidamasu;
  y.toushigaku = toushigaku;
  sim_.SettleMoney();
  // A balance beyond the float range is the engine's overflow error: the
  // engine meets it at its own spin.
  const bool stops = y.shushi < -sim_.zentei.giveup || !std::isfinite(y.shushi);
  y.mochidamasu = m;
  y.toushigaku = t;
  return stops;
}

void EventPlay::BookMisses(uint64_t k) {
  Yugi& y = sim_.yugi;
  const auto& q = sim_.HeadlessDerived();
  const double n = static_cast<double>(k);
  y.atari = 0;
  y.egara = 0;
  y.reach = 0;
  y.suberi = 0;
  // Every sum below is of whole or evenly stepped floats that QuietMisses
  // has checked to stay exact, so it is what k single additions give.
  y.sokaitensu = static_cast<float>(y.sokaitensu + n);
  if (y.kakuhen == 1) {
    y.kakuhenkaitensu = static_cast<float>(y.kakuhenkaitensu + n);
    y.keikabyou = static_cast<float>(y.keikabyou + 4 * n);
  } else {
    y.kaitensu = static_cast<float>(y.kaitensu + n);
    static const MissReachChances chances = MissReaches();
    uint64_t reaches = 0;
    uint64_t short_reaches = 0;
    for (uint64_t done = 0; done < k; done += kBinomialPiece) {
      reaches += Binomial(std::min(kBinomialPiece, k - done), chances.reach, Word());
    }
    for (uint64_t done = 0; done < reaches; done += kBinomialPiece) {
      short_reaches +=
          Binomial(std::min(kBinomialPiece, reaches - done), chances.short_reach, Word());
    }
    const double plain = q.seconds;
    const double seconds = n * plain + static_cast<double>(short_reaches) * (12 - plain) +
                           static_cast<double>(reaches - short_reaches) * (20 - plain);
    y.keikabyou = static_cast<float>(y.keikabyou + seconds);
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
}

}  // namespace pokomaru
