/*
 * Records the settings of a run in two forms. RunObject builds an ordered JSON object of the
 * version, seed, machine type, run size and premises. PresetText writes the same options as TOML
 * text, one key per option given, and ends with a section for the border or sweep command.
 * WriteSummary puts a run object and a summary under the keys "run" and "summary" in one indented
 * document. The TOML strings are escaped by TomlString below.
 */
#include "cli/run_info.h"

#include "cli/output_file.h"
#include "cli/record_writer.h"
#include "generated/project_info.h"

namespace pokomaru::cli {
namespace {

std::string_view TypeName(MachineType genkinki) {
  return RulesOf(genkinki).name;
}

// A TOML basic string.
std::string TomlString(std::string_view text) {
  // Only the quote and the backslash get a backslash before them; for example, say "hi" becomes
  // "say \"hi\"" with its outer quotes.
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

}  // namespace

nlohmann::ordered_json RunObject(const Options& options, const Premises& premises, uint64_t seed) {
  const Zentei& z = premises.zentei;
  nlohmann::ordered_json run;
  run["program"] = "pokosim";
  run["version"] = kProjectVersion;
  // A string: JSON readers that keep numbers as doubles would change it.
  run["seed"] = std::to_string(seed);
  run["type"] = TypeName(premises.genkinki);
  run["days"] = options.days;
  // Optional settings that were not given are left out, so readers must treat players and bankroll
  // as keys that may be absent.
  if (options.players) run["players"] = *options.players;
  run["method"] = batch::MethodName(options.method);
  if (options.bankroll) run["bankroll"] = JsonValue(*options.bankroll);
  run["premises"] = {
      {"kakuritu", JsonValue(FloatAsDecimal(z.kakuritu))},
      {"dedama", JsonValue(FloatAsDecimal(z.dedama))},
      {"kakuhenritu", JsonValue(FloatAsDecimal(z.kakuhenritu))},
      {"limiter", JsonValue(FloatAsDecimal(z.limiter))},
      {"kaiten", JsonValue(FloatAsDecimal(z.kaiten))},
      {"playjikan", JsonValue(FloatAsDecimal(z.playjikan))},
      {"kankin", JsonValue(FloatAsDecimal(z.kankin))},
      {"giveup", JsonValue(FloatAsDecimal(z.giveup))},
      {"eigyo", z.eigyo},
      // Unlimited play has no lucky time: the engine plays none.
      {"timeservice", z.eigyo == 2 ? int16_t{1} : z.timeservice},
      {"hakokisei", z.hakokisei},
  };
  return run;
}

// Kept whole: one line per option given, in the preset's order.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
std::string PresetText(const Options& options, const Premises& premises, uint64_t seed) {
  // The header line is a TOML comment, so reading the preset back skips it.
  std::string text = "# pokosim " + std::string(kProjectVersion) + " preset\n";
  text += "type = " + TomlString(TypeName(premises.genkinki)) + "\n";
  const auto premise_texts = PremiseTexts(premises.zentei);
  // Each premise option name is paired with the text at the same index, so kPremiseOptions and
  // PremiseTexts must hold kZenteiEntryCount entries in the same order.
  for (std::size_t i = 0; i < kZenteiEntryCount; ++i) {
    text += std::string(kPremiseOptions[i]) + " = " + TomlString(premise_texts[i]) + "\n";
  }
  text += "days = " + std::to_string(options.days) + "\n";
  // Quoted: a seed may pass the largest integer TOML knows.
  text += "seed = \"" + std::to_string(seed) + "\"\n";
  if (options.players) text += "players = " + std::to_string(*options.players) + "\n";
  if (options.threads) text += "threads = " + std::to_string(*options.threads) + "\n";
  text += "method = " + TomlString(batch::MethodName(options.method)) + "\n";
  // The bankroll is quoted like the seed and written as JsonNumberText prints it.
  if (options.bankroll) text += "bankroll = \"" + JsonNumberText(*options.bankroll) + "\"\n";
  text += "format = " + TomlString(FormatName(options.format)) + "\n";
  if (options.history) text += "history = true\n";
  // An empty path means that file was not asked for, so its key is left out.
  const std::pair<const char*, const std::string*> files[] = {{"output", &options.output},
                                                              {"summary", &options.summary},
                                                              {"jackpots", &options.jackpots},
                                                              {"bands", &options.bands}};
  for (const auto& [key, value] : files) {
    if (!value->empty()) text += std::string(key) + " = " + TomlString(*value) + "\n";
  }
  if (!options.plot.empty()) {
    text += "plot = " + TomlString(options.plot) + "\n";
    // Written as WIDTHxHEIGHT, for example 800 and 600 give "800x600", and only when a plot path
    // is set.
    text += "plot-size = \"" + std::to_string(options.plot_width) + "x" +
            std::to_string(options.plot_height) + "\"\n";
  }
  // The command last: a section holds every key after it.
  if (options.command == Command::kBorder) {
    text += "\n[border]\n";
    if (options.cash_share)
      text += "cash-share = \"" + JsonNumberText(*options.cash_share) + "\"\n";
  } else if (options.command == Command::kSweep) {
    // Every value in the shortest text that reads back the same double.
    const auto list = [](const std::vector<double>& values) {
      std::string out;
      for (const double v : values) out += (out.empty() ? "" : ",") + JsonNumberText(v);
      return out;
    };
    text += "\n[sweep]\n";
    // One key per swept premise; the pointer to member selects that axis's vector of values in
    // options.
    for (const SweepAxisField& axis : SweptAxes(options)) {
      text +=
          std::string(kPremiseOptions[axis.entry]) + " = \"" + list(options.*axis.values) + "\"\n";
    }
    // Any plot value other than kPerHour is written as per_day.
    text += std::string("plot-value = \"") +
            (options.plot_value == PlotValue::kPerHour ? "per_hour" : "per_day") + "\"\n";
  }
  return text;
}

void WriteSummary(OutputFile* file, const nlohmann::ordered_json& run,
                  const nlohmann::ordered_json& summary) {
  // A null file means no summary was asked for, and nothing is written.
  if (file == nullptr) return;
  nlohmann::ordered_json document;
  document["run"] = run;
  document["summary"] = summary;
  // Indented by two spaces. Non-ASCII text is kept as UTF-8 rather than escaped, and invalid UTF-8
  // is replaced instead of making dump throw.
  file->stream() << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace pokomaru::cli
