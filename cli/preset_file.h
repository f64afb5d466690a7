#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace CLI {
class Config;
}

namespace pokomaru::cli {

// A preset is a few lines; this leaves room for comments, not for a file
// that takes seconds and hundreds of megabytes to parse.
inline constexpr std::size_t kMaxPresetBytes = std::size_t{1} << 20;
// CLI11 takes time that grows with the square of a line's length (a 1 MiB
// line of dotted names takes half a minute), and a preset's lines are short.
inline constexpr std::size_t kMaxPresetLine = 4096;

// The text of the preset file `path`: a regular file (links followed) of at
// most kMaxPresetBytes in lines of at most kMaxPresetLine, read in blocks between which
// `interrupted` is asked. Throws std::runtime_error with a message that names the file; nullopt
// when a signal came.
std::optional<std::string> ReadPresetFile(const std::string& path,
                                          const std::atomic<int>* interrupted);

// `reading` of `text` (which ReadPresetFile filled) in place of whatever
// CLI11 read from the file itself, so that the file is read once, and only as
// ReadPresetFile allows.
std::shared_ptr<CLI::Config> PresetReading(const std::string* text,
                                           std::shared_ptr<CLI::Config> reading);

}  // namespace pokomaru::cli
