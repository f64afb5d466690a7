#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw_cutoffs.h"

namespace pokomaru {

// Walker's alias table over the counts low .. low + size - 1: a word picks
// an entry, and the rest of it decides between the entry's own count and
// its alias, by integer compares, with no search and no branch. Counts
// whose chance is below 2^-64 are left out, a share of the whole far below
// what one word of 53 bits can tell.
class AliasTable {
 public:
  AliasTable() = default;
  // chance[k] for the counts 0 .. chance.size() - 1, summing to about 1;
  // at most 1024 of them above 2^-64.
  explicit AliasTable(const std::vector<double>& chance);

  // A count from one word below 2^53.
  uint64_t Draw(uint64_t u) const {
    // u * size / 2^53 is the entry, uniform; what is left, uniform within
    // it, is compared with the entry's threshold.
    const uint64_t x = u * size_;
    const uint64_t i = x >> 53;
    const uint64_t rest = x & (kWordRange - 1);
    const uint64_t entry = entries_[i];
    return low_ + (rest < (entry & kThreshold) ? i : entry >> kAliasShift);
  }

  // The chance the table gives to a count of k.
  double Chance(uint64_t k) const;

 private:
  // An entry: its threshold in 2^53ths (up to 2^53, so 54 bits) and above
  // it the alias's place in the table.
  static constexpr int kAliasShift = 54;
  static constexpr uint64_t kThreshold = (uint64_t{1} << kAliasShift) - 1;

  std::vector<uint64_t> entries_ = {uint64_t{1} << 53};  // 0 for sure
  uint64_t low_ = 0;
  uint64_t size_ = 1;
};

}  // namespace pokomaru
