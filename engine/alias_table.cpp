/*
 * Builds a Walker alias table from a list of chances and reports the chance it gives a count.
 * Counts before the first and after the last chance of at least 2^-64 are trimmed. The rest are
 * scaled to average 1 and paired, each entry holding a 53-bit threshold and its alias's index.
 */
#include "engine/alias_table.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pokomaru {

AliasTable::AliasTable(const std::vector<double>& chance) {
  constexpr double kLeftOut = 0x1.0p-64;
  const std::size_t n = chance.size();
  std::size_t low = 0;
  while (low + 1 < n && !(chance[low] >= kLeftOut)) ++low;
  std::size_t high = n == 0 ? 0 : n - 1;
  while (high > low && !(chance[high] >= kLeftOut)) --high;
  const std::size_t size = n == 0 ? 1 : high - low + 1;
  // The alias index sits above bit 54, leaving 10 bits, so at most 1024 entries fit.
  if (size > std::size_t{1} << (64 - kAliasShift)) {
    throw std::invalid_argument("too many counts for an alias table");
  }
  double whole = 0;
  for (std::size_t k = low; k < low + size && k < n; ++k) whole += chance[k];
  low_ = low;
  size_ = size;
  entries_.assign(size, 0);
  // With no positive total, the one entry's threshold is the whole range, so every draw returns
  // low_.
  if (!(whole > 0)) {
    entries_[0] = uint64_t{1} << 53;
    return;
  }

  // Built as Vose does: each entry filled to the average by its own count
  // and, above its threshold, by one of those that had more.
  std::vector<double> scaled(size);
  std::vector<uint32_t> under;
  std::vector<uint32_t> over;
  for (std::size_t i = 0; i < size; ++i) {
    scaled[i] = chance[low + i] / whole * static_cast<double>(size);
    (scaled[i] < 1 ? under : over).push_back(static_cast<uint32_t>(i));
  }
  const auto set = [&](uint32_t i, double threshold, uint32_t alias) {
    const double in_words = std::clamp(threshold, 0.0, 1.0) * static_cast<double>(kWordRange);
    entries_[i] = static_cast<uint64_t>(std::llround(in_words)) | uint64_t{alias} << kAliasShift;
  };
  while (!under.empty() && !over.empty()) {
    const uint32_t small = under.back();
    under.pop_back();
    const uint32_t large = over.back();
    set(small, scaled[small], large);
    // Example: chances 0.5, 0.25, 0.25 scale to 1.5, 0.75, 0.75; entries 2 and 1 each take 0.25
    // from entry 0, which is left at exactly 1.
    scaled[large] -= 1 - scaled[small];
    if (scaled[large] < 1) {
      over.pop_back();
      under.push_back(large);
    }
  }
  // What is left is full to the average but for rounding.
  for (const uint32_t i : under) set(i, 1, i);
  for (const uint32_t i : over) set(i, 1, i);
}

double AliasTable::Chance(uint64_t k) const {
  double sum = 0;
  for (uint64_t i = 0; i < size_; ++i) {
    const uint64_t entry = entries_[i];
    // Each entry gives its threshold share to its own count and the rest to its alias.
    const double own = static_cast<double>(entry & kThreshold) / static_cast<double>(kWordRange);
    if (low_ + i == k) sum += own;
    if (low_ + (entry >> kAliasShift) == k) sum += 1 - own;
  }
  return sum / static_cast<double>(size_);
}

}  // namespace pokomaru
