#pragma once

#include <cstddef>
#include <cstdint>

#include "batch/records.h"
#include "batch/statistics.h"

namespace pokomaru::batch {

// Everything the estimates need, summed over days in the order they were
// added; merging blocks in a fixed order keeps the result exact to the bit.
struct DaySums {
  double days = 0;
  double ahead = 0;
  RatioSums per_day;            // balance / 1
  RatioSums per_spin;           // balance / spins
  RatioSums per_hour;           // balance / hours
  RatioSums jackpots;           // jackpots / first hits
  RatioSums spins_per_hit;      // normal spins / first hits
  RatioSums spins_per_jackpot;  // normal spins / jackpots, what the border is made of
  RatioSums cash_share;         // cash spins / paid spins
  void Add(const DayRecord& day);
  void Merge(const DaySums& other);

  // The sums as plain doubles in a fixed order, to carry them between
  // processes without a change to a single bit.
  static constexpr std::size_t kDoubles = 2 + 7 * 5;
  void Pack(double* out) const;
  static DaySums Unpack(const double* in);
};

struct DayEstimates {
  double days = 0;
  Interval balance_per_spin;
  Interval balance_per_day;
  Interval balance_per_hour;
  Interval ahead_share;  // a day ends with a balance above zero
  Interval cash_spin_share;
  Interval jackpots_per_first_hit;
  Interval spins_per_first_hit;
  Interval normal_spins_per_jackpot;
};

DayEstimates Estimate(const DaySums& sums);

}  // namespace pokomaru::batch
