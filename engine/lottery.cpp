// The draw: everything about a spin is decided before anything is shown.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/draw_cutoffs.h"
#include "engine/draw_formulas.h"
#include "engine/numbers.h"
#include "engine/simulation.h"
#include "engine/symbols.h"

namespace pokomaru {
namespace {

// The reference: every decision by its formula on the generator's value.
class FormulaDraws {
 public:
  FormulaDraws(Random& random, const Zentei& z) : r_(random), z_(z) {}

  int16_t Atari(bool cr_kakuhen) {
    const double r = r_.Next();
    return ToInt16(cr_kakuhen ? draw::KakuhenAtari(r, z_.kakuritu)
                              : draw::NormalAtari(r, z_.kakuritu));
  }
  int NonKakuhenPick() { return static_cast<int>(draw::Slot(r_.Next(), 7)); }
  int KakuhenPick() { return static_cast<int>(draw::Slot(r_.Next(), 6)); }
  int AnySymbol() { return static_cast<int>(draw::Slot(r_.Next(), 13)); }
  bool NonKakuhenByRate() { return draw::KakuhenRate(r_.Next(), z_.kakuhenritu) >= 1000; }
  bool Slides() { return draw::Slot(r_.Next(), 100) != 0; }
  // A normal-mode miss: the stop style, and whether a reach follows.
  bool MissStop(int16_t& suberi) {
    if (draw::Slot(r_.Next(), 5) != 0) {
      suberi = 0;
      return draw::Slot(r_.Next(), 195) <= 1;
    }
    suberi = 1;
    return draw::Slot(r_.Next(), 3) == 0;
  }
  int16_t JackpotReach() { return Kind(draw::Slot(r_.Next(), 345), draw::kJackpotReachBounds); }
  int16_t MissReach() { return Kind(draw::Slot(r_.Next(), 8931), draw::kMissReachBounds); }

 private:
  template <std::size_t N>
  static int16_t Kind(double a, const int (&bounds)[N]) {
    for (std::size_t k = 0; k < N; ++k) {
      if (a <= bounds[k]) return static_cast<int16_t>(k + 1);
    }
    return static_cast<int16_t>(N);
  }

  Random& r_;
  const Zentei& z_;
};

// The same decisions by one generator word and an integer compare each.
// A miss is booked as atari 0: only "1 or not" is ever read of it.
class CutoffDraws {
 public:
  CutoffDraws(SeededRandom& words, const PremiseCutoffs& cuts)
      : w_(words), c_(cuts), f_(cuts.fixed) {}

  int16_t Atari(bool cr_kakuhen) {
    const uint64_t u = Word();
    const bool hit = cr_kakuhen ? u >= c_.kakuhen_lo && u < c_.kakuhen_hi
                                : u >= c_.normal_lo && u < c_.normal_hi;
    return hit ? 1 : 0;
  }
  int NonKakuhenPick() { return CountReached(Word(), f_.slot7); }
  int KakuhenPick() { return CountReached(Word(), f_.slot6); }
  int AnySymbol() { return CountReached(Word(), f_.slot13); }
  bool NonKakuhenByRate() { return Word() >= c_.non_kakuhen_rate; }
  bool Slides() { return Word() >= f_.slides; }
  // Either stop style takes one more word, so neither needs a branch: one in
  // five spins would otherwise be a mispredicted jump.
  bool MissStop(int16_t& suberi) {
    const bool slow = Word() >= f_.slow_stop;
    const uint64_t u = Word();
    suberi = slow ? 0 : 1;
    return u < (slow ? f_.reach_after_slow : f_.reach_after_slide);
  }
  int16_t JackpotReach() {
    return static_cast<int16_t>(1 + CountReached(Word(), f_.jackpot_reach));
  }
  int16_t MissReach() { return static_cast<int16_t>(1 + CountReached(Word(), f_.miss_reach)); }

 private:
  uint64_t Word() { return w_.NextWord() >> 11; }

  SeededRandom& w_;
  const PremiseCutoffs& c_;
  const FixedCutoffs& f_;
};

// The cut-off draw with its jackpot word already decided.
template <bool kHit>
class DecidedDraws : public CutoffDraws {
 public:
  using CutoffDraws::CutoffDraws;
  int16_t Atari(bool /*cr_kakuhen*/) { return kHit ? 1 : 0; }
};

}  // namespace

void Simulation::DrawByFormulas() {
  random_.Reseed();
  FormulaDraws draws(random_, zentei_);
  DrawWith(draws);
}

void Simulation::DrawByCutoffs() {
  if (reseeds_) random_.Reseed();
  CutoffDraws draws(*words_, Derived().cutoffs);
  DrawWith(draws);
}

void Simulation::DrawJackpotByCutoffs() {
  DecidedDraws<true> draws(*words_, Derived().cutoffs);
  DrawWith(draws);
}

void Simulation::DrawMissByCutoffs() {
  DecidedDraws<false> draws(*words_, Derived().cutoffs);
  DrawWith(draws);
}

template <class Draws>
void Simulation::DrawWith(Draws& d) {
  Yugi& y = yugi;
  y.atari = 0;
  y.egara = 0;
  y.reach = 0;
  y.suberi = 0;

  y.atari = d.Atari(y.kakuhen == 1 && RulesOf(genkinki).raised_odds);

  if (y.atari == 1) {
    const float n = y.kakuhen == 1 ? y.renchansu : 0.0f;
    const float b = zentei_.limiter - 1;
    // A chain that has reached the limiter ends here. With a limiter that is
    // not a whole number the count steps over b instead of meeting it, and the
    // chain must end there too, or 確変 would never end that day.
    if (n >= b) {
      y.egara = static_cast<int16_t>(NonKakuhenSlot(d.NonKakuhenPick()));
      // Only "below 1" is ever asked of keizoku; saturate so that a long run
      // of limiter-1 first hits cannot overflow it.
      y.keizoku =
          static_cast<int16_t>(std::max<int>(y.keizoku - 1, std::numeric_limits<int16_t>::min()));
    } else {
      if (zentei_.kakuhenritu == 2.17f) {
        y.egara = static_cast<int16_t>(d.AnySymbol());
      } else if (d.NonKakuhenByRate()) {
        y.egara = static_cast<int16_t>(NonKakuhenSlot(d.NonKakuhenPick()));
      } else {
        y.egara = static_cast<int16_t>(KakuhenSlot(d.KakuhenPick()));
      }
      if (IsKakuhenEgara(y.egara)) {
        y.keizoku = 1;
      } else {
        y.keizoku = static_cast<int16_t>(std::max(y.keizoku - 1, 0));
      }
    }

    if (y.kakuhen == 1) {
      y.reach = 9;
      y.suberi = 0;
    } else {
      y.reach = d.JackpotReach();
      y.suberi = d.Slides() ? 1 : 0;
    }
  } else if (y.kakuhen == 1) {
    y.reach = 0;
    y.suberi = 0;
  } else if (d.MissStop(y.suberi)) {
    y.reach = d.MissReach();
  }

  y.phase = y.digimode == DisplayMode::kHideAll ? Phase::kSettle : Phase::kAnimate;
}

}  // namespace pokomaru
