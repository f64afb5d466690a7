/*
 * Builds the border report as an ordered list of rows, each pairing a closed-form value from
 * BorderTheory with a simulated interval from DayEstimates. The simulated borders all come from
 * scaling the normal-spins-per-jackpot interval. The optional rows are placed by finding a named
 * row: day-balance percentiles go after balance_per_day, and border_mixed goes after border_cash.
 */
#include "analysis/border_figures.h"

#include <algorithm>
#include <array>

namespace pokomaru::analysis {
namespace {

// Multiplies the estimate and both bounds by one factor, since a constant factor carries straight
// through a ratio's interval.
batch::Interval Scaled(const batch::Interval& i, double k) {
  return {i.value * k, i.lo * k, i.hi * k};
}

}  // namespace

std::vector<BorderFigure> BorderFigures(const Zentei& z, const BorderTheory& t,
                                        const batch::DayEstimates& s,
                                        std::optional<double> cash_share) {
  // The border is 250 × normal spins / (dedama × jackpots): a ratio of sums
  // over days, so its interval is that ratio's.
  const batch::Interval border_4yen = Scaled(s.normal_spins_per_jackpot, 250 / z.dedama);
  // The list order is the report order, and the insertions below find their place by the names
  // balance_per_day and border_cash.
  std::vector<BorderFigure> figures = {
      {"spins_per_first_hit", t.spins_per_first_hit, s.spins_per_first_hit},
      {"kakuhen_chance", t.kakuhen_chance, std::nullopt},
      {"run_jackpot_chance", t.run_jackpot_chance, std::nullopt},
      {"jackpots_per_first_hit", t.jackpots_per_first_hit, s.jackpots_per_first_hit},
      // The day end takes the chain in force with it; completed by their
      // expected remainder, the cut chains give back the closed form.
      {"chains_cut_share", std::nullopt, s.chains_cut_share},
      {"jackpots_lost_per_first_hit", std::nullopt, s.jackpots_lost_per_first_hit},
      {"jackpots_per_first_hit_completed", t.jackpots_per_first_hit,
       s.jackpots_per_first_hit_completed},
      {"balls_per_first_hit", t.balls_per_first_hit, Scaled(s.jackpots_per_first_hit, z.dedama)},
      {"border_4yen", t.border_4yen, border_4yen},
      {"border_cash", t.border_cash, Scaled(border_4yen, 4 / z.kankin)},
      {"yen_per_spin", t.yen_per_spin, std::nullopt},
      {"balls_per_spin", t.balls_per_spin, std::nullopt},
      {"spins_per_1000yen_cash", t.spins_per_1000yen_cash, std::nullopt},
      {"spins_per_1000yen_balls", t.spins_per_1000yen_balls, std::nullopt},
      {"balance_per_spin", std::nullopt, s.balance_per_spin},
      {"balance_per_day", std::nullopt, s.balance_per_day},
      {"per_hour", std::nullopt, s.balance_per_hour},
      {"cash_spin_share", std::nullopt, s.cash_spin_share},
      {"ahead_share", std::nullopt, s.ahead_share},
  };
  // Present only when every day's balance was kept.
  if (s.balance_percentiles) {
    // The day's spread beside its mean.
    static constexpr std::array<std::string_view, batch::kPercentiles.size()> kNames = {
        "day_balance_p5", "day_balance_p25", "day_balance_p50", "day_balance_p75",
        "day_balance_p95"};
    // Ties kNames to the percentile order, so a change to kPercentiles stops the build instead of
    // mislabelling rows.
    static_assert(batch::kPercentiles == std::array{5, 25, 50, 75, 95});
    auto at = std::find_if(figures.begin(), figures.end(),
                           [](const BorderFigure& f) { return f.figure == "balance_per_day"; }) +
              1;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      // insert invalidates earlier iterators and returns one to the new row; stepping past it puts
      // the next percentile after it, keeping p5 through p95 in order.
      at = figures.insert(at, {kNames[i], std::nullopt, (*s.balance_percentiles)[i]}) + 1;
    }
  }
  if (cash_share) {
    const double share = *cash_share;
    // Searched afresh because the percentile insertions above invalidate any earlier iterator.
    const auto after_cash =
        std::find_if(figures.begin(), figures.end(),
                     [](const BorderFigure& f) { return f.figure == "border_cash"; }) +
        1;
    // Example: with share 0.25 and 4 / kankin = 1.2, the factor is 0.25 × 1.2 + 0.75 = 1.05.
    figures.insert(after_cash, {"border_mixed", MixedBorder(t, z.kankin, share),
                                Scaled(border_4yen, share * (4 / z.kankin) + 1 - share)});
  }
  return figures;
}

}  // namespace pokomaru::analysis
