#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/pokosim.h"

namespace pokomaru::cli::test {

struct RunOutput {
  int status = -1;
  std::string out;
  std::string err;
};

// The program in-process, as a pipe would run it: no progress line.
inline RunOutput Pokosim(const std::vector<std::string>& args, uint64_t clock_seed = 1) {
  std::ostringstream out;
  std::ostringstream err;
  Environment env;
  env.cores = 3;
  env.clock_seed = [clock_seed] { return clock_seed; };
  RunOutput r;
  r.status = RunPokosim(args, out, err, env);
  r.out = out.str();
  r.err = err.str();
  return r;
}

inline std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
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
  if (text.ends_with('\n')) text.remove_suffix(1);
  if (text.empty()) return {};
  return Split(text, '\n');
}

inline double Number(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) {
    ADD_FAILURE() << "not a number: \"" << text << '"';
    return std::numeric_limits<double>::quiet_NaN();
  }
  return value;
}

// The number after "key": in one line of JSON output.
inline double JsonNumber(std::string_view line, std::string_view key) {
  const std::string tag = "\"" + std::string(key) + "\":";
  const auto at = line.find(tag);
  if (at == std::string_view::npos) {
    ADD_FAILURE() << "no " << tag << " in " << line;
    return std::numeric_limits<double>::quiet_NaN();
  }
  const auto from = at + tag.size();
  const auto to = line.find_first_of(",}", from);
  return Number(line.substr(from, to - from));
}

}  // namespace pokomaru::cli::test
