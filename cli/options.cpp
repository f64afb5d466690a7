#include "cli/options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace pokomaru::cli {
namespace {

// Premise options are named by their field, in the order of the premise dialog.
constexpr std::array<std::string_view, kZenteiEntryCount> kPremiseOptions = {
    "kakuritu", "dedama", "kakuhenritu", "limiter",     "kaiten",    "playjikan",
    "kankin",   "giveup", "eigyo",       "timeservice", "hakokisei",
};

std::optional<uint64_t> WholeNumber(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

}  // namespace

ParsedOptions ParseOptions(std::span<const std::string> args) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  const auto fail = [&](std::string message) {
    parsed.error = "pokosim: " + std::move(message);
    return parsed;
  };

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") {
      o.help = true;
      continue;
    }
    if (arg == "--version" || arg == "-V") {
      o.version = true;
      continue;
    }
    if (!arg.starts_with("--") || arg.size() == 2) {
      return fail("unexpected argument " + Quoted(arg) + " (see --help)");
    }

    std::string_view name = arg.substr(2);
    std::optional<std::string_view> inline_value;
    if (const auto eq = name.find('='); eq != std::string_view::npos) {
      inline_value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    const std::string option = "--" + std::string(name);

    if (name == "history") {
      if (inline_value) return fail(option + " takes no value");
      o.history = true;
      continue;
    }

    const bool known =
        name == "type" || name == "days" || name == "seed" || name == "format" ||
        name == "players" || name == "threads" ||
        std::find(kPremiseOptions.begin(), kPremiseOptions.end(), name) != kPremiseOptions.end();
    if (!known) return fail("unknown option " + option + " (see --help)");

    std::string_view value;
    if (inline_value) {
      value = *inline_value;
    } else {
      // A following option is a forgotten value, not a value; "-5" still is one.
      if (i + 1 >= args.size() || (args[i + 1].starts_with("--") && args[i + 1].size() > 2)) {
        return fail(option + " needs a value");
      }
      value = args[++i];
    }

    if (name == "type") {
      if (value == "cr") {
        o.genkinki = kCrVersion;
      } else if (value == "cash") {
        o.genkinki = kCashMachine;
      } else {
        return fail(option + " is cr or cash, not " + Quoted(value));
      }
    } else if (name == "format") {
      if (value == "table") {
        o.format = OutputFormat::kTable;
      } else if (value == "csv") {
        o.format = OutputFormat::kCsv;
      } else if (value == "json") {
        o.format = OutputFormat::kJson;
      } else {
        return fail(option + " is table, csv or json, not " + Quoted(value));
      }
    } else if (name == "seed") {
      o.seed = WholeNumber(value);
      if (!o.seed) {
        return fail(option + " needs a whole number from 0 to 18446744073709551615, not " +
                    Quoted(value));
      }
    } else if (name == "days" || name == "players" || name == "threads") {
      const std::optional<uint64_t> count = WholeNumber(value);
      if (!count || *count == 0) {
        return fail(option + " needs a positive whole number, not " + Quoted(value));
      }
      if (name == "days") {
        o.days = *count;
      } else if (name == "players") {
        o.players = *count;
      } else {
        o.threads = *count;
      }
    } else {
      const auto at = std::find(kPremiseOptions.begin(), kPremiseOptions.end(), name);
      o.premises[static_cast<std::size_t>(at - kPremiseOptions.begin())] = std::string(value);
    }
  }

  if (o.history && o.players) {
    return fail("--history shows one player's days and cannot go with --players");
  }
  return parsed;
}

std::string HelpText() {
  return R"(Usage: pokosim [options]

Plays the pachinko machine day after day with the digital display hidden and
writes one record per finished day, or one line per player with --players.

Machine and premises (each premise takes what the premise dialog takes):
  --type cr|cash       machine type (default cr); the premises then default
                       to that type's own
  --kakuritu X         jackpot probability 1/X (default 338; cash 230)
  --dedama X           balls paid per jackpot (default 2300)
  --kakuhenritu X      確変 (cash: 時短) symbol probability 1/X (default 2.17)
  --limiter X|無制限   most jackpots in one chain (default 5; cash 無制限)
  --kaiten X           spins per 1000 yen (default 30)
  --playjikan X        play hours per day from 9:00 (default 10)
  --kankin X           yen per ball at exchange (default 2.27)
  --giveup X|無制限    yen lost that ends the day (default 30000)
  --eigyo TEXT|1..8    business form (default 確変後無制限, 3):
                       1 確変中持玉, 2 オール無制限, 3 確変後無制限,
                       4 3･7無制限, 5 3･7→4･9交換, 6 確変→4･9交換,
                       7 確変→4･6･9交換, 8 確変→49､37無制限
  --timeservice TEXT|1..4
                       lucky time service (default 9:00-10:00, 2):
                       1 なし, 2 9:00-10:00, 3 9:00-11:00, 4 9:00-12:00
  --hakokisei TEXT|1..6
                       box regulation (default " ４箱", 3): 1 規制なし,
                       2 " ３箱", 3 " ４箱", 4 " ５箱", 5 " ６箱", 6 " ７箱"
                       (the texts begin with one blank)

Run:
  --days N             days each player plays (default 30)
  --seed S             64-bit seed (default: from the clock, printed on
                       standard error as "seed S")
  --players N          N independent players, player i seeded with S + i
                       (default: one player, one record per day)
  --threads T          threads for --players (default: the machine's cores);
                       the output is the same for any T

Output:
  --format table|csv|json
                       aligned table, CSV or JSON Lines (default table)
  --history            also every history line of every day, END lines
                       included (not with --players)
  -h, --help           this text
  -V, --version        the version of pokosim

Premises the premise check refuses are reported on standard error, one
message a line, with exit status 2; so are bad options.
)";
}

}  // namespace pokomaru::cli
