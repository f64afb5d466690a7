/*
 * Test helpers that run the pokosim command in-process and read what it prints. Pokosim fills an
 * Environment, calls RunPokosim with string streams, and returns the status and both streams. The
 * readers (Lines, Number, ReadCsv, ParseJson, ParseJsonLines, ReadFile) report malformed input as
 * gtest failures and still return a value, so one test can show several faults at once. TempDir
 * gives each test its own folder and deletes it afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/pokosim.h"

namespace pokomaru::cli::test {

// Status starts at -1 and RunPokosim overwrites it.
struct RunOutput {
  int status = -1;
  std::string out;
  std::string err;
};

// The program in-process, as a pipe would run it: no progress line.
inline RunOutput Pokosim(const std::vector<std::string>& args, uint64_t clock_seed = 1,
                         const std::atomic<int>* interrupted = nullptr) {
  std::ostringstream out;
  std::ostringstream err;
  Environment env;
  // The core count is fixed, and the clock is a lambda that returns the same seed on every call,
  // so repeated runs with equal arguments see an equal environment.
  env.cores = 3;
  env.clock_seed = [clock_seed] { return clock_seed; };
  env.interrupted = interrupted;
  RunOutput r;
  r.status = RunPokosim(args, out, err, env);
  r.out = out.str();
  r.err = err.str();
  return r;
}

inline std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The loop runs to i == size so the last part is closed without a trailing separator. Empty
  // parts are kept: "a,,b" gives ["a", "", "b"], and "" gives [""].
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// The lines of a text that ends in a line break.
inline std::vector<std::string> Lines(std::string_view text) {
  // Only one final break is dropped: "a\nb\n" gives ["a", "b"], "a\n\n" gives ["a", ""], and both
  // "" and "\n" give no lines.
  if (text.ends_with('\n')) text.remove_suffix(1);
  if (text.empty()) return {};
  return Split(text, '\n');
}

inline double Number(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "1.5x" fails. The NaN returned on failure also makes any
  // later numeric comparison fail.
  if (ec != std::errc() || end != text.data() + text.size()) {
    ADD_FAILURE() << "not a number: \"" << text << '"';
    return std::numeric_limits<double>::quiet_NaN();
  }
  return value;
}

// A CSV table read strictly (RFC 4180): a header, then rows that each have
// exactly the header's fields, every line ended by a line break, no blank
// lines. A breach is a test failure.
struct CsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;

  std::size_t Column(std::string_view name) const {
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (header[i] == name) return i;
    }
    ADD_FAILURE() << "no column " << name;
    // A missing column is reported, and index 0 is returned so the caller reads the first column
    // instead of throwing.
    return 0;
  }
  const std::string& Text(std::size_t row, std::string_view name) const {
    // A row index out of range throws std::out_of_range from at().
    return rows.at(row).at(Column(name));
  }
  double At(std::size_t row, std::string_view name) const { return Number(Text(row, name)); }
};

// Kept whole: one pass over the characters, quotes included.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
inline CsvTable ReadCsv(std::string_view text) {
  CsvTable table;
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  bool quoted = false;
  // Tells whether the current field has no characters yet, since a quote opens a quoted field only
  // there.
  bool at_start = true;  // of a field
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // A doubled quote inside quotes stands for one quote: "a""b" reads as a"b.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
        // After a closing quote only a comma or a line break may follow, or nothing at the end of
        // the text.
        if (i + 1 < text.size() && text[i + 1] != ',' && text[i + 1] != '\n') {
          ADD_FAILURE() << "text after a closing quote at byte " << i;
        }
      } else {
        field += c;
      }
      continue;
    }
    if (c == '"' && at_start) {
      quoted = true;
      at_start = false;
    } else if (c == '"') {
      ADD_FAILURE() << "quote inside an unquoted field at byte " << i;
    } else if (c == ',') {
      record.push_back(std::move(field));
      field.clear();
      at_start = true;
    } else if (c == '\n') {
      record.push_back(std::move(field));
      field.clear();
      at_start = true;
      // A line that splits into one empty field counts as blank.
      if (record.size() == 1 && record[0].empty()) ADD_FAILURE() << "blank line at byte " << i;
      records.push_back(std::move(record));
      record.clear();
    } else if (c == '\r') {
      ADD_FAILURE() << "carriage return at byte " << i;
    } else {
      field += c;
      at_start = false;
    }
  }
  EXPECT_FALSE(quoted) << "unterminated quote";
  // Both buffers are empty only when the text's last character was a line break.
  EXPECT_TRUE(record.empty() && field.empty()) << "last line without a line break";
  if (records.empty()) {
    ADD_FAILURE() << "no header";
    return table;
  }
  table.header = std::move(records.front());
  for (std::size_t i = 1; i < records.size(); ++i) {
    // A row with the wrong field count is reported but still kept.
    EXPECT_EQ(records[i].size(), table.header.size()) << "row " << i;
    table.rows.push_back(std::move(records[i]));
  }
  return table;
}

// A whole JSON document; a parse error is a test failure.
inline nlohmann::json ParseJson(std::string_view text) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // The first 400 characters of the text are shown, and a null value is returned.
    ADD_FAILURE() << e.what() << "\n" << text.substr(0, 400);
    return {};
  }
}

// JSON Lines: one object a line.
inline std::vector<nlohmann::json> ParseJsonLines(std::string_view text) {
  std::vector<nlohmann::json> records;
  for (const std::string& line : Lines(text)) {
    records.push_back(ParseJson(line));
    // A line that failed to parse yields null, so it also fails this check.
    EXPECT_TRUE(records.back().is_object()) << line;
  }
  return records;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as written, with no line-ending translation.
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot read " << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A folder of its own for a test's files, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::random_device device;
    // Two random_device draws make the name, so concurrent tests get different folders.
    path_ = std::filesystem::temp_directory_path() /
            ("pokosim-test-" + std::to_string(device()) + std::to_string(device()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    // The error_code form is used so the destructor does not throw if removal fails.
    std::filesystem::remove_all(path_, ignored);
  }
  // Copying is disabled so that only one object owns the folder and deletes it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string operator/(std::string_view name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }
  // The names of the files in the folder, sorted.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no set order, so the names are sorted to make comparisons
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace pokomaru::cli::test
