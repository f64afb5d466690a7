/*
 * Turns the command line into Options through CLI11. The constructor binds most options to texts
 * in Bound (output files and flags go straight into Options), adds the border and sweep
 * subcommands, reads a --config preset inside a validator, and installs a formatter that wraps
 * help to 80 columns. Parse lets CLI11 answer help, version and syntax errors first. ReadGiven
 * then copies the texts the validators already accepted, and ReadTexts reads the others,
 * collecting one message per bad text. Conflict runs last, because it judges fields that only
 * ReadTexts fills.
 */
#include "cli/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "cli/plot_options.h"
#include "cli/preset_file.h"
#include "cli/preset_toml.h"
#include "cli/sweep_axes.h"
#include "generated/project_info.h"
#include "plot/canvas.h"

namespace pokomaru::cli {
namespace {

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Plain decimal digits only: CLI11's own conversion also takes "-1" (as
// 2^64 - 1), octal and hexadecimal, and saturates on overflow.
std::optional<uint64_t> WholeNumber(std::string_view text) {
  // Rejects empty text and any sign, space, prefix or other non-digit, so "-1", "+5" and "0x10"
  // all fail here before any conversion.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  uint64_t value = 0;
  // With only digits left, from_chars can fail only on overflow, so "18446744073709551616" gives
  // nullopt instead of a saturated value.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Example: WholeNumberIn(1, kMaxDays) accepts "30" and turns "0" or "3.5" into "needs a whole
// number from 1 to …, not "0"".
CLI::Validator WholeNumberIn(uint64_t low, uint64_t high) {
  const std::string range = std::to_string(low) + " to " + std::to_string(high);
  return CLI::Validator(
      [=](const std::string& text) -> std::string {
        const std::optional<uint64_t> n = WholeNumber(text);
        // Under CLI11's validator rule, an empty string accepts the text and any other string is
        // the error message.
        if (n && *n >= low && *n <= high) return "";
        return "needs a whole number from " + range + ", not " + Quoted(text);
      },
      "");
}

template <std::size_t N>
CLI::Validator OneOf(std::array<std::string_view, N> names) {
  std::string list;
  for (std::size_t i = 0; i < N; ++i) {
    // The first name gets no separator, the last gets " or ", the rest ", ": three names read "a,
    // b or c", two read "a or b".
    list += i == 0 ? "" : i + 1 == N ? " or " : ", ";
    list += names[i];
  }
  return CLI::Validator(
      [=](const std::string& text) -> std::string {
        // The match is exact and case-sensitive, so "CSV" fails where "csv" passes.
        if (std::find(names.begin(), names.end(), text) != names.end()) return "";
        return "is " + list + ", not " + Quoted(text);
      },
      "");
}

// Built at compile time from kMachineRules in the same order, so --type accepts exactly the rule
// names and nothing else.
constexpr auto kTypeNames = [] {
  std::array<std::string_view, kMachineRules.size()> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = kMachineRules[i].name;
  return names;
}();
constexpr std::array<std::string_view, 2> kMethodNames = {"spin", "event"};

constexpr std::array<std::string_view, 2> kPlotValueNames = {"per_day", "per_hour"};

// Indexed by premise entry, in the same order as kPremiseOptions, which AddPremiseOptions pairs
// with it by index.
constexpr std::array<std::string_view, kZenteiEntryCount> kPremiseHelp = {
    "jackpot probability 1/X (default 338; cash 230)",
    "balls paid per jackpot (default 2300)",
    "確変 (cash: 時短) symbol probability 1/X (default 2.17)",
    "most jackpots in one chain, X or 無制限 (default 5; cash 無制限)",
    "spins per 1000 yen (default 30)",
    "play hours per day from 9:00 (default 10)",
    "yen per ball at exchange (default 2.27)",
    "yen lost that ends the day, X or 無制限 (default 30000)",
    "business form, its text or 1..8 (default 3, 確変後無制限)",
    "lucky time service, its text or 1..4 (default 2, 9:00-10:00)",
    "box regulation, its text or 1..6 (default 3, ４箱)",
};

// Shown after the option list in --help.
constexpr std::string_view kFooter =
    R"(Each premise takes what the premise dialog takes; the defaults are the
machine type's own. The choice lists, by code:
  --eigyo        1 確変中持玉, 2 オール無制限, 3 確変後無制限, 4 3･7無制限,
                 5 3･7→4･9交換, 6 確変→4･9交換, 7 確変→4･6･9交換,
                 8 確変→49､37無制限
  --timeservice  1 なし, 2 9:00-10:00, 3 9:00-11:00, 4 9:00-12:00
  --hakokisei    1 規制なし, 2 ３箱, 3 ４箱, 4 ５箱, 5 ６箱, 6 ７箱

Formats: csv and jsonl hold one table (the days, the players with
--players, border's figures or sweep's points); json is one document
{"run": ..., "days"|"players"|"border"|"points": [...], "summary": ...};
table shows the records and the summary together. Sweep's borders go
below the table, to standard error for csv and jsonl, and into json's
summary and --summary FILE.
Percentiles (the players' summary and --bands) are exact: linear
interpolation between the closest ranks of all players' values (R's type 7).

A preset file is TOML with the long option names as keys, for example
  type = "cash"
  kakuritu = "230"
  days = 300
and a [border] or [sweep] section naming the command with its own options:
  [sweep]
  kaiten = "20,25,30"
--print-config writes the run's full settings in that form; every fault of
the file is reported with its line.

Exit status: 0 done; 1 a write error; 2 bad options, refused premises or an
error during play; 128 + the signal's number when interrupted.)";

// Columns a terminal gives the text: two for the wide forms of CJK scripts
// and full-width letters, one for everything else (half-width kana too).
std::size_t TerminalColumns(std::string_view text) {
  // Decodes UTF-8 by its lead byte alone. Example: "確" is E7 A2 BA; the lead gives length 3, the
  // bits give U+78BA, which lies in 0x2E80..0xA4CF, so it counts 2 columns. Half-width kana
  // (U+FF61 on) fall outside 0xFF00..0xFF60 and count 1.
  std::size_t columns = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    // Stops at the end of the text, so a cut-off sequence never reads past the view.
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
    columns += wide ? 2 : 1;
    // On a cut-off sequence this steps past the end, which simply ends the loop.
    i += length;
  }
  return columns;
}

// Breaks the text between words into lines of at most `width` columns.
std::string Wrapped(std::string_view text, std::size_t width) {
  // Splits on single spaces, so two spaces in a row make an empty word. A word wider than `width`
  // is kept whole on a line of its own. Example, width 10, "aaaa bbbb cc": "aaaa bbbb" takes
  // 4+1+4=9 columns, then 9+1+2=12 exceeds 10, so "cc" starts a new line.
  std::string out;
  std::size_t line = 0;
  while (!text.empty()) {
    // find gives npos for the last word; min turns that into the text's size.
    const std::size_t end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, end);
    // Skips the space after the word; min keeps remove_prefix in range after the last word.
    text.remove_prefix(std::min(end + 1, text.size()));
    const std::size_t columns = TerminalColumns(word);
    // `line > 0` keeps a break from ever opening a line, even before an over-wide word.
    if (line > 0 && line + 1 + columns > width) {
      out += '\n';
      line = 0;
    } else if (line > 0) {
      out += ' ';
      ++line;
    }
    out += word;
    line += columns;
  }
  return out;
}

// "-d, --days" as GNU programs write it, which help2man and bash completion
// read; CLI11 writes "-d,--days". Descriptions are wrapped so that --help
// fits 80 columns.
class HelpFormatter : public CLI::Formatter {
 public:
  static constexpr std::size_t kHelpColumns = 80;

  std::string make_option_name(const CLI::Option* opt, bool is_positional) const override {
    std::string name = CLI::Formatter::make_option_name(opt, is_positional);
    // Each search restarts at at + 2, past the space just inserted: "-d,--days" becomes "-d,
    // --days".
    for (std::size_t at = name.find(','); at != std::string::npos; at = name.find(',', at + 2)) {
      name.insert(at + 1, " ");
    }
    return name;
  }
  std::string make_option_desc(const CLI::Option* opt) const override {
    // The names take column_width_ (28, set in the constructor), so descriptions wrap at 52
    // columns.
    return Wrapped(opt->get_description(), kHelpColumns - column_width_);
  }
  // Wraps each line of the description on its own, so the line breaks written into the app's
  // description survive and empty lines stay empty.
  std::string make_description(const CLI::App* app) const override {
    const std::string text = CLI::Formatter::make_description(app);
    std::string out;
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      out += Wrapped(std::string_view(text).substr(start, end - start), kHelpColumns);
      if (end < text.size()) out += '\n';
      start = end + 1;
    }
    return out;
  }
  std::string make_subcommand(const CLI::App* sub) const override {
    std::stringstream out;
    CLI::detail::format_help(out, sub->get_display_name(),
                             Wrapped(sub->get_description(), kHelpColumns - column_width_),
                             column_width_);
    return out.str();
  }
};

}  // namespace

// The texts CLI11 fills in, read into Options once parsing succeeded.
struct CommandLine::Bound {
  // PresetReading is given a pointer to this, so the preset is read from memory once instead of
  // from the file again.
  std::string preset;  // the --config file's text, read once
  std::string type;
  std::array<std::string, kZenteiEntryCount> premises;
  // Kept so ReadGiven can tell a premise given, even given empty, from one left out.
  std::array<CLI::Option*, kZenteiEntryCount> premise_options{};
  std::string days;
  std::string seed;
  std::string players;
  std::string threads;
  std::string method;
  std::string format;
  std::string plot_size;
  // parsed() on these decides the command in ReadGiven.
  CLI::App* border = nullptr;
  CLI::App* sweep = nullptr;
  // The sweep's axes, as kSweepAxes.
  std::array<std::string, kSweepAxes.size()> sweep_axes;
  std::string plot_value;
  std::string cash_share;
  // Its count tells an empty --cash-share given from none, which the empty text alone cannot.
  CLI::Option* cash_share_option = nullptr;
  std::string bankroll;

  void AddPremiseOptions(CLI::App& app);
  void AddRunOptions(CLI::App& app);
  void AddOutputOptions(CLI::App& app, Options& o);
  void AddSubcommands(CLI::App& app);
  // The options given, into `o`; the texts that need a reading of their own
  // are left to ReadTexts.
  void ReadGiven(Options& o) const;
  // "--option: message" for each text that does not read, a line each;
  // empty when all do.
  std::string ReadTexts(Options& o) const;
};

namespace {

// The lines of a text, without empty ones.
std::vector<std::string> Lines(const std::string& text) {
  // A trailing line without '\n' is kept; blank lines, including the last one after a final '\n',
  // are dropped.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// What CLI11 makes of the arguments: nothing for a run, else the answer or
// the error.
std::optional<CommandLine::Result> ParseWithCli11(CLI::App& app,
                                                  std::span<const std::string> args) {
  using Outcome = CommandLine::Outcome;
  const auto error = [](std::string text) {
    return CommandLine::Result{Outcome::kError, std::move(text)};
  };
  // CLI11 skips argv[0]; the pointers stay valid because `args` outlives the parse.
  std::vector<const char*> argv = {"pokosim"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::CallForHelp&) {
    return CommandLine::Result{Outcome::kAnswered, app.help()};
  } catch (const CLI::CallForAllHelp&) {
    // AppFormatMode::All also lists the subcommands' options.
    return CommandLine::Result{Outcome::kAnswered, app.help("", CLI::AppFormatMode::All)};
  } catch (const CLI::CallForVersion& e) {
    return CommandLine::Result{Outcome::kAnswered, std::string(e.what()) + "\n"};
  } catch (const CLI::FileError& e) {
    return error("--config: " + std::string(e.what()));
  } catch (const CLI::ConfigError& e) {
    // One line per fault of the file.
    std::string text;
    // Example: two faults give two lines, each starting "--config: TOML ".
    for (const std::string& line : Lines(e.what())) {
      text += (text.empty() ? "" : "\n") + ("--config: TOML " + line);
    }
    return error(text);
  } catch (const CLI::ParseError& e) {
    return error(std::string(e.what()) + " (see --help)");
  }

  // The extras allow_extras let through, reported here as one error in the order given.
  std::vector<std::string> extras = app.remaining();
  // Every "--" is removed, not just the first.
  std::erase(extras, "--");  // it only ends the options
  if (!extras.empty()) {
    std::string list;
    for (const std::string& e : extras) list += (list.empty() ? "" : " ") + Quoted(e);
    // Example: extras "foo" and "bar" give: unexpected arguments "foo" "bar" (see --help).
    return error((extras.size() == 1 ? "unexpected argument " : "unexpected arguments ") + list +
                 " (see --help)");
  }
  // Nothing to answer: the caller goes on to read the bound texts.
  return std::nullopt;
}

// The keys a preset takes: every long option at the top level, and each
// subcommand's own in its section. What only answers or reads the preset
// has no key.
std::map<std::string, std::set<std::string>> PresetKeys(const CLI::App& app) {
  // Only long names become keys, so an option with a short name alone has none.
  const std::set<std::string> none = {"help", "help-all", "version", "config", "print-config"};
  const auto names = [&](const CLI::App& a) {
    std::set<std::string> keys;
    for (const CLI::Option* o : a.get_options()) {
      for (const std::string& name : o->get_lnames()) {
        if (!none.contains(name)) keys.insert(name);
      }
    }
    return keys;
  };
  std::map<std::string, std::set<std::string>> keys = {{"", names(app)}};
  // Each section holds only that subcommand's own options: [border] takes cash-share, [sweep] its
  // axes and plot-value.
  for (const CLI::App* sub : app.get_subcommands({})) keys[sub->get_name()] = names(*sub);
  return keys;
}

// "--kaiten" and the like, by entry.
constexpr auto kSweepOptionNames = [] {
  // Entries from eigyo on stay empty; only swept entries are looked up here.
  std::array<std::string_view, kZenteiEntryCount> names{};
  names[kEntKakuritu] = "--kakuritu";
  names[kEntDedama] = "--dedama";
  names[kEntKakuhenritu] = "--kakuhenritu";
  names[kEntLimiter] = "--limiter";
  names[kEntKaiten] = "--kaiten";
  names[kEntJikan] = "--playjikan";
  names[kEntKankin] = "--kankin";
  names[kEntGiveup] = "--giveup";
  return names;
}();

// Whether a sweep's option names an axis. One value of a premise other than
// kaiten or kankin is that premise, as it was before it could be swept: 無制限
// included, and without a column of its own.
bool IsAxisText(ZenteiEntry entry, std::string_view text) {
  // Example: --kakuritu 338 is the premise, while 300,338 or 300:340:10 is an axis.
  return IsPointColumn(entry) || text.find_first_of(",:") != std::string_view::npos;
}

// Options that cannot go together, as one line; empty when none clash.
// Kept whole: one flat list of clashes, read top to bottom.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
std::string Conflict(const Options& o) {
  // Returns the first clash in this order, so only one is reported even when several hold.
  if (o.command != Command::kRun) {
    const std::string name = o.command == Command::kBorder ? "border" : "sweep";
    if (o.players) return (name + " plays independent days and cannot go with --players");
    if (o.history || !o.jackpots.empty() || !o.bands.empty()) {
      return (name + " writes no history, jackpots or bands");
    }
    if (o.command == Command::kBorder && !o.plot.empty()) {
      return ("--plot draws days, players or a sweep; border has no chart");
    }
    const std::vector<SweepAxisField> swept = SweptAxes(o);
    if (o.command == Command::kSweep && swept.empty()) {
      return (
          "sweep needs --kaiten A:B:STEP or --kankin LIST, or the values of another premise: "
          "--kakuritu, --dedama, --kakuhenritu, --limiter, --playjikan or --giveup");
    }
    std::vector<SweepAxis> axes;
    std::string names;
    for (std::size_t i = 0; i < swept.size(); ++i) {
      const std::string_view name = kSweepOptionNames[swept[i].entry];
      // Each axis is named by its option and sized by the count of its parsed values, which
      // GridTooLarge weighs.
      axes.push_back({name, (o.*swept[i].values).size()});
      // Joined as "a", "a and b" or "a, b and c".
      names += (i == 0 ? "" : i + 1 == swept.size() ? " and " : ", ") + std::string(name);
    }
    // A third axis would need a cube of points, which no record or chart shows.
    if (swept.size() > 2) {
      return "sweep: " + names + " are " + std::to_string(swept.size()) +
             " axes; a sweep takes one, or two as a grid";
    }
    if (std::string grid = GridTooLarge(axes); !grid.empty()) return grid;
  }
  // Event play skips spins between jackpots, so there is no spin history to list.
  if (o.history && o.method == batch::Method::kEvent) {
    return (
        "--history lists every spin's history and cannot go with --method event, which "
        "plays from jackpot to jackpot; --jackpots FILE writes the jackpots");
  }
  if (o.history && o.players) {
    return ("--history shows one player's days and cannot go with --players");
  }
  // The bankroll's risk of ruin is part of the players' summary, so without --players it has
  // nothing to go with.
  if (o.bankroll && !o.players) return "--bankroll needs --players";
  if (o.history && o.format != OutputFormat::kTable) {
    return (
        "--history is display text for the table format; --jackpots FILE writes the "
        "jackpots as data");
  }
  if (!o.jackpots.empty() && o.players) {
    return ("--jackpots writes one player's jackpots and cannot go with --players");
  }
  if (!o.bands.empty()) {
    if (!o.players) return ("--bands needs --players");
    // Compared by division, so players × days is never formed and cannot overflow.
    if (*o.players > kMaxBandValues / o.days) {
      return ("--bands: " + std::to_string(*o.players) + " players x " + std::to_string(o.days) +
              " days is more than " + std::to_string(kMaxBandValues) + " balances (4 GiB) to hold");
    }
  }
  return {};
}

}  // namespace

CommandLine::CommandLine()
    : app_(std::make_unique<CLI::App>(
          "Plays the pachinko machine day after day with the digital display hidden and\n"
          "writes one record per finished day, or one per player with --players.",
          "pokosim")),
      bound_(std::make_unique<Bound>()) {
  CLI::App& app = *app_;
  // --version answers "pokosim (pokomaru) " and the project's version.
  app.set_version_flag("-V,--version", std::string("pokosim (pokomaru) ") + kProjectVersion);
  app.formatter(std::make_shared<HelpFormatter>());
  // HelpFormatter wraps descriptions in what is left of 80 columns after these 28.
  app.get_formatter()->column_width(28);
  // An option given twice takes its last value, as a shell alias expects.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.footer(std::string(kFooter));
  // The file is read inside the check so a missing or bad file fails parsing with its message; its
  // text then waits in bound_->preset.
  app.set_config("--config", "",
                 "read premises and run options from a TOML preset file; options on the "
                 "command line win")
      ->type_name("FILE")
      ->check(CLI::Validator(
          [this](const std::string& file) -> std::string {
            try {
              std::optional<std::string> text = ReadPresetFile(file, interrupted_);
              // A nullopt from ReadPresetFile means reading was interrupted; the preset is left
              // empty and the interruption recorded.
              preset_interrupted_ = !text;
              bound_->preset = std::move(text).value_or("");
            } catch (const std::runtime_error& e) {
              // The runtime_error's text becomes CLI11's validation message for --config.
              return e.what();
            }
            return "";
          },
          ""));
  // A preset key that matches no option is an error, not ignored.
  app.allow_config_extras(CLI::config_extras_mode::error);
  // Reported below, in the order given (CLI11 lists them last first).
  app.allow_extras();

  bound_->AddPremiseOptions(app);
  bound_->AddRunOptions(app);
  bound_->AddOutputOptions(app, options_);
  bound_->AddSubcommands(app);
  // At most one subcommand; none means a plain run.
  app.require_subcommand(0, 1);
  // Installed after every option and subcommand exists, because PresetKeys reads them from the
  // app; earlier, the preset would take fewer keys.
  app.config_formatter(
      PresetReading(&bound_->preset, std::make_shared<PresetToml>(PresetKeys(app))));
}

// Defaulted here, where Bound is complete, as unique_ptr's deleter needs.
CommandLine::~CommandLine() = default;

void CommandLine::Bound::AddPremiseOptions(CLI::App& app) {
  Bound& b = *this;
  app.add_option("--type", b.type, "machine type, cr or cash (default cr)")
      ->type_name("TYPE")
      ->check(OneOf(kTypeNames))
      ->group("Machine and premises");
  // Entries from kEntEigyo on are choices given by text or code, the earlier ones numbers, hence
  // TEXT against X.
  for (std::size_t i = 0; i < kZenteiEntryCount; ++i) {
    b.premise_options[i] = app.add_option("--" + std::string(kPremiseOptions[i]), b.premises[i],
                                          std::string(kPremiseHelp[i]))
                               ->type_name(i >= kEntEigyo ? "TEXT" : "X")
                               ->group("Machine and premises");
  }
}

void CommandLine::Bound::AddRunOptions(CLI::App& app) {
  Bound& b = *this;
  const std::string run = "Run";
  // Bound as text and checked by WholeNumberIn, so ReadGiven can read it without failing.
  app.add_option("-d,--days", b.days, "days each player plays (default 30)")
      ->type_name("N")
      ->check(WholeNumberIn(1, kMaxDays))
      ->group(run);
  app.add_option("-s,--seed", b.seed,
                 "64-bit seed (default: from the clock, printed on standard error)")
      ->type_name("S")
      ->check(WholeNumberIn(0, UINT64_MAX))
      ->group(run);
  app.add_option("-p,--players", b.players,
                 "N independent players, player i seeded with S + i (default: one player, "
                 "one record per day)")
      ->type_name("N")
      ->check(WholeNumberIn(1, kMaxPlayers))
      ->group(run);
  app.add_option("-t,--threads", b.threads,
                 "threads for --players, border and sweep (default: the machine's cores); the "
                 "output is the same for any number")
      ->type_name("T")
      ->check(WholeNumberIn(1, kMaxThreads))
      ->group(run);
  app.add_option("--method", b.method,
                 "spin: every spin, the very days the window plays (default); event: from "
                 "jackpot to jackpot, days with the same distribution many times faster, "
                 "without --history")
      ->type_name("METHOD")
      ->check(OneOf(kMethodNames))
      ->group(run);
  // Left unchecked here; ReadTexts reads it and rejects lists and negative sums.
  app.add_option("--bankroll", b.bankroll,
                 "with --players: the yen each player brings; the summary adds the risk of ruin, "
                 "the share of players whose running balance went below -YEN")
      ->type_name("YEN")
      ->group(run);
}

void CommandLine::Bound::AddOutputOptions(CLI::App& app, Options& o) {
  Bound& b = *this;
  const std::string output = "Output";
  app.add_option("-f,--format", b.format, "table, csv, jsonl or json (default table)")
      ->type_name("FORMAT")
      ->check(OneOf(kFormatNames))
      ->group(output);
  // Bound straight into Options, since a file name needs no reading.
  app.add_option("-o,--output", o.output, "write the records to FILE instead of standard output")
      ->type_name("FILE")
      ->group(output);
  app.add_option("--summary", o.summary,
                 "write the totals, or the players' summary, with the run's settings to FILE "
                 "as JSON")
      ->type_name("FILE")
      ->group(output);
  app.add_option("--jackpots", o.jackpots,
                 "write one record per jackpot to FILE in the chosen format (not with --players)")
      ->type_name("FILE")
      ->group(output);
  app.add_option("--bands", o.bands,
                 "with --players: write, for every day, the mean and the 5/25/50/75/95 "
                 "percentiles of the players' balance to that day, to FILE in the chosen format")
      ->type_name("FILE")
      ->group(output);
  app.add_flag("--history", o.history,
               "table format: also every history line of every day, END lines included (not "
               "with --players)")
      ->group(output);
  app.add_flag("--print-config", o.print_config,
               "write the run's full settings as a preset file and play nothing")
      ->group(output);
  app.add_option("--plot", o.plot,
                 "draw the run to FILE, .png or .svg: one player's days, the players' bands "
                 "(with --players) or the sweep")
      ->type_name("FILE")
      ->group(output);
  // Read by ParsePlotSize in ReadTexts, where a bad size becomes a "--plot-size:" message.
  app.add_option("--plot-size", b.plot_size, "the chart's size in pixels (default 800x500)")
      ->type_name("WxH")
      ->group(output);
}

void CommandLine::Bound::AddSubcommands(CLI::App& app) {
  Bound& b = *this;
  // The subcommands take every option above too, before or after their name.
  b.border = app.add_subcommand(
      "border",
      "the border and the expected value: the closed form of the premises beside the same "
      "under the full rules, simulated over --days independent days (default 64000)");
  // Lets options defined on the main app be given after the subcommand's name.
  b.border->fallthrough();
  // Lets a preset name the subcommand by its section.
  b.border->configurable();
  b.cash_share_option =
      b.border
          ->add_option("--cash-share", b.cash_share,
                       "also the closed-form border when this share of the paid spins, 0 to 1, is "
                       "paid in yen and the rest with balls held (border_mixed)")
          ->type_name("S");
  b.sweep = app.add_subcommand(
      "sweep",
      "the day balance and the hourly figure with 95 % intervals at every point of a grid of "
      "one or two premises (kaiten and kankin, or any other of a number), and the border "
      "where the day balance crosses zero along kaiten; every point plays the same --days "
      "days (default 64000)");
  b.sweep->fallthrough();
  b.sweep->configurable();
  // Any premise of a number is an axis; each takes steps or a list.
  constexpr std::array<std::string_view, kSweepAxes.size()> help = {
      "jackpot probabilities 1/X to sweep: X,Y,... or A:B:STEP; one value is the premise",
      "balls paid per jackpot to sweep: X,Y,... or A:B:STEP; one value is the premise",
      "確変 (cash: 時短) probabilities 1/X to sweep: X,Y,... or A:B:STEP; one value is the premise",
      "most jackpots in one chain to sweep: X,Y,... or A:B:STEP; one value is the premise",
      "spins per 1000 yen to sweep: A:B:STEP, or one value",
      "play hours per day to sweep: X,Y,... or A:B:STEP; one value is the premise",
      "exchange rates to sweep: X,Y,... or A:B:STEP",
      "yen lost that ends the day to sweep: X,Y,... or A:B:STEP; one value is the premise",
  };
  for (std::size_t i = 0; i < kSweepAxes.size(); ++i) {
    const ZenteiEntry entry = kSweepAxes[i].entry;
    // kaiten's type reads A:B:STEP, the others LIST.
    b.sweep
        ->add_option(std::string(kSweepOptionNames[entry]), b.sweep_axes[i], std::string(help[i]))
        ->type_name(entry == kEntKaiten ? "A:B:STEP" : "LIST");
  }
  b.sweep
      ->add_option("--plot-value", b.plot_value,
                   "what --plot draws against the premise: per_day (the day balance, default) "
                   "or per_hour")
      ->type_name("VALUE")
      ->check(OneOf(kPlotValueNames));
}

void CommandLine::Bound::ReadGiven(Options& o) const {
  const Bound& b = *this;
  // The check above lets only a type's name through.
  if (!b.type.empty()) o.genkinki = MachineTypeNamed(b.type).value_or(kCrVersion);
  for (std::size_t i = 0; i < kZenteiEntryCount; ++i) {
    // count() > 0 overwrites the premise even when the given text is empty.
    if (b.premise_options[i]->count() > 0) o.premises[i] = b.premises[i];
  }
  for (std::size_t i = 0; i < kSweepAxes.size(); ++i) {
    const ZenteiEntry entry = kSweepAxes[i].entry;
    // A sweep option that names no axis is a plain premise value and overrides the top-level one,
    // as it runs after it: sweep --kakuritu 338 sets that premise to "338".
    if (!b.sweep_axes[i].empty() && !IsAxisText(entry, b.sweep_axes[i])) {
      o.premises[entry] = b.sweep_axes[i];
    }
  }
  if (b.border->parsed()) o.command = Command::kBorder;
  // require_subcommand(0, 1) means at most one of these two holds.
  if (b.sweep->parsed()) o.command = Command::kSweep;
  if (!b.days.empty()) {
    // Safe to dereference: WholeNumberIn already accepted the text.
    o.days = *WholeNumber(b.days);
  } else if (o.command != Command::kRun) {
    // border and sweep default to kAnalysisDays when --days is not given; a run keeps Options' own
    // default.
    o.days = kAnalysisDays;
  }
  if (!b.seed.empty()) o.seed = WholeNumber(b.seed);
  if (!b.players.empty()) o.players = WholeNumber(b.players);
  if (!b.threads.empty()) o.threads = WholeNumber(b.threads);
  // OneOf limited the text to kMethodNames, so the dereference holds.
  if (!b.method.empty()) o.method = *batch::MethodNamed(b.method);
  if (!b.format.empty()) {
    const auto* const at = std::find(kFormatNames.begin(), kFormatNames.end(), b.format);
    // The name's index becomes the enum value, which relies on OutputFormat following
    // kFormatNames' order.
    o.format = static_cast<OutputFormat>(at - kFormatNames.begin());
  }
  if (b.plot_value == "per_hour") o.plot_value = PlotValue::kPerHour;
}

std::string CommandLine::Bound::ReadTexts(Options& o) const {
  const Bound& b = *this;
  // Each text's own reading; its message names the option.
  const auto read = [&](std::string_view option, const std::string& text, auto parse) {
    if (text.empty()) return std::string();
    try {
      parse(text);
    } catch (const std::invalid_argument& e) {
      return std::string(option) + ": " + e.what();
    }
    return std::string();
  };
  std::string messages;
  const auto add = [&messages](const std::string& message) {
    if (!message.empty()) messages += (messages.empty() ? "" : "\n") + message;
  };
  // One reading in a list, written so more can join it.
  for (const std::string& message : {
           read("--plot-size", b.plot_size,
                [&](const std::string& t) {
                  const plot::Size size = ParsePlotSize(t);
                  o.plot_width = size.width;
                  o.plot_height = size.height;
                }),
       }) {
    add(message);
  }
  for (std::size_t i = 0; i < kSweepAxes.size(); ++i) {
    // Non-axis texts were already taken as premises in ReadGiven.
    if (!IsAxisText(kSweepAxes[i].entry, b.sweep_axes[i])) continue;
    add(read(kSweepOptionNames[kSweepAxes[i].entry], b.sweep_axes[i],
             [&](const std::string& t) { o.*kSweepAxes[i].values = ParseAxis(t); }));
  }
  add(read("--bankroll", b.bankroll, [&](const std::string& t) {
    const double yen = ParseList(t).at(0);
    // A comma means a list, not one sum; !(yen >= 0) also rejects NaN. Example: "-5" gives
    // "--bankroll: '-5' is not a sum of yen, 0 or more".
    if (t.find(',') != std::string::npos || !(yen >= 0)) {
      throw std::invalid_argument("'" + t + "' is not a sum of yen, 0 or more");
    }
    o.bankroll = yen;
  }));
  // Given empty is still given, and not a share.
  if (b.cash_share_option->count() > 0) {
    try {
      o.cash_share = ParseShare(b.cash_share);
    } catch (const std::invalid_argument& e) {
      add("--cash-share: " + std::string(e.what()));
    }
  }
  if (!o.plot.empty()) {
    try {
      // Called only to check the file name's format; the result is not kept.
      plot::FormatOf(o.plot);
    } catch (const std::invalid_argument& e) {
      add("--plot: " + std::string(e.what()));
    }
  }
  return messages;
}

CommandLine::Result CommandLine::Parse(std::span<const std::string> args) {
  // Help, version and CLI11's errors return before anything is read.
  if (std::optional<Result> answer = ParseWithCli11(*app_, args)) return *answer;
  bound_->ReadGiven(options_);
  // A clash is judged only on texts that read.
  std::string message = bound_->ReadTexts(options_);
  if (message.empty()) message = Conflict(options_);
  if (!message.empty()) return {Outcome::kError, message, true};
  // No message: every text read and no options clash.
  return {};
}

}  // namespace pokomaru::cli
