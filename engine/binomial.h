#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/draw_cutoffs.h"

namespace pokomaru {

// A binomial's first term stays a normal double up to this many trials at a
// chance of at most one half.
inline constexpr uint64_t kBinomialPiece = 1000;

// 1/(k + 1) for k up to kBinomialPiece: the terms' recurrence multiplies
// where a divide would hold up its chain.
const std::array<double, kBinomialPiece + 1>& BinomialReciprocals();

// A binomial count of n trials of chance p by inversion from one word u
// below 2^53: the least k whose distribution function passes u / 2^53,
// the terms by the recurrence from (1 - p)^n. Above one half the chance is
// mirrored, so the count still rises with the word. Throws
// std::invalid_argument for more than kBinomialPiece trials.
uint64_t BinomialByInversion(uint64_t n, double p, uint64_t u);

// One chance's binomial for any number of trials, drawn as the sum of
// binomials of stored sizes: up to 63 trials, and multiples of 64 up to 960.
// Each is inverted from a start stored for each eighth of the word's range,
// the least count whose distribution function passes that eighth, so the
// answer lies at or a step or two above it; a size's count is the one
// BinomialByInversion gives for the same word. The few sizes keep the
// starts in the first-level cache, which a row for every size up to a
// thousand did not.
class StoredBinomial {
 public:
  explicit StoredBinomial(double p);

  // Binomial(n, p), one word from `word` for each stored size it is made of:
  // as many 960s as fit, then the largest multiple of 64, then the rest.
  template <class Words>
  uint64_t operator()(uint64_t n, Words&& word) const {
    uint64_t count = 0;
    while (n >= kBlock) {
      const uint64_t a = std::min<uint64_t>(n / kBlock, kBlocks - 1);
      count += Invert(blocks_[a], a * kBlock, word());
      n -= a * kBlock;
    }
    if (n > 0) count += Invert(small_[n], n, word());
    return count;
  }

 private:
  static constexpr std::size_t kBlock = 64;
  static constexpr std::size_t kBlocks = 16;
  static constexpr int kStartBits = 3;
  static constexpr std::size_t kStarts = std::size_t{1} << kStartBits;
  struct Start {
    double term = 0;   // the chance of k
    double below = 0;  // the chance of at most k
    uint64_t k = 0;
  };
  using Starts = std::array<Start, kStarts>;

  Starts StartsFor(uint64_t n) const;

  uint64_t Invert(const Starts& starts, uint64_t n, uint64_t u) const {
    const uint64_t w = mirrored_ ? kWordRange - 1 - u : u;
    const double v = static_cast<double>(w) * 0x1.0p-53;
    const auto& reciprocal = BinomialReciprocals();
    // The word's top bits are its eighth: v is at least j / 8.
    const Start& s = starts[w >> (53 - kStartBits)];
    uint64_t k = s.k;
    double term = s.term;
    double below = s.below;
    while (v >= below && k < n) {
      term *= ratio_ * static_cast<double>(n - k) * reciprocal[k];
      ++k;
      below += term;
    }
    return mirrored_ ? n - k : k;
  }

  bool mirrored_;
  double p_;
  double ratio_;
  std::array<Starts, kBlock> small_{};
  std::array<Starts, kBlocks> blocks_{};
};

}  // namespace pokomaru
