/*
 * Writes a players run's output: one record per player, then a summary of the whole run. The
 * summary gives how the final balances and hourly figures spread, the share of players ahead, the
 * bankroll percentiles and, when a bankroll is given, the ruin share. In the JSON format the
 * summary is one object handed to the RecordWriter's End. In the table format it is aligned text
 * with a balance histogram, written after the records are closed. WriteBands writes, day by day,
 * how the players' balances spread; each day's slice is sorted in place.
 */
#include "cli/player_output.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "batch/statistics.h"
#include "cli/text_format.h"
#include "engine/numbers.h"

namespace pokomaru::cli {
namespace {

using batch::Histogram;
using batch::kPercentiles;
using batch::Spread;

// The player and seed columns start at width 0; PlayerWriter's constructor sizes them from the
// run, and the remaining columns from kPlayerWidths.
constexpr auto kPlayerTable =
    HeadingsOf(batch::kPlayerColumns, std::array<Column, 2>{{{"player", 0}, {"seed", 0}}});

// The table's widths after the player's number and seed, which are sized to
// the run; they fit a long run's totals with commas.
constexpr std::array<std::size_t, batch::kPlayerColumns.size()> kPlayerWidths = {12, 8,  8, 10,
                                                                                 8,  12, 7};

// WriteBands fills cells[2 + i] from percentiles[i], so the labels after "mean" must follow
// kPercentiles' order.
constexpr std::array<Column, 2 + kPercentiles.size()> kBandColumns = {{
    {"day", 6},
    {"mean", 12},
    {"p5", 12},
    {"p25", 12},
    {"p50", 12},
    {"p75", 12},
    {"p95", 12},
}};

// The histogram's layout: 12 bins, a bar of at most 40 '#', a 10-wide label column, 14-wide figure
// columns and a 9-wide count column.
constexpr std::size_t kHistogramBins = 12;
constexpr std::size_t kBarWidth = 40;
constexpr std::size_t kLabelWidth = 10;
constexpr std::size_t kFigureWidth = 14;
constexpr std::size_t kCountWidth = 9;

// A balance of exactly 0 is not ahead. For example, {-500, 0, 1200, 300} gives 2 / 4 = 0.5. With
// no players this returns 0 instead of dividing by zero.
double ShareAhead(std::span<const double> balances) {
  if (balances.empty()) return 0;
  const auto ahead =
      std::count_if(balances.begin(), balances.end(), [](double b) { return b > 0; });
  return static_cast<double>(ahead) / static_cast<double>(balances.size());
}

// The statistic's label and its value, in output order.
struct Row {
  std::string label;
  double balance;
  double per_hour;
};

// The five fixed statistics come first, then one row per percentile labelled "p" plus its number.
// The JSON keys and the table labels therefore come from the same list.
std::vector<Row> SpreadRows(const Spread& balance, const Spread& per_hour) {
  std::vector<Row> rows = {{"mean", balance.mean, per_hour.mean},
                           {"sd", balance.sd, per_hour.sd},
                           {"se", balance.se, per_hour.se},
                           {"ci95_low", balance.ci95_low, per_hour.ci95_low},
                           {"ci95_high", balance.ci95_high, per_hour.ci95_high}};
  for (std::size_t i = 0; i < kPercentiles.size(); ++i) {
    rows.push_back(
        {"p" + std::to_string(kPercentiles[i]), balance.percentiles[i], per_hour.percentiles[i]});
  }
  return rows;
}

// NaN from an empty sample, or an infinity, prints as "-" so the columns stay aligned.
std::string TableFigure(double x) {
  return std::isfinite(x) ? FormatFigure(x) : "-";
}

// The yen each player needs never to run out: its lowest running balance,
// negated, sorted.
std::vector<double> SortedNeeds(std::span<const double> min_balances) {
  std::vector<double> needs;
  // A player who never dipped below zero needs nothing. For example, {-3000, 500, -100} becomes
  // {0, 100, 3000} after sorting.
  for (const double m : min_balances) needs.push_back(m < 0 ? -m : 0);
  std::sort(needs.begin(), needs.end());
  return needs;
}

// The p-th percentile of sorted values, between the closest ranks (R's
// type 7), as the other percentiles are.
double Percentile(std::span<const double> sorted, int p) {
  // The rank p * (n - 1) / 100 is kept in integers, with the remainder as the fraction. For
  // example, with n = 5 and p = 90: scaled = 360, below = 3, above = 4, part = 0.6. The result is
  // sorted[3] + 0.6 * (sorted[4] - sorted[3]). The clamp on above keeps p = 100 inside the vector.
  // An empty input gives NaN, which prints as "-".
  if (sorted.empty()) return std::numeric_limits<double>::quiet_NaN();
  const std::size_t scaled = static_cast<std::size_t>(p) * (sorted.size() - 1);
  const std::size_t below = scaled / 100;
  const std::size_t above = std::min(below + 1, sorted.size() - 1);
  const double part = static_cast<double>(scaled % 100) / 100;
  return part == 0 ? sorted[below] : sorted[below] + (sorted[above] - sorted[below]) * part;
}

// The share of players whose running balance went below -bankroll.
batch::Interval Ruin(std::span<const double> min_balances, double bankroll) {
  // The comparison is strict, so a player who loses exactly the bankroll is not ruined.
  // ShareInterval takes the total first, then the count.
  const auto ruined = std::count_if(min_balances.begin(), min_balances.end(),
                                    [bankroll](double m) { return m < -bankroll; });
  return batch::ShareInterval(static_cast<double>(min_balances.size()),
                              static_cast<double>(ruined));
}

}  // namespace

// The keys come out in insertion order: players, balance, per_hour, ahead, bankroll, then the
// three ruin keys only when a bankroll was given.
nlohmann::ordered_json PlayersSummary(const PlayerFigures& figures) {
  const std::span<const double> balances = figures.balances;
  const std::vector<Row> rows =
      SpreadRows(batch::SpreadOf(balances), batch::SpreadOf(figures.per_hour));
  nlohmann::ordered_json balance;
  nlohmann::ordered_json hourly;
  for (const Row& row : rows) {
    balance[row.label] = JsonValue(row.balance);
    hourly[row.label] = JsonValue(row.per_hour);
  }
  nlohmann::ordered_json summary;
  summary["players"] = balances.size();
  summary["balance"] = std::move(balance);
  summary["per_hour"] = std::move(hourly);
  summary["ahead"] = JsonValue(ShareAhead(balances));
  const std::vector<double> needs = SortedNeeds(figures.min_balances);
  nlohmann::ordered_json bankroll;
  for (const int p : kBankrollPercentiles) {
    bankroll["p" + std::to_string(p)] = JsonValue(Percentile(needs, p));
  }
  summary["bankroll"] = std::move(bankroll);
  if (figures.bankroll) {
    const batch::Interval ruin = Ruin(figures.min_balances, *figures.bankroll);
    summary["ruin"] = JsonValue(ruin.value);
    summary["ruin_lo"] = JsonValue(ruin.lo);
    summary["ruin_hi"] = JsonValue(ruin.hi);
  }
  return summary;
}

PlayerWriter::PlayerWriter(std::ostream& out, OutputFormat format, uint64_t players,
                           uint64_t last_seed)
    : headings_(kPlayerTable), writer_(out, format, "players", headings_) {
  // Each column is at least as wide as its heading ("player" is 6, "seed" is 4), otherwise as wide
  // as the largest value's digits. For example, a last seed of 12345678 gives a width of 8.
  headings_[0].width = std::max<std::size_t>(6, std::to_string(players).size());
  headings_[1].width = std::max<std::size_t>(4, std::to_string(last_seed).size());
  for (std::size_t i = 0; i < kPlayerWidths.size(); ++i) headings_[2 + i].width = kPlayerWidths[i];
}

void PlayerWriter::Begin(const nlohmann::ordered_json& run) {
  writer_.Begin(run);
}

void PlayerWriter::Player(uint64_t index, uint64_t seed, const batch::PlayerResult& r) {
  std::array<Cell, kPlayerTable.size()> cells;
  cells[0] = Cell::Count(index);
  cells[1] = Cell::Key(seed);
  // The player's own figures fill the cells after index and seed, in kPlayerColumns order.
  FillCells(r, batch::kPlayerColumns, cells.data() + 2);
  writer_.Row(cells);
}

void PlayerWriter::End(const PlayerFigures& figures) {
  const std::span<const double> balances = figures.balances;
  const std::span<const double> per_hour = figures.per_hour;
  // Only JSON carries the summary in the document. Other non-table formats return here and get no
  // summary.
  if (writer_.format() != OutputFormat::kTable) {
    if (writer_.format() == OutputFormat::kJson) {
      const nlohmann::ordered_json summary = PlayersSummary(figures);
      writer_.End(&summary);
    }
    return;
  }
  // The record table is closed before the summary text is appended directly to the same stream.
  writer_.End(nullptr);
  const std::vector<Row> rows = SpreadRows(batch::SpreadOf(balances), batch::SpreadOf(per_hour));
  std::string text = "\n" + AlignLeft("players", kLabelWidth) +
                     AlignRight(std::to_string(balances.size()), kFigureWidth) + "\n\n" +
                     AlignLeft("", kLabelWidth) + AlignRight("balance", kFigureWidth) +
                     AlignRight("時給", kFigureWidth) + '\n';
  for (const Row& row : rows) {
    text += AlignLeft(row.label, kLabelWidth) + AlignRight(TableFigure(row.balance), kFigureWidth) +
            AlignRight(TableFigure(row.per_hour), kFigureWidth) + '\n';
  }
  text += AlignLeft("ahead", kLabelWidth) +
          AlignRight(FixedText(ShareAhead(balances) * 100, 1) + "%", kFigureWidth) + "\n\n";
  const std::vector<double> needs = SortedNeeds(figures.min_balances);
  text += "bankroll never to run out\n";
  for (const int p : kBankrollPercentiles) {
    text += AlignLeft("p" + std::to_string(p), kLabelWidth) +
            AlignRight(TableFigure(Percentile(needs, p)), kFigureWidth) + '\n';
  }
  if (figures.bankroll) {
    const batch::Interval ruin = Ruin(figures.min_balances, *figures.bankroll);
    text += AlignLeft("ruin", kLabelWidth) +
            AlignRight(FixedText(ruin.value * 100, 1) + "%", kFigureWidth) + "  (95 % " +
            FixedText(ruin.lo * 100, 1) + " to " + FixedText(ruin.hi * 100, 1) + " %) at " +
            FormatFigure(*figures.bankroll) + " yen\n";
  }
  text += '\n';

  const Histogram hist = batch::HistogramOf(balances, kHistogramBins);
  text += "total balance\n" + AlignRight("from", kFigureWidth) + "   " +
          AlignRight("to", kFigureWidth) + AlignRight("players", kCountWidth) + '\n';
  // The fullest bin sets the scale. Nonzero bins get at least one '#' even when integer division
  // rounds to 0. For example, with most = 200 and n = 3: 3 * 40 / 200 = 0, so the bar is 1.
  const uint64_t most =
      hist.counts.empty() ? 0 : *std::max_element(hist.counts.begin(), hist.counts.end());
  for (std::size_t i = 0; i < hist.counts.size(); ++i) {
    const double from = hist.low + static_cast<double>(i) * hist.width;
    const uint64_t n = hist.counts[i];
    const std::size_t bar = n == 0 ? 0 : std::max<std::size_t>(1, n * kBarWidth / most);
    text += AlignRight(FormatFigure(from), kFigureWidth) + " .." +
            AlignRight(FormatFigure(from + hist.width), kFigureWidth) +
            AlignRight(std::to_string(n), kCountWidth) + "  " + std::string(bar, '#') + '\n';
  }
  // Balances that are not finite fall in no bin. Their count is right-aligned under the count
  // column: the width kFigureWidth * 2 + 3 spans "from", " .." and "to".
  if (hist.not_finite > 0) {
    text += AlignRight("not finite", kFigureWidth * 2 + 3) +
            AlignRight(std::to_string(hist.not_finite), kCountWidth) + '\n';
  }
  writer_.out() << text;
}

RecordWriter BandWriter(std::ostream& out, OutputFormat format) {
  return RecordWriter(out, format, "bands", kBandColumns);
}

void WriteBands(RecordWriter& writer, const nlohmann::ordered_json& run, uint64_t players,
                std::span<double> balances) {
  writer.Begin(run);
  // balances is day-major. With 3 players, day 2 is balances[3..5]. Each slice is sorted in place,
  // so the caller's data is reordered. With zero players no rows are written.
  const uint64_t days = players == 0 ? 0 : balances.size() / players;
  for (uint64_t d = 0; d < days; ++d) {
    const Spread s = batch::SpreadOfInPlace(balances.subspan(d * players, players));
    std::array<Cell, kBandColumns.size()> cells;
    cells[0] = Cell::Count(d + 1);
    cells[1] = Cell::Real(s.mean);
    for (std::size_t i = 0; i < kPercentiles.size(); ++i)
      cells[2 + i] = Cell::Real(s.percentiles[i]);
    writer.Row(cells);
  }
  writer.End(nullptr);
}

}  // namespace pokomaru::cli
