#include "cli/player_output.h"

#include <algorithm>
#include <string>

#include "cli/summary.h"
#include "cli/text_format.h"
#include "engine/numbers.h"

namespace pokomaru::cli {
namespace {

constexpr std::size_t kHistogramBins = 12;
constexpr std::size_t kBarWidth = 40;
constexpr std::size_t kLabelWidth = 8;
constexpr std::size_t kFigureWidth = 14;
constexpr std::size_t kCountWidth = 9;

double ShareAhead(std::span<const double> balances) {
  if (balances.empty()) return 0;
  const auto ahead =
      std::count_if(balances.begin(), balances.end(), [](double b) { return b > 0; });
  return static_cast<double>(ahead) / static_cast<double>(balances.size());
}

// The statistic's label and its value in a Spread, in output order.
struct Row {
  std::string label;
  double balance;
  double per_hour;
};

std::vector<Row> SpreadRows(const Spread& balance, const Spread& per_hour) {
  std::vector<Row> rows = {{"mean", balance.mean, per_hour.mean}, {"sd", balance.sd, per_hour.sd}};
  for (std::size_t i = 0; i < kPercentiles.size(); ++i) {
    rows.push_back(
        {"p" + std::to_string(kPercentiles[i]), balance.percentiles[i], per_hour.percentiles[i]});
  }
  return rows;
}

}  // namespace

PlayerWriter::PlayerWriter(std::ostream& out, OutputFormat format) : out_(out), format_(format) {}

void PlayerWriter::Begin() {
  if (format_ == OutputFormat::kCsv) {
    out_ << "player,seed,balance,hours,per_hour,first_hits,jackpots\n";
  }
}

void PlayerWriter::Player(uint64_t index, uint64_t seed, const PlayerResult& r) {
  switch (format_) {
    case OutputFormat::kCsv:
      out_ << index << ',' << seed << ',' << WholeText(r.balance) << ',' << FixedText(r.hours, 1)
           << ',' << WholeText(r.per_hour) << ',' << WholeText(r.first_hits) << ','
           << WholeText(r.jackpots) << '\n';
      break;
    case OutputFormat::kJson:
      out_ << "{\"player\":" << index << ",\"seed\":" << seed
           << ",\"balance\":" << WholeText(r.balance) << ",\"hours\":" << FixedText(r.hours, 1)
           << ",\"per_hour\":" << WholeText(r.per_hour)
           << ",\"first_hits\":" << WholeText(r.first_hits)
           << ",\"jackpots\":" << WholeText(r.jackpots) << "}\n";
      break;
    case OutputFormat::kTable:
      break;  // the table summarises only
  }
}

void PlayerWriter::End(std::span<const double> balances, std::span<const double> per_hour) {
  const Spread b = SpreadOf(balances);
  const Spread h = SpreadOf(per_hour);
  const double ahead = ShareAhead(balances);
  const std::vector<Row> rows = SpreadRows(b, h);

  switch (format_) {
    case OutputFormat::kCsv:
      // A second block after a blank line: one statistic a row.
      out_ << "\nstatistic,balance,per_hour\n";
      for (const Row& row : rows) {
        out_ << row.label << ',' << WholeText(row.balance) << ',' << WholeText(row.per_hour)
             << '\n';
      }
      out_ << "ahead," << FixedText(ahead, 4) << ",\n";
      break;
    case OutputFormat::kJson: {
      const auto object = [&](bool of_balance) {
        std::string text = "{";
        for (std::size_t i = 0; i < rows.size(); ++i) {
          if (i > 0) text += ',';
          text += JsonString(rows[i].label) + ':' +
                  WholeText(of_balance ? rows[i].balance : rows[i].per_hour);
        }
        return text + '}';
      };
      out_ << "{\"summary\":{\"players\":" << balances.size() << ",\"balance\":" << object(true)
           << ",\"per_hour\":" << object(false) << ",\"ahead\":" << FixedText(ahead, 4) << "}}\n";
      break;
    }
    case OutputFormat::kTable: {
      out_ << AlignLeft("players", kLabelWidth)
           << AlignRight(std::to_string(balances.size()), kFigureWidth) << "\n\n"
           << AlignLeft("", kLabelWidth) << AlignRight("balance", kFigureWidth)
           << AlignRight("時給", kFigureWidth) << '\n';
      for (const Row& row : rows) {
        out_ << AlignLeft(row.label, kLabelWidth)
             << AlignRight(FormatFigure(row.balance), kFigureWidth)
             << AlignRight(FormatFigure(row.per_hour), kFigureWidth) << '\n';
      }
      out_ << AlignLeft("ahead", kLabelWidth)
           << AlignRight(FixedText(ahead * 100, 1) + "%", kFigureWidth) << "\n\n";

      const Histogram hist = HistogramOf(balances, kHistogramBins);
      const uint64_t most = *std::max_element(hist.counts.begin(), hist.counts.end());
      out_ << "total balance\n"
           << AlignRight("from", kFigureWidth) << "   " << AlignRight("to", kFigureWidth)
           << AlignRight("players", kCountWidth) << '\n';
      for (std::size_t i = 0; i < hist.counts.size(); ++i) {
        const double from = hist.low + static_cast<double>(i) * hist.width;
        const uint64_t n = hist.counts[i];
        const std::size_t bar = n == 0 ? 0 : std::max<std::size_t>(1, n * kBarWidth / most);
        out_ << AlignRight(FormatFigure(from), kFigureWidth) << " .."
             << AlignRight(FormatFigure(from + hist.width), kFigureWidth)
             << AlignRight(std::to_string(n), kCountWidth) << "  " << std::string(bar, '#') << '\n';
      }
      break;
    }
  }
}

}  // namespace pokomaru::cli
