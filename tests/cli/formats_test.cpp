// Every stream loaded as an analyst would load it: JSON with a real parser,
// CSV with a strict reader. The three machine formats must carry the same
// records, and only the JSON document adds the run and the summary.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "batch/statistics.h"
#include "cli/record_writer.h"
#include "cli_test_support.h"

namespace pokomaru::cli {
namespace {

using nlohmann::json;
using test::ParseJson;
using test::Pokosim;
using test::ReadCsv;
using test::TempDir;

constexpr uint64_t kSeed = 5;
constexpr uint64_t kPlayers = 7;
constexpr uint64_t kDays = 12;

// A CSV field read as the type of its JSON counterpart, as a loader told the
// column's type would read it (a symbol "4" stays text).
json CsvValue(const std::string& text, const json& like) {
  // Only the exact texts "true" and "false" become booleans; any other text stays text, so a
  // mismatch with JSON shows up as a type difference. Numbers go through `test::Number`, and every
  // other field is kept as written.
  if (like.is_boolean())
    return text == "true" ? json(true) : text == "false" ? json(false) : json(text);
  if (like.is_number()) return test::Number(text);
  return text;
}

struct Stream {
  std::string kind;               // the records' key in the JSON document
  std::vector<std::string> args;  // besides --seed and --format
  std::string file;               // empty: standard output
  // The exact CSV header, in order.
  std::vector<std::string> columns;
  bool summary;  // the JSON document closes with one
};

void PrintTo(const Stream& s, std::ostream* os) {
  *os << s.kind;
}

// The same fourteen day columns that the day-records test expects.
const std::vector<std::string> kDayKeys = {
    "day",        "spins",      "normal_spins", "kakuhen_spins", "jackpots",
    "first_hits", "max_hamari", "max_renchan",  "end_time",      "exchanged",
    "spent",      "balance",    "cash_spins",   "ball_spins"};

// The day and jackpot streams come from one player over 12 days; the player and band streams come
// from 7 players over 4 days. The jackpot and band streams are written to the file named after
// their flag, and only the day and player documents carry a summary.
const Stream kStreams[] = {
    {"days", {"--days", std::to_string(kDays)}, "", kDayKeys, true},
    {"players",
     {"--players", std::to_string(kPlayers), "--days", "4"},
     "",
     {"player", "seed", "balance", "hours", "per_hour", "first_hits", "jackpots", "min_balance",
      "min_day"},
     true},
    {"jackpots",
     {"--days", std::to_string(kDays)},
     "--jackpots",
     {"day", "number", "time", "spins", "symbol", "kakuhen", "seconds", "first_hit", "chain",
      "in_chain", "mode"},
     false},
    {"bands",
     {"--players", std::to_string(kPlayers), "--days", "4"},
     "--bands",
     {"day", "mean", "p5", "p25", "p50", "p75", "p95"},
     false},
};

class FormatsTest : public testing::TestWithParam<Stream> {
 protected:
  // The stream's text in `format`.
  std::string Run(const std::string& format) {
    const Stream& s = GetParam();
    std::vector<std::string> args = s.args;
    args.insert(args.end(), {"--seed", std::to_string(kSeed), "--format", format});
    // Each format gets its own file name in `dir_`, so the three runs of one test never read each
    // other's output.
    const std::string path = dir_ / (s.kind + "." + format);
    // The file flag is followed by the path it writes to.
    if (!s.file.empty()) args.insert(args.end(), {s.file, path});
    const auto r = Pokosim(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return s.file.empty() ? r.out : test::ReadFile(path);
  }
  TempDir dir_;
};

TEST_P(FormatsTest, CsvJsonLinesAndJsonHoldTheSameRecords) {
  const Stream& s = GetParam();

  // The JSON Lines records decide the type each CSV field is read as.
  const std::vector<json> from_jsonl = test::ParseJsonLines(Run("jsonl"));
  ASSERT_FALSE(from_jsonl.empty());

  const auto table = ReadCsv(Run("csv"));
  EXPECT_EQ(table.header, s.columns);
  ASSERT_EQ(table.rows.size(), from_jsonl.size());
  std::vector<json> from_csv;
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    json record = json::object();
    for (std::size_t i = 0; i < table.header.size(); ++i) {
      // The CSV row is typed by the JSON Lines record at the same index, so this relies on both
      // streams listing the records in one order.
      record[table.header[i]] = CsvValue(table.rows[r][i], from_jsonl[r][table.header[i]]);
    }
    from_csv.push_back(record);
  }

  for (const json& record : from_jsonl) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items()) keys.push_back(key);
    // Each record has exactly as many keys as the CSV has columns.
    EXPECT_EQ(keys.size(), s.columns.size()) << record;  // one kind of record only
  }

  const json document = ParseJson(Run("json"));
  ASSERT_TRUE(document.is_object());
  std::vector<std::string> top;
  for (const auto& [key, value] : document.items()) top.push_back(key);
  // The document must have "run", the stream's key, and "summary" only for the streams that set
  // `summary`. Both lists are sorted, so the order in which keys come back does not matter.
  std::vector<std::string> expected_top = {"run", s.kind};
  if (s.summary) expected_top.push_back("summary");
  std::sort(top.begin(), top.end());
  std::sort(expected_top.begin(), expected_top.end());
  EXPECT_EQ(top, expected_top);
  const std::vector<json> from_json(document[s.kind].begin(), document[s.kind].end());

  // After the CSV is typed, all three formats must agree record for record.
  EXPECT_EQ(from_jsonl, from_csv);
  EXPECT_EQ(from_json, from_csv);

  const json& run = document["run"];
  EXPECT_EQ(run["program"], "pokosim");
  EXPECT_EQ(run["seed"], std::to_string(kSeed));
  EXPECT_EQ(run["type"], "cr");
  // No stream passes a premise, so these are the figures reported for the CR machine's defaults.
  EXPECT_EQ(run["premises"]["kakuhenritu"], 2.17);
  EXPECT_EQ(run["premises"]["hakokisei"], 3);
}

INSTANTIATE_TEST_SUITE_P(Streams, FormatsTest, testing::ValuesIn(kStreams),
                         [](const auto& info) { return info.param.kind; });

// A text field carrying CSV's own characters comes back whole through a
// strict reader: quoted, with its quotes doubled.
TEST(CsvText, QuotesOnlyWhatNeedsIt) {
  struct Case {
    std::string text;
    std::string field;  // as written
  };
  // A field is quoted only when it holds a comma, a quote or a newline, and its quotes are
  // doubled. Plain text, including non-ASCII text, and the empty string are written bare.
  const Case cases[] = {
      {"印篭", "印篭"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"", ""},
  };
  constexpr Column kColumns[] = {{"text", 8}, {"n", 4}};
  for (const Case& c : cases) {
    std::ostringstream out;
    // Calls go in order: `Begin` with an empty run object, one `Row`, then `End` with no summary.
    RecordWriter writer(out, OutputFormat::kCsv, "texts", kColumns);
    writer.Begin(nlohmann::ordered_json::object());
    const Cell row[] = {Cell::Text(c.text), Cell::Count(7)};
    writer.Row(row);
    writer.End(nullptr);
    // The CSV is exactly the header line and then the one row.
    EXPECT_EQ(out.str(), "text,n\n" + c.field + ",7\n") << c.text;
    const auto table = ReadCsv(out.str());
    ASSERT_EQ(table.rows.size(), 1U) << c.text;
    EXPECT_EQ(table.rows[0], (std::vector<std::string>{c.text, "7"}));
  }
}

TEST(SummaryFile, HoldsTheRunAndTheDocumentsSummary) {
  // Checked once for a single-player run and once for a multi-player cash run.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--days", "9"},
        std::vector<std::string>{"--players", "6", "--days", "3", "--type", "cash"}}) {
    TempDir dir;
    std::vector<std::string> with = args;
    with.insert(with.end(), {"-s", "11", "-f", "json", "--summary", dir / "summary.json"});
    const auto r = Pokosim(with);
    ASSERT_EQ(r.status, 0) << r.err;
    const json document = ParseJson(r.out);
    const json file = ParseJson(test::ReadFile(dir / "summary.json"));
    EXPECT_EQ(file, (json{{"run", document["run"]}, {"summary", document["summary"]}}));
    // `--summary` writes that one file and nothing else into the directory.
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"summary.json"});
  }
}

TEST(Bands, AreTheSpreadOfEachPlayersBalanceToThatDay) {
  TempDir dir;
  constexpr uint64_t days = 5;
  const auto r = Pokosim({"-s", std::to_string(kSeed), "-p", std::to_string(kPlayers), "-d",
                          std::to_string(days), "-f", "csv", "--bands", dir / "bands.csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto bands = ReadCsv(test::ReadFile(dir / "bands.csv"));
  ASSERT_EQ(bands.rows.size(), days);

  // Each player alone, its days' balances summed.
  std::vector<std::vector<double>> by_day(days);
  // The test relies on batch player p playing exactly as a single run with seed `kSeed + p`. Here,
  // 7 players give seeds 5 through 11.
  for (uint64_t p = 0; p < kPlayers; ++p) {
    const auto alone = ReadCsv(
        Pokosim({"-s", std::to_string(kSeed + p), "-d", std::to_string(days), "-f", "csv"}).out);
    double total = 0;
    // `by_day[d]` collects each player's running balance through day d + 1, not that day's balance
    // alone.
    for (uint64_t d = 0; d < days; ++d) {
      total += alone.At(d, "balance");
      by_day[d].push_back(total);
    }
  }
  for (uint64_t d = 0; d < days; ++d) {
    const batch::Spread s = batch::SpreadOf(by_day[d]);
    EXPECT_EQ(bands.At(d, "day"), static_cast<double>(d + 1));
    EXPECT_DOUBLE_EQ(bands.At(d, "mean"), s.mean) << "day " << d + 1;
    for (std::size_t i = 0; i < batch::kPercentiles.size(); ++i) {
      // Column names come from the percentile values, so 50 gives "p50".
      const std::string column = "p" + std::to_string(batch::kPercentiles[i]);
      EXPECT_DOUBLE_EQ(bands.At(d, column), s.percentiles[i]) << "day " << d + 1 << " " << column;
    }
  }
  // The players' last band is the summary's balance spread.
  const json summary =
      ParseJson(Pokosim({"-s", std::to_string(kSeed), "-p", std::to_string(kPlayers), "-d",
                         std::to_string(days), "-f", "json"})
                    .out)["summary"];
  // The last day's band is the spread of the players' final balances, so its median must equal the
  // summary's balance median.
  EXPECT_DOUBLE_EQ(summary["balance"]["p50"].get<double>(), bands.At(days - 1, "p50"));
}

TEST(Summary, AgreesWithThePlayerRecords) {
  const auto r =
      test::Pokosim({"--seed", "3", "--players", "11", "--days", "5", "--format", "json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto document = test::ParseJson(r.out);
  std::vector<double> balances;
  std::vector<double> per_hour;
  for (const auto& player : document["players"]) {
    balances.push_back(player["balance"].get<double>());
    per_hour.push_back(player["per_hour"].get<double>());
  }
  ASSERT_EQ(balances.size(), 11u);
  const auto& summary = document["summary"];
  EXPECT_EQ(summary["players"], 11);
  // The same spread checks run for both balance and per-hour figures.
  for (const auto& [key, values] :
       {std::pair{"balance", balances}, std::pair{"per_hour", per_hour}}) {
    const batch::Spread s = batch::SpreadOf(values);
    const auto& figures = summary[key];
    EXPECT_DOUBLE_EQ(figures["mean"].get<double>(), s.mean) << key;
    EXPECT_DOUBLE_EQ(figures["sd"].get<double>(), s.sd) << key;
    // The standard error is the standard deviation over the square root of the 11 players.
    EXPECT_NEAR(figures["se"].get<double>(), s.sd / std::sqrt(11.0), 1e-9) << key;
    // t(0.975, 10) = 2.2281
    EXPECT_NEAR(figures["ci95_high"].get<double>() - figures["ci95_low"].get<double>(),
                2 * 2.2281 * s.sd / std::sqrt(11.0), 1e-3 * s.sd)
        << key;
    // Index 2 is the median: the third of the five percentile columns, p5 to p95.
    EXPECT_DOUBLE_EQ(figures["p50"].get<double>(), s.percentiles[2]) << key;
  }
  // A balance of exactly zero does not count as ahead.
  const auto ahead =
      std::count_if(balances.begin(), balances.end(), [](double x) { return x > 0; });
  EXPECT_DOUBLE_EQ(summary["ahead"].get<double>(), static_cast<double>(ahead) / 11);
}

}  // namespace
}  // namespace pokomaru::cli
