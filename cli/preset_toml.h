#pragma once

#include <CLI/CLI.hpp>
#include <istream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace pokomaru::cli {

// The preset file's reading: the part of TOML a preset needs, read strictly.
// Top-level keys are the run's long option names; a [border] or [sweep]
// section names the command and holds its own options. Every fault of the
// file is reported at once, by line: a key no option has, a key given
// twice, an array or table where one value goes, an unknown section.
class PresetToml : public CLI::Config {
 public:
  // The keys each section takes, "" for the top level.
  explicit PresetToml(std::map<std::string, std::set<std::string>> keys);

  // Presets are written by PresetText, not by CLI11.
  std::string to_config(const CLI::App* /*app*/, bool /*defaults*/, bool /*write_description*/,
                        std::string /*prefix*/) const override {
    return {};
  }
  // Throws CLI::ConfigError with one line per fault.
  std::vector<CLI::ConfigItem> from_config(std::istream& input) const override;

 private:
  std::map<std::string, std::set<std::string>> keys_;
};

}  // namespace pokomaru::cli
