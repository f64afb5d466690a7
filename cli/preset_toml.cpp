/*
 * Parses a strict subset of TOML into CLI11 config items. from_config walks the lines once, tracks
 * the open section, remembers the line of each section.key, and collects faults instead of
 * stopping; any fault at all throws one ConfigError with every message and returns no items. A
 * section's keys are placed between items named "++" and "--" under the section's name, the
 * markers that open and close that section for CLI11. ReadValue turns the text after "=" into the
 * value's text, or into a fault message when it does not read.
 */
#include "cli/preset_toml.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace pokomaru::cli {
namespace {

// Strips blanks, tabs and carriage returns, so CRLF lines read like LF lines; an all-blank text
// gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Letters, digits, '-' and '_' only, so dotted and quoted keys are refused, as is an empty key.
bool IsBareKey(std::string_view key) {
  return !key.empty() && std::ranges::all_of(key, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
}

// A value and what may follow it on its line: nothing or a comment.
struct Value {
  std::string text;
  std::string fault;  // empty when the value reads
};

// After the value, only blanks or a '#' comment may follow: "x" # note reads, while 1 2 gives
// "text after the value".
Value AfterValue(std::string text, std::string_view rest) {
  rest = Trimmed(rest);
  if (!rest.empty() && rest.front() != '#') return {{}, "text after the value"};
  return {std::move(text), {}};
}

// A basic string "..." with its escapes, or a literal string '...'.
Value QuotedString(std::string_view text) {
  // The caller has already seen a quote at the front, so text is never empty here.
  const char quote = text.front();
  std::string out;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == quote) return AfterValue(std::move(out), text.substr(i + 1));
    // Only basic strings take escapes, and only these four; in a literal string a backslash is
    // kept as typed.
    if (c == '\\' && quote == '"') {
      // A backslash at the end of the line leaves the loop and falls through to the missing-quote
      // fault.
      if (++i == text.size()) break;
      switch (text[i]) {
        case '"':
        case '\\':
          out += text[i];
          break;
        case 't':
          out += '\t';
          break;
        case 'n':
          out += '\n';
          break;
        default:
          return {{}, "an escape TOML does not know, \\" + std::string(1, text[i])};
      }
      continue;
    }
    out += c;
  }
  return {{}, "a string without its closing quote"};
}

Value ReadValue(std::string_view text) {
  if (text.empty()) return {{}, "no value"};
  if (text.front() == '[') return {{}, "an array; a preset takes one value a key"};
  if (text.front() == '{') return {{}, "an inline table; a preset takes one value a key"};
  if (text.front() == '"' || text.front() == '\'') return QuotedString(text);
  // A bare number or boolean, up to a comment.
  const auto end = text.find_first_of(" \t#");
  const std::string_view word = text.substr(0, end);
  if (word == "true" || word == "false") {
    return AfterValue(std::string(word), end == std::string_view::npos ? "" : text.substr(end));
  }
  // Only the characters are checked, not their order: 1-2e passes here and goes on as the option's
  // input.
  for (const char c : word) {
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.' &&
        c != 'e' && c != 'E' && c != '_') {
      return {{}, "not a TOML value (a text goes in double quotes)"};
    }
  }
  // Underscores are dropped, so 1_000 is passed on as 1000.
  std::string number;
  for (const char c : word) {
    if (c != '_') number += c;
  }
  return AfterValue(number, end == std::string_view::npos ? "" : text.substr(end));
}

}  // namespace

PresetToml::PresetToml(std::map<std::string, std::set<std::string>> keys)
    : keys_(std::move(keys)) {}

// Kept whole: one pass over the lines, each fault reported where it is found.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
std::vector<CLI::ConfigItem> PresetToml::from_config(std::istream& input) const {
  std::vector<CLI::ConfigItem> items;
  std::vector<std::string> faults;
  std::string section;
  std::map<std::string, std::size_t> seen;  // "section.key" to its line
  std::set<std::string> sections_seen;
  // Emits the closing marker of the open section; the top level, named "", gets none.
  const auto close_section = [&] {
    if (!section.empty()) items.push_back({{section}, "--", {}});
  };
  std::string line;
  // number counts every line, blank and comment lines included, so each message names the line as
  // it stands in the file.
  for (std::size_t number = 1; std::getline(input, line); ++number) {
    const std::string at = "line " + std::to_string(number) + ": ";
    const std::string_view text = Trimmed(line);
    if (text.empty() || text.front() == '#') continue;
    if (text.front() == '[') {
      // Only blanks or a comment may follow ']', and the name is trimmed, so [ border ] reads as
      // border.
      const auto close = text.find(']');
      const std::string name =
          close == std::string_view::npos ? "" : std::string(Trimmed(text.substr(1, close - 1)));
      if (close == std::string_view::npos ||
          !AfterValue({}, text.substr(close + 1)).fault.empty()) {
        faults.push_back(at + "not a section heading");
      } else if (name.empty() || !keys_.contains(name)) {
        faults.push_back(at + "unknown section [" + name +
                         "]; a preset knows [border] and [sweep]");
      } else if (!sections_seen.insert(name).second) {
        faults.push_back(at + "section [" + name + "] given twice");
      } else {
        // The previous section is closed before the new one opens, so at most one is ever open.
        close_section();
        section = name;
        items.push_back({{section}, "++", {}});
      }
      continue;
    }
    // The first '=' splits the line; any later '=' belongs to the value.
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) {
      faults.push_back(at + "not a TOML key = value line");
      continue;
    }
    const std::string key(Trimmed(text.substr(0, equals)));
    if (!IsBareKey(key)) {
      faults.push_back(at + "'" + key + "' is not a key a preset takes");
      continue;
    }
    // The value is read before the key checks but reported last, so a line yields at most one
    // fault.
    const Value value = ReadValue(Trimmed(text.substr(equals + 1)));
    const auto known = keys_.find(section);
    // A key is looked up in the section opened last, or in "" before any heading; nothing leads
    // back to the top level.
    if (known == keys_.end() || !known->second.contains(key)) {
      faults.push_back(at + "unknown key " + key +
                       (section.empty() ? "" : " in [" + section + "]"));
    } else if (const auto [first, fresh] = seen.emplace(section + "." + key, number); !fresh) {
      faults.push_back(at + "key " + key + " given twice (first on line " +
                       std::to_string(first->second) + ")");
    } else if (!value.fault.empty()) {
      faults.push_back(at + key + ": " + value.fault);
    } else {
      CLI::ConfigItem item;
      if (!section.empty()) item.parents = {section};
      item.name = key;
      item.inputs = {value.text};
      items.push_back(std::move(item));
    }
  }
  // Closes whatever section is still open at the end of the input.
  close_section();
  if (!faults.empty()) {
    std::string message;
    // Faults are joined in line order, one per line.
    for (const std::string& f : faults) message += (message.empty() ? "" : "\n") + f;
    throw CLI::ConfigError(message);
  }
  return items;
}

}  // namespace pokomaru::cli
