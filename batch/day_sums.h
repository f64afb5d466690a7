#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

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
  // The chains the day end cut short, their expected remainder and the
  // jackpots with that remainder, each per first hit.
  RatioSums chains_cut;
  RatioSums jackpots_lost;
  RatioSums jackpots_completed;
  // `cut_remainder`: the jackpots still to come on average of the chain the
  // day end cut short, if it cut one.
  void Add(const DayRecord& day, std::optional<double> cut_remainder = std::nullopt);
  // Appends the other's balances after these: merged in day order, they
  // stay in day order.
  void Merge(const DaySums& other);

  // Each day's balance in day order, where the run keeps them for the day's
  // distribution; a float holds the engine's balance exactly. Not a sum:
  // it travels apart from them.
  std::vector<float> balances;

  // The sums as plain doubles in a fixed order, to carry them between
  // processes without a change to a single bit.
  static constexpr std::size_t kDoubles = 2 + 10 * 5;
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
  Interval chains_cut_share;
  Interval jackpots_lost_per_first_hit;
  Interval jackpots_per_first_hit_completed;
  // The day balance at kPercentiles, exact order statistics, with the
  // order statistics that bound each at 95 % (the binomial's normal
  // approximation); only where every day's balance was kept.
  std::optional<std::array<Interval, kPercentiles.size()>> balance_percentiles;
};

DayEstimates Estimate(const DaySums& sums);

}  // namespace pokomaru::batch
