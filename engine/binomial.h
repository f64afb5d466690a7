#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/alias_table.h"

namespace pokomaru {

// One chance's binomial for any number of trials, drawn as the sum of
// binomials of stored sizes, up to 63 trials and multiples of 64 up to 960,
// each from its alias table by one word.
class StoredBinomial {
 public:
  explicit StoredBinomial(double p);

  // Binomial(n, p), one word below 2^53 from `word` for each stored size it
  // is made of: as many 960s as fit, then the largest multiple of 64, then
  // the rest.
  template <class Words>
  uint64_t operator()(uint64_t n, Words&& word) const {
    uint64_t count = 0;
    while (n >= kBlock) {
      const uint64_t a = std::min<uint64_t>(n / kBlock, kBlocks - 1);
      count += blocks_[a].Draw(word());
      n -= a * kBlock;
    }
    if (n > 0) count += small_[n].Draw(word());
    return count;
  }

  // The chance the stored size n (below 64, or a multiple of 64 up to 960)
  // gives to a count of k.
  double Chance(uint64_t n, uint64_t k) const {
    return (n < kBlock ? small_[n] : blocks_[n / kBlock]).Chance(k);
  }

 private:
  static constexpr std::size_t kBlock = 64;
  static constexpr std::size_t kBlocks = 16;

  std::array<AliasTable, kBlock> small_{};
  std::array<AliasTable, kBlocks> blocks_{};
};

}  // namespace pokomaru
