/*
 * Reads a preset file once, within fixed bounds, and lets CLI11 parse that text instead of opening
 * the file itself. ReadPresetFile opens the path without blocking and refuses anything but a
 * regular file. It checks the size fstat reports, checks it again as each block arrives, and
 * measures every line once the end is reached. The interrupt flag is asked before each read.
 * PresetReading wraps a CLI11 reader so that its from_config parses the held string; that string
 * must still be alive when CLI11 reads the config.
 */
#include "cli/preset_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace pokomaru::cli {
namespace {

// Owns one descriptor and closes it when the scope ends, so every throw in ReadPresetFile releases
// it; copying is deleted so it is closed only once, and a negative value from a failed open is
// never closed.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// A null pointer means no signal is watched; only whether the value is nonzero matters, so a
// relaxed load is enough.
bool Interrupted(const std::atomic<int>* interrupted) {
  return interrupted != nullptr && interrupted->load(std::memory_order_relaxed) != 0;
}

class PresetConfig : public CLI::Config {
 public:
  PresetConfig(const std::string* text, std::shared_ptr<CLI::Config> reading)
      : text_(text), reading_(std::move(reading)) {}
  std::string to_config(const CLI::App* app, bool defaults, bool write_description,
                        std::string prefix) const override {
    return reading_->to_config(app, defaults, write_description, std::move(prefix));
  }
  // The stream CLI11 opened is ignored, and the wrapped reader parses the text held at text_
  // instead.
  std::vector<CLI::ConfigItem> from_config(std::istream& /*input*/) const override {
    std::istringstream text(*text_);
    return reading_->from_config(text);
  }

 private:
  const std::string* text_;
  std::shared_ptr<CLI::Config> reading_;
};

}  // namespace

std::optional<std::string> ReadPresetFile(const std::string& path,
                                          const std::atomic<int>* interrupted) {
  const auto fail = [&](const std::string& why) { return std::runtime_error(path + " " + why); };
  // Not blocking, so that a pipe without a writer is refused, not waited on.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    throw fail("cannot be read: " + std::generic_category().message(errno));
  }
  struct stat s {};
  // fstat on the open descriptor inspects the very file that was opened; a failing fstat is
  // reported as not a regular file too.
  if (::fstat(file.get(), &s) != 0 || !S_ISREG(s.st_mode)) throw fail("is not a regular file");
  // A first bound from the reported size, before any byte is read.
  if (static_cast<std::size_t>(s.st_size) > kMaxPresetBytes) throw fail("is larger than 1 MiB");
  std::string text;
  std::array<char, 65536> block;
  for (;;) {
    // Asked before every block, so a signal ends the read within one block and the partial text is
    // dropped.
    if (Interrupted(interrupted)) return std::nullopt;
    const ssize_t n = ::read(file.get(), block.data(), block.size());
    // Lines are measured only at end of file. For "ab\ncd": start 0 gives end 2, length 2; start 3
    // finds no newline, so end is 5 and the length is 2; start 6 ends the loop.
    if (n == 0) {
      std::size_t line = 1;
      for (std::size_t start = 0; start < text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end - start > kMaxPresetLine) {
          throw fail("line " + std::to_string(line) + " is longer than " +
                     std::to_string(kMaxPresetLine) + " bytes");
        }
        start = end + 1;
      }
      return text;
    }
    if (n < 0) {
      // A read cut short by a signal is retried, passing the interrupt check first.
      if (errno == EINTR) continue;
      throw fail("cannot be read: " + std::generic_category().message(errno));
    }
    // The size said is not always the size read (a file still growing).
    if (text.size() + static_cast<std::size_t>(n) > kMaxPresetBytes) {
      throw fail("is larger than 1 MiB");
    }
    // The bound is checked before appending, so text never grows past kMaxPresetBytes.
    text.append(block.data(), static_cast<std::size_t>(n));
  }
}

std::shared_ptr<CLI::Config> PresetReading(const std::string* text,
                                           std::shared_ptr<CLI::Config> reading) {
  return std::make_shared<PresetConfig>(text, std::move(reading));
}

}  // namespace pokomaru::cli
