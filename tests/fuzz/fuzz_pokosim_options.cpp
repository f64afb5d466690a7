// pokosim's command line: the input is split at NUL bytes into arguments.
// Any arguments go through the option parser; then, with the run's length
// pinned to two days (and at most three players on two threads), the whole
// program runs: options, premise check, play and output. A refused command
// line exits 2 with a message and no output; a run exits 0 (or 1 with its
// fault named) and writes its format correctly, every figure finite and
// every count non-negative.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/options.h"
#include "cli/pokosim.h"
#include "fuzz_check.h"

namespace {

using pokomaru::cli::OutputFormat;

// Names of figures that can never be below zero.
const std::set<std::string, std::less<>> kCounts = {
    "day",        "spins",       "normal_spins", "kakuhen_spins",      "jackpots", "first_hits",
    "max_hamari", "max_renchan", "end_time",     "exchanged",          "spent",    "hours",
    "player",     "seed",        "players",      "spins_per_first_hit"};

bool IsNumber(std::string_view text, double& value) {
  if (text.empty()) return false;
  const std::string s(text);
  char* end = nullptr;
  value = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

void CheckJsonValue(const nlohmann::json& v, const std::string& key) {
  if (v.is_object()) {
    for (const auto& [k, item] : v.items()) CheckJsonValue(item, k);
  } else if (v.is_array()) {
    for (const auto& item : v) CheckJsonValue(item, key);
  } else if (v.is_number()) {
    const double x = v.get<double>();
    FUZZ_CHECK(std::isfinite(x), "%s is not finite", key.c_str());
    FUZZ_CHECK(!kCounts.contains(key) || x >= 0, "%s is %g", key.c_str(), x);
  }
}

void CheckJson(const std::string& out) {
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    const nlohmann::json v = nlohmann::json::parse(line, nullptr, false);
    FUZZ_CHECK(!v.is_discarded() && v.is_object(), "not a JSON object: %s", line.c_str());
    CheckJsonValue(v, "");
  }
}

// Fields of one CSV record; a quoted field holds no quote of its own.
std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  FUZZ_CHECK(!quoted, "unbalanced quote: %s", line.c_str());
  return fields;
}

// Blocks apart by a blank line, each a header and its records.
void CheckCsv(const std::string& out) {
  std::istringstream lines(out);
  std::string line;
  std::vector<std::string> header;
  while (std::getline(lines, line)) {
    if (line.empty()) {
      header.clear();
      continue;
    }
    std::vector<std::string> fields = CsvFields(line);
    if (header.empty()) {
      header = std::move(fields);
      continue;
    }
    FUZZ_CHECK(fields.size() == header.size(), "%zu fields under %zu heads: %s", fields.size(),
               header.size(), line.c_str());
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (header[i] == "history" || header[i] == "statistic" || fields[i].empty()) continue;
      double x = 0;
      FUZZ_CHECK(IsNumber(fields[i], x), "%s is \"%s\"", header[i].c_str(), fields[i].c_str());
      FUZZ_CHECK(std::isfinite(x), "%s is not finite", header[i].c_str());
      FUZZ_CHECK(!kCounts.contains(header[i]) || x >= 0, "%s is %g", header[i].c_str(), x);
    }
  }
}

// The table is for reading; it is checked for figures that are not numbers.
void CheckTable(const std::string& out) {
  std::string lower;
  for (char c : out) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  FUZZ_CHECK(lower.find("inf") == std::string::npos && lower.find("nan") == std::string::npos,
             "a figure that is not a number:\n%s", out.c_str());
}

bool IsPinned(std::string_view arg, std::string_view name) {
  return arg == name ||
         (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (std::size_t begin = 0;;) {
    const std::size_t end = input.find('\0', begin);
    args.emplace_back(input.substr(begin, end == std::string_view::npos ? end : end - begin));
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
  if (args.size() == 1 && args[0].empty()) args.clear();

  // The parser alone takes anything, lengths included.
  const pokomaru::cli::ParsedOptions any = pokomaru::cli::ParseOptions(args);
  FUZZ_CHECK(any.error.empty() || any.error.starts_with("pokosim: "), "message \"%s\"",
             any.error.c_str());

  // The run's length is pinned; everything else stays as given.
  std::vector<std::string> pinned;
  bool players = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    if (IsPinned(a, "--days") || IsPinned(a, "--players") || IsPinned(a, "--threads")) {
      players = players || IsPinned(a, "--players");
      if (a.find('=') == std::string_view::npos) ++i;  // and its value
      continue;
    }
    pinned.push_back(args[i]);
  }
  for (const char* a : {"--days", "2"}) pinned.emplace_back(a);
  if (players) {
    for (const char* a : {"--players", "3", "--threads", "2"}) pinned.emplace_back(a);
  }

  const pokomaru::cli::ParsedOptions parsed = pokomaru::cli::ParseOptions(pinned);
  pokomaru::cli::Environment env;
  env.cores = 2;
  env.clock_seed = [] { return uint64_t{7}; };
  std::ostringstream out;
  std::ostringstream err;
  const int status = pokomaru::cli::RunPokosim(pinned, out, err, env);

  FUZZ_CHECK(status == 0 || status == 1 || status == 2, "exit status %d", status);
  if (status == 2) {
    FUZZ_CHECK(out.str().empty() && !err.str().empty(), "refused: output \"%s\", message \"%s\"",
               out.str().c_str(), err.str().c_str());
    return 0;
  }
  FUZZ_CHECK(parsed.error.empty(), "ran although the parser said: %s", parsed.error.c_str());
  if (parsed.options.help) return 0;
  if (status == 1) {
    FUZZ_CHECK(err.str().starts_with("pokosim: "), "a fault without its name: %s",
               err.str().c_str());
  }
  switch (parsed.options.format) {
    case OutputFormat::kJson:
      CheckJson(out.str());
      break;
    case OutputFormat::kCsv:
      CheckCsv(out.str());
      break;
    case OutputFormat::kTable:
      CheckTable(out.str());
      break;
  }
  return 0;
}
