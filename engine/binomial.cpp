#include "engine/binomial.h"

#include <cmath>
#include <stdexcept>

namespace pokomaru {
namespace {

// Inversion from the first term (1 - p)^n, p at most one half: the least k
// whose distribution function passes v.
uint64_t BinomialFrom(double first, uint64_t n, double ratio, double v) {
  const auto& reciprocal = BinomialReciprocals();
  double term = first;
  double below = first;  // the chance of at most k
  uint64_t k = 0;
  while (v >= below && k < n) {
    term *= ratio * static_cast<double>(n - k) * reciprocal[k];
    ++k;
    below += term;
  }
  return k;
}

}  // namespace

const std::array<double, kBinomialPiece + 1>& BinomialReciprocals() {
  static const auto table = [] {
    std::array<double, kBinomialPiece + 1> r{};
    for (std::size_t k = 0; k < r.size(); ++k) r[k] = 1.0 / static_cast<double>(k + 1);
    return r;
  }();
  return table;
}

uint64_t BinomialByInversion(uint64_t n, double p, uint64_t u) {
  if (n == 0 || !(p > 0)) return 0;
  if (p >= 1) return n;
  // From the nearer end, so that the first term stays in range and the
  // search is short; the word mirrored, so the count still rises with it.
  if (p > 0.5) return n - BinomialByInversion(n, 1 - p, kWordRange - 1 - u);
  if (n > kBinomialPiece) throw std::invalid_argument("too many trials for one word");
  return BinomialFrom(std::pow(1 - p, static_cast<double>(n)), n, p / (1 - p),
                      static_cast<double>(u) * 0x1.0p-53);
}

StoredBinomial::StoredBinomial(double p)
    : mirrored_(p > 0.5), p_(mirrored_ ? 1 - p : p), ratio_(p_ / (1 - p_)) {
  for (std::size_t n = 0; n < kBlock; ++n) small_[n] = StartsFor(n);
  for (std::size_t a = 1; a < kBlocks; ++a) blocks_[a] = StartsFor(a * kBlock);
}

StoredBinomial::Starts StoredBinomial::StartsFor(uint64_t n) const {
  // The same recurrence, in the same order, as BinomialFrom.
  const auto& reciprocal = BinomialReciprocals();
  Starts starts;
  double term = std::pow(1 - p_, static_cast<double>(n));
  double below = term;
  uint64_t k = 0;
  for (std::size_t j = 0; j < kStarts; ++j) {
    const double from = static_cast<double>(j) / kStarts;
    while (!(below > from) && k < n) {
      term *= ratio_ * static_cast<double>(n - k) * reciprocal[k];
      ++k;
      below += term;
    }
    starts[j] = {term, below, k};
  }
  return starts;
}

}  // namespace pokomaru
