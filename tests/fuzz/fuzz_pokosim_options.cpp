// pokosim's command line. The input is split at NUL bytes: the first part is
// the preset file that any --config reads, the rest are the arguments.
// Any arguments go through the parser. A refused command line exits 2 with
// a message and writes nothing. An accepted one runs as the whole program
// (premise check, play, output; border and sweep too) with its length pinned
// to two days, at most three players on two threads, a sweep to at most three
// values an axis, a chart to at most 320 x 240 pixels, and every file it
// names moved into a folder of the fuzzer's own: it exits 0, or 2 for refused
// premises or a fault in play, each stream and file it writes is correct in
// its format, every figure finite and every count non-negative, the chart is
// a PNG or SVG, and no temporary file is left. --print-config writes a preset
// that reads back to the same options.
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/options.h"
#include "cli/pokosim.h"
#include "cli/premises.h"
#include "cli/sweep_axes.h"
#include "fuzz_check.h"
#include "plot/canvas.h"

namespace {

namespace fs = std::filesystem;
using pokomaru::cli::CommandLine;
using pokomaru::cli::Options;
using pokomaru::cli::OutputFormat;

// Names of figures that can never be below zero.
const std::set<std::string, std::less<>> kCounts = {"day",
                                                    "days",
                                                    "spins",
                                                    "normal_spins",
                                                    "kakuhen_spins",
                                                    "jackpots",
                                                    "first_hits",
                                                    "max_hamari",
                                                    "max_renchan",
                                                    "end_time",
                                                    "exchanged",
                                                    "spent",
                                                    "hours",
                                                    "player",
                                                    "players",
                                                    "seed",
                                                    "cash_spins",
                                                    "ball_spins",
                                                    "number",
                                                    "sd",
                                                    "se",
                                                    "spins_per_first_hit"};
// CSV columns that hold words rather than figures.
const std::set<std::string, std::less<>> kTextColumns = {"time", "kakuhen", "symbol", "type",
                                                         "figure"};
// Figures that a run too short to estimate, or a closed form that does not
// exist, leave empty.
const std::set<std::string, std::less<>> kMayBeEmpty = {
    "closed_form",        "simulated",          "simulated_lo", "simulated_hi",
    "balance_per_day_lo", "balance_per_day_hi", "per_hour_lo",  "per_hour_hi"};

const fs::path& Folder() {
  static const fs::path folder = [] {
    std::string name = (fs::temp_directory_path() / "pokosim-fuzz-XXXXXX").string();
    FUZZ_CHECK(mkdtemp(name.data()) != nullptr, "no temporary folder");
    return fs::path(name);
  }();
  return folder;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

bool IsNumber(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

void CheckFigure(const std::string& key, double x) {
  FUZZ_CHECK(std::isfinite(x), "%s is not finite", key.c_str());
  FUZZ_CHECK(!kCounts.contains(key) || x >= 0, "%s is %g", key.c_str(), x);
}

void CheckJsonValue(const nlohmann::json& v, const std::string& key) {
  if (v.is_object()) {
    for (const auto& [k, item] : v.items()) CheckJsonValue(item, k);
  } else if (v.is_array()) {
    for (const auto& item : v) CheckJsonValue(item, key);
  } else if (v.is_number()) {
    CheckFigure(key, v.get<double>());
  }
}

void CheckJson(const std::string& text) {
  const nlohmann::json v = nlohmann::json::parse(text, nullptr, false);
  FUZZ_CHECK(!v.is_discarded() && v.is_object(), "not a JSON document:\n%s", text.c_str());
  CheckJsonValue(v, "");
}

void CheckJsonLines(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) CheckJson(line);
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

void CheckCsv(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  std::vector<std::string> header;
  while (std::getline(lines, line)) {
    std::vector<std::string> fields = CsvFields(line);
    if (header.empty()) {
      header = std::move(fields);
      continue;
    }
    FUZZ_CHECK(fields.size() == header.size(), "%zu fields under %zu heads: %s", fields.size(),
               header.size(), line.c_str());
    for (std::size_t i = 0; i < fields.size(); ++i) {
      double x = 0;
      if (fields[i].empty() && kMayBeEmpty.contains(header[i])) continue;
      if (IsNumber(fields[i], x)) {
        CheckFigure(header[i], x);
      } else {
        FUZZ_CHECK(kTextColumns.contains(header[i]), "%s is \"%s\"", header[i].c_str(),
                   fields[i].c_str());
      }
    }
  }
}

// The table is for reading; it is checked for figures that are not numbers.
void CheckTable(const std::string& text) {
  std::string lower;
  for (char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  FUZZ_CHECK(lower.find("inf") == std::string::npos && lower.find("nan") == std::string::npos,
             "a figure that is not a number:\n%s", text.c_str());
}

void CheckFormat(OutputFormat format, const std::string& text) {
  switch (format) {
    case OutputFormat::kTable:
      CheckTable(text);
      break;
    case OutputFormat::kCsv:
      CheckCsv(text);
      break;
    case OutputFormat::kJsonl:
      CheckJsonLines(text);
      break;
    case OutputFormat::kJson:
      CheckJson(text);
      break;
  }
}

// Every --config names the preset file of this input.
std::vector<std::string> WithPreset(const std::vector<std::string>& args, const fs::path& preset) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") {
      out.insert(out.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
      break;
    }
    if (args[i].starts_with("--config=")) {
      out.push_back("--config=" + preset.string());
    } else if (args[i] == "--config") {
      out.push_back(args[i]);
      if (i + 1 < args.size()) {
        out.push_back(preset.string());
        ++i;
      }
    } else {
      out.push_back(args[i]);
    }
  }
  return out;
}

// The parsed options as a command line of their own, the run made short and
// its files moved into the fuzzer's folder.
// A swept axis cut to its first, middle and last values.
std::string AxisValues(const std::vector<double>& values) {
  std::vector<double> kept = values;
  if (kept.size() > 3) kept = {values.front(), values[values.size() / 2], values.back()};
  std::string text;
  for (double v : kept) text += (text.empty() ? "" : ",") + pokomaru::cli::PremiseText(v);
  return text;
}

std::vector<std::string> Pinned(const Options& o) {
  std::vector<std::string> args;
  if (o.command == pokomaru::cli::Command::kBorder) args.emplace_back("border");
  args.push_back("--type=" + std::string(pokomaru::RulesOf(o.genkinki).name));
  for (std::size_t i = 0; i < o.premises.size(); ++i) {
    if (o.premises[i]) {
      args.push_back("--" + std::string(pokomaru::cli::kPremiseOptions[i]) + "=" + *o.premises[i]);
    }
  }
  // After the premises: a premise after `sweep` is the sweep's own option.
  if (o.command == pokomaru::cli::Command::kSweep) {
    args.emplace_back("sweep");
    for (const pokomaru::cli::SweepAxisField& axis : pokomaru::cli::SweptAxes(o)) {
      args.push_back("--" + std::string(pokomaru::cli::kPremiseOptions[axis.entry]) + "=" +
                     AxisValues(o.*axis.values));
    }
  }
  args.push_back("--days=" + std::to_string(std::min<uint64_t>(o.days, 2)));
  if (o.seed) args.push_back("--seed=" + std::to_string(*o.seed));
  if (o.players) args.push_back("--players=" + std::to_string(std::min<uint64_t>(*o.players, 3)));
  if (o.threads) args.push_back("--threads=" + std::to_string(std::min<uint64_t>(*o.threads, 2)));
  args.push_back("--format=" + std::string(pokomaru::cli::FormatName(o.format)));
  if (o.history) args.emplace_back("--history");
  if (o.print_config) args.emplace_back("--print-config");
  const auto file = [&](const std::string& given, const char* option, const char* name) {
    if (!given.empty()) args.push_back(std::string(option) + "=" + (Folder() / name).string());
  };
  file(o.output, "--output", "records");
  file(o.summary, "--summary", "summary.json");
  file(o.jackpots, "--jackpots", "jackpots");
  file(o.bands, "--bands", "bands");
  if (!o.plot.empty()) {
    const bool svg = pokomaru::plot::FormatOf(o.plot) == pokomaru::plot::Format::kSvg;
    file(o.plot, "--plot", svg ? "chart.svg" : "chart.png");
    args.push_back("--plot-size=" + std::to_string(std::min(o.plot_width, 320)) + "x" +
                   std::to_string(std::min(o.plot_height, 240)));
  }
  return args;
}

// The preset spells out every premise, defaults included, in its own way,
// and the seed taken from the clock when none was given.
bool SameRun(const Options& a, const Options& b) {
  const pokomaru::cli::CheckedPremises pa = pokomaru::cli::CheckPremises(a);
  const pokomaru::cli::CheckedPremises pb = pokomaru::cli::CheckPremises(b);
  return a.genkinki == b.genkinki && pa.premises.zentei == pb.premises.zentei &&
         pa.messages == pb.messages && a.days == b.days && (!b.seed || a.seed == b.seed) &&
         a.players == b.players && a.threads == b.threads && a.format == b.format &&
         a.history == b.history;
}

pokomaru::cli::Environment Env() {
  pokomaru::cli::Environment env;
  env.cores = 2;
  env.clock_seed = [] { return uint64_t{7}; };
  return env;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> parts;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (std::size_t begin = 0;;) {
    const std::size_t end = input.find('\0', begin);
    parts.emplace_back(input.substr(begin, end == std::string_view::npos ? end : end - begin));
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
  const fs::path preset = Folder() / "preset.toml";
  WriteFile(preset, parts[0]);
  const std::vector<std::string> args =
      WithPreset(std::vector<std::string>(parts.begin() + 1, parts.end()), preset);

  CommandLine line;
  const CommandLine::Result parsed = line.Parse(args);
  if (parsed.outcome != CommandLine::Outcome::kRun) {
    // Nothing is played, so the program itself may take these arguments.
    std::ostringstream out;
    std::ostringstream err;
    const int status = pokomaru::cli::RunPokosim(args, out, err, Env());
    if (parsed.outcome == CommandLine::Outcome::kError) {
      FUZZ_CHECK(status == pokomaru::cli::kExitUsage, "refused with exit status %d", status);
      FUZZ_CHECK(out.str().empty() && err.str().starts_with("pokosim: ") && !parsed.text.empty(),
                 "refused: output \"%s\", message \"%s\"", out.str().c_str(), err.str().c_str());
    } else {
      FUZZ_CHECK(status == 0 && out.str() == parsed.text && !parsed.text.empty(),
                 "an answer with exit status %d", status);
    }
    return 0;
  }

  const Options& o = line.options();
  const std::vector<std::string> pinned = Pinned(o);
  CommandLine again;
  FUZZ_CHECK(again.Parse(pinned).outcome == CommandLine::Outcome::kRun,
             "the options as a command line of their own are refused");
  for (const char* name :
       {"records", "summary.json", "jackpots", "bands", "chart.png", "chart.svg"}) {
    fs::remove(Folder() / name);
  }
  std::ostringstream out;
  std::ostringstream err;
  const int status = pokomaru::cli::RunPokosim(pinned, out, err, Env());
  for (const auto& entry : fs::directory_iterator(Folder())) {
    const std::string name = entry.path().filename().string();
    FUZZ_CHECK(name.find(".part") == std::string::npos, "left behind: %s", name.c_str());
  }
  FUZZ_CHECK(status == 0 || status == pokomaru::cli::kExitUsage, "exit status %d: %s", status,
             err.str().c_str());
  if (status != 0) {
    FUZZ_CHECK(err.str().find("pokosim: ") != std::string::npos, "exit 2 without a message");
    CheckTable(out.str());  // what was written before the fault holds no non-number either
    return 0;
  }

  if (o.print_config) {
    const fs::path written = Folder() / "written.toml";
    WriteFile(written, out.str());
    CommandLine back;
    FUZZ_CHECK(back.Parse(std::vector<std::string>{"--config=" + written.string()}).outcome ==
                   CommandLine::Outcome::kRun,
               "the written preset is refused:\n%s", out.str().c_str());
    FUZZ_CHECK(SameRun(back.options(), again.options()), "the written preset reads otherwise:\n%s",
               out.str().c_str());
    return 0;
  }
  const std::string records = o.output.empty() ? out.str() : ReadFile(Folder() / "records");
  CheckFormat(o.format, records);
  if (!o.summary.empty()) CheckJson(ReadFile(Folder() / "summary.json"));
  if (!o.jackpots.empty()) CheckFormat(o.format, ReadFile(Folder() / "jackpots"));
  if (!o.bands.empty()) CheckFormat(o.format, ReadFile(Folder() / "bands"));
  if (!o.plot.empty()) {
    const std::string png = ReadFile(Folder() / "chart.png");
    const std::string svg = ReadFile(Folder() / "chart.svg");
    FUZZ_CHECK(png.starts_with("\x89PNG\r\n\x1a\n") || svg.starts_with("<?xml"),
               "no chart was drawn");
  }
  return 0;
}
