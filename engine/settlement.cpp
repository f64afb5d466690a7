// Booking a spin: clock, counters, balls, money, panels and the day end.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/errors.h"
#include "engine/numbers.h"
#include "engine/simulation.h"

namespace pokomaru {
namespace {

struct TodayMoney {
  float kankinmikomi;
  float shishutsugaku;
  float shushi;
};

// The balls held valued at the exchange rate to the nearest 100 yen, the yen
// put in rounded to 100, and their difference: the one formula both the
// settlement and the give-up limit's bisection use.
// Its two halves, for the bisection, which holds one of them fixed.
float ValueHeld(float kankingaku, float mochidamasu, float kankin) {
  return static_cast<float>(kankingaku + Int(mochidamasu * kankin / 100 + 0.5) * 100);
}
float YenPutIn(float toushigaku) {
  return static_cast<float>(Int(toushigaku / 100 + 0.5) * 100);
}
TodayMoney MoneyOf(float kankingaku, float mochidamasu, float toushigaku, float kankin) {
  TodayMoney m;
  m.kankinmikomi = ValueHeld(kankingaku, mochidamasu, kankin);
  m.shishutsugaku = YenPutIn(toushigaku);
  m.shushi = m.kankinmikomi - m.shishutsugaku;
  return m;
}

// The first float bit pattern in [lo, hi) at which `reached` turns true,
// `hi` when none does. Non-negative floats order as their bit patterns.
template <class F>
uint32_t FirstPatternReaching(uint32_t lo, uint32_t hi, F reached) {
  while (lo < hi) {
    const uint32_t mid = lo + (hi - lo) / 2;
    if (reached(std::bit_cast<float>(mid))) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

constexpr uint32_t kInfinityPattern = 0x7F800000u;

// FirstPatternReaching over [lo, hi), starting from a guess at the answer:
// when the patterns next to the guess bracket the turn, the search stays
// among them; else it takes the whole range. The guess only saves steps and
// never changes the answer. When `turns_once`, `reached` turns true at one
// pattern and stays so above it, and the patterns right at the guess
// settle it.
// Kept whole: the guess's shortcut and the bracketing search share their bounds.
template <class F>
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
uint32_t FirstPatternReachingNear(uint32_t lo, uint32_t hi, double guess, bool turns_once,
                                  F reached) {
  constexpr uint32_t kReach = 64;
  // The guess is usually the answer or a pattern or two from it: the turn
  // is where the pattern below is not reached and the pattern itself is.
  constexpr uint32_t kSteps = 3;
  const float g = guess > 0 ? static_cast<float>(guess) : 0.0f;
  if (lo < hi && std::isfinite(g)) {
    const uint32_t at = std::max(std::bit_cast<uint32_t>(g), lo);
    if (turns_once && at < hi) {
      uint32_t p = at;
      if (reached(std::bit_cast<float>(p))) {
        for (uint32_t step = 0; step < kSteps; ++step, --p) {
          if (p == lo || !reached(std::bit_cast<float>(p - 1))) return p;
        }
      } else {
        for (uint32_t step = 0; step < kSteps && p + 1 < hi; ++step) {
          if (reached(std::bit_cast<float>(++p))) return p;
        }
      }
    }
    const uint32_t below = at - lo > kReach ? at - kReach : lo;
    const uint32_t above = hi - 1 - at > kReach ? at + kReach : hi - 1;
    if (reached(std::bit_cast<float>(below))) {
      if (below == lo) return lo;
    } else if (reached(std::bit_cast<float>(above))) {
      return FirstPatternReaching(below + 1, above, reached);
    }
  }
  return FirstPatternReaching(lo, hi, reached);
}

// Inputs of today's money below this, with an exchange rate below it too,
// give a balance far inside the float range.
constexpr float kSafeMoney = 1e30f;

}  // namespace

void Simulation::Settle() {
  if (view_.shows_spins()) {
    SettleShown();
  } else {
    SettleHeadless();
  }
}

// What both paths book alike: the counters, the spin's seconds, the reach
// statistics, the jackpot or the miss's cost, and the end of a 時短. Kept
// inline: a call here costs the headless spin a few percent.
[[gnu::always_inline]] inline void Simulation::BookSpin(const PremiseDerived& q) {
  Yugi& y = yugi;
  y.sokaitensu += 1;
  if (y.kakuhen == 1) {
    y.kakuhenkaitensu += 1;
  } else {
    y.kaitensu += 1;
  }

  float s;
  if (y.reach == 1) {
    s = kShortReachSeconds;
  } else if (y.reach != 0) {
    s = kLongReachSeconds;
  } else if (y.kakuhen == 1) {
    s = kFreeSpinSeconds;
  } else {
    if (q.costs_overflow) throw OverflowError();
    s = q.seconds;
  }
  y.keikabyou += s;

  if (y.reach != 0) UpdateReachList(ReachListCommand::kCount, y.reach);

  if (y.atari == 1) {
    SettleJackpot();  // a jackpot spin costs nothing
    return;
  }
  y.hamarisu += 1;
  if (y.hamarisu >= y.maxhamari) y.maxhamari = y.hamarisu;
  if (y.kakuhen != 1) {
    if (q.costs_overflow) throw OverflowError();
    if (y.mochidamasu <= 0) {
      y.toushigaku += q.yen;
      ++paid_spins_.yen;
    } else {
      ++paid_spins_.balls;
      y.mochidamasu -= q.balls;
      if (y.mochidamasu < 0) {
        y.toushigaku += -y.mochidamasu * 4;  // the shortfall is bought at 4 yen a ball
        y.mochidamasu = 0;
      }
    }
  }
  if (RulesOf(genkinki).ends_by_spins() && y.kakuhen == 1 && y.hamarisu >= y.jitan) EndJitan();
}

// The window: today's money, clock and panel after every spin.
void Simulation::SettleShown() {
  Yugi& y = yugi;
  const Zentei& z = zentei_;
  const PremiseDerived& q = Derived();
  BookSpin(q);

  SettleMoney();
  CheckFinite();
  SettleClock();
  view_.RefreshToday();
  view_.ShowTimeService(z.timeservice * 3600 - 3600 > y.keikabyou);

  // A whole count below 2^24: the integer test is exact, and far cheaper.
  if (static_cast<int32_t>(y.sokaitensu) % 20 == 0) {
    DrawGraph(GraphCommand::kPoint);
    ShowBoxes();
  }

  if (y.keikabyou > q.day_seconds || y.shushi < -z.giveup) EndDay();
  y.phase = Phase::kDrawDue;
}

// A headless run: today's money and clock only where something reads them,
// and the give-up test against a limit on the input that moves.
void Simulation::SettleHeadless() {
  Yugi& y = yugi;
  const PremiseDerived& q = Derived();

  // A jackpot's line and record read the clock and the balance as the
  // previous spin left them, which are still their inputs' values. (Its
  // graph point reads the balance too, but only a window draws it.)
  if (y.atari == 1 && RecordsRead()) SettleToday();
  BookSpin(q);

  // Inputs this small cannot take the balance out of the float range;
  // larger ones get the full computation and its check. The yen already
  // received change only with a new limit, which looks at them then.
  const GiveUpLimit& limit = CurrentGiveUpLimit();
  const float moving = limit.by_yen() ? y.toushigaku : y.mochidamasu;
  const bool quiet =
      moving >= limit.quiet_from && moving < limit.quiet_to && y.keikabyou < kSafeMoney;
  if (!quiet && !(limit.small && y.toushigaku < kSafeMoney && y.mochidamasu < kSafeMoney &&
                  y.keikabyou < kSafeMoney)) {
    SettleMoney();
    CheckFinite();
  }

  if (static_cast<int32_t>(y.sokaitensu) % 20 == 0) {
    SettleMoney();
    DrawGraph(GraphCommand::kPoint);
  }

  // A limit that is not a number is never reached.
  const bool gives_up = quiet            ? false
                        : limit.by_yen() ? y.toushigaku >= limit.limit
                                         : y.mochidamasu < limit.limit;
  if (y.keikabyou > q.day_seconds || gives_up) {
    SettleToday();
    EndDay();
  }
  y.phase = Phase::kDrawDue;
}

void Simulation::SettleMoney() {
  Yugi& y = yugi;
  const TodayMoney m = MoneyOf(y.kankingaku, y.mochidamasu, y.toushigaku, zentei_.kankin);
  y.kankinmikomi = m.kankinmikomi;
  y.shishutsugaku = m.shishutsugaku;
  y.shushi = m.shushi;
}

void Simulation::SettleClock() {
  Yugi& y = yugi;
  y.keikaji = Int(y.keikabyou / 60 / 60);
  y.keikafun = Int((y.keikabyou / 60 / 60 - y.keikaji) * 60);
}

void Simulation::CheckFinite() const {
  // A premise the check accepts can still take a float beyond its range (a
  // spin costing 1000/kaiten yen for a tiny kaiten); every figure of the day
  // flows into these two, and no panel may show them infinite.
  if (!std::isfinite(yugi.shushi) || !std::isfinite(yugi.keikabyou)) throw OverflowError();
}

void Simulation::SettleToday() {
  SettleMoney();
  SettleClock();
}

void Simulation::FindGiveUpLimit(bool by_yen) {
  const Yugi& y = yugi;
  const float kankin = zentei_.kankin;
  const float floor = -zentei_.giveup;
  GiveUpLimit& g = give_up_;
  g.mode = by_yen ? GiveUpLimit::kByYen : GiveUpLimit::kByBalls;
  g.key = GiveUpKey(y, by_yen);
  g.small = std::fabs(y.kankingaku) < kSafeMoney && std::fabs(y.mochidamasu) < kSafeMoney &&
            std::fabs(y.toushigaku) < kSafeMoney && std::fabs(kankin) < kSafeMoney;
  const float kankingaku = y.kankingaku;
  if (by_yen) {
    // The balance falls as the yen put in rise: the first yen that gives up.
    const float m = y.mochidamasu;
    // The yen put in count rounded to the nearest 100: the first amount that
    // rounds past the balls' value less the floor.
    const float held = ValueHeld(kankingaku, m, kankin);
    const double over = static_cast<double>(held) - floor;
    const double guess = (Int(over / 100) + 1) * 100 - 50;
    // Every step of the formula rounds a value that rises with t.
    const uint32_t at = FirstPatternReachingNear(
        0, kInfinityPattern + 1, guess, true, [&](float t) { return held - YenPutIn(t) < floor; });
    g.limit =
        at > kInfinityPattern ? std::numeric_limits<float>::quiet_NaN() : std::bit_cast<float>(at);
    // A limit that is not a number is never reached; the float range alone
    // bounds the quiet then.
    g.quiet_from = -std::numeric_limits<float>::infinity();
    g.quiet_to = g.limit < kSafeMoney ? g.limit : kSafeMoney;
  } else {
    // The balance rises with the balls held: the first count that holds on.
    const float t = y.toushigaku;
    // The balls count at their value rounded to the nearest 100: the first
    // count whose value rounds up to the floor plus the yen put in.
    const float put_in = YenPutIn(t);
    // Below the least normal float, m * kankin / 100 + 0.5 rounds to a half
    // or a hair above for any finite rate, which the floor takes to 0 as it
    // does for no balls: the subnormal counts, where the search starts when
    // the player is well ahead, are worked out as 0, which the processor
    // multiplies and divides without its slow path for subnormal operands.
    const bool finite_rate = std::isfinite(kankin);
    const auto holds_on = [&](float m) {
      const float balls = finite_rate && m < std::numeric_limits<float>::min() ? 0.0f : m;
      return !(ValueHeld(kankingaku, balls, kankin) - put_in < floor);
    };
    // The balls' value rises with them at a positive rate, which the
    // premise check makes sure of; so a player who holds on with the least
    // count holds on with any, which after most jackpots settles it at once.
    const bool rises = kankin > 0;
    uint32_t at = 1;
    if (!(rises && holds_on(std::bit_cast<float>(at)))) {
      const double need = static_cast<double>(floor) - kankingaku + put_in;
      // The ceiling as the engine's floor, which needs no library call.
      const double guess = (-Int(-need / 100) - 0.5) * 100 / kankin;
      at = FirstPatternReachingNear(1, kInfinityPattern + 1, guess, rises, holds_on);
    }
    g.limit =
        at > kInfinityPattern ? std::numeric_limits<float>::infinity() : std::bit_cast<float>(at);
    g.quiet_from = g.limit;
    g.quiet_to = kSafeMoney;
  }
  // The fixed inputs are part of being small; only the moving one is watched.
  if (!g.small) {
    g.quiet_from = std::numeric_limits<float>::infinity();
    g.quiet_to = -std::numeric_limits<float>::infinity();
  }
}

void Simulation::RebuildDerived() {
  PremiseDerived& d = derived_;
  const Zentei& z = zentei_;
  const float kaiten = z.kaiten;
  d.valid = true;
  d.cutoffs = CutoffsFor(z);
  d.yen = Int(1000 / kaiten + 0.5);
  d.balls = Int(250 / kaiten + 0.5);
  // The time to fire 250/kaiten + 6 balls at 0.6 s a ball. A spin's seconds
  // or yen beyond the float range is the overflow error, raised where a spin
  // first needs them and before anything of the day is stored.
  const double exact = (250 + kaiten * 6) * 0.6 / kaiten;
  d.costs_overflow = !(exact <= std::numeric_limits<float>::max()) || !std::isfinite(d.yen);
  const auto t = d.costs_overflow ? 0.0f : static_cast<float>(exact);
  d.seconds = t < 8 ? 8 : Int(t + 0.5);
  d.day_seconds = z.playjikan * 3600;
  d.graph_scale = 5200 / (z.playjikan * 60 * 60);
  give_up_.mode = GiveUpLimit::kNone;
}

void Simulation::EndJitan() {
  yugi.kakuhen = 0;
  yugi.jitan = 0;
  yugi.keizoku = 0;
  // egara is still this spin's: 0, since a spin that ends a 時短 is a miss.
  ApplyEigyo();
  view_.NormalStripOnReels();
}

int Simulation::BoxCount() const {
  // The first box at 500 balls, one more at every further 2,500.
  const float n = Int((yugi.mochidamasu + 2000) / 2500);
  return static_cast<int>(std::clamp(n, 0.0f, 40.0f));
}

void Simulation::ShowBoxes() {
  // A view that shows no spins shows no boxes either; the count's divide
  // is saved at every jackpot of a headless run.
  if (view_.shows_spins()) view_.ShowBoxes(BoxCount());
}

}  // namespace pokomaru
