#include "engine/binomial.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pokomaru {
namespace {

// The chances of 0 .. n of n trials, by the recurrence from the nearer
// end's first term, which stays in range up to a thousand trials.
std::vector<double> BinomialChances(uint64_t n, double p) {
  const bool mirrored = p > 0.5;
  const double q = mirrored ? 1 - p : p;
  std::vector<double> chance(n + 1, 0.0);
  if (q > 0) {
    const double ratio = q / (1 - q);
    double term = std::pow(1 - q, static_cast<double>(n));
    for (uint64_t k = 0; k <= n; ++k) {
      chance[k] = term;
      if (k < n) term *= ratio * static_cast<double>(n - k) / static_cast<double>(k + 1);
    }
  } else {
    chance[0] = 1;
  }
  if (mirrored) std::reverse(chance.begin(), chance.end());
  return chance;
}

}  // namespace

StoredBinomial::StoredBinomial(double p) {
  for (std::size_t n = 0; n < kBlock; ++n) small_[n] = AliasTable(BinomialChances(n, p));
  for (std::size_t a = 1; a < kBlocks; ++a) {
    blocks_[a] = AliasTable(BinomialChances(a * kBlock, p));
  }
}

}  // namespace pokomaru
