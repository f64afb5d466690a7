#include "cli/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

namespace pokomaru::cli {
namespace {

std::string Reason(int e) {
  return e == 0 ? "failed" : std::generic_category().message(e);
}

std::string Reason() {
  return Reason(errno);
}

// Names of temporary files not yet renamed, for RemoveTemporaryFiles. A
// fixed table of plain strings, so that a signal handler can walk it.
constexpr std::size_t kCleanupSlots = 32;
std::array<std::atomic<char*>, kCleanupSlots> cleanup_names{};

int RegisterForCleanup(const std::filesystem::path& path) {
  const std::string text = path.string();
  for (std::size_t i = 0; i < kCleanupSlots; ++i) {
    if (cleanup_names[i].load() != nullptr) continue;
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    char* expected = nullptr;
    if (cleanup_names[i].compare_exchange_strong(expected, copy)) return static_cast<int>(i);
    delete[] copy;
  }
  return -1;  // more files than slots: only the destructor removes this one
}

void ForgetCleanup(int slot) {
  if (slot < 0) return;
  delete[] cleanup_names[static_cast<std::size_t>(slot)].exchange(nullptr);
}

std::string HexTag() {
  std::random_device device;
  const uint64_t tag = (static_cast<uint64_t>(device()) << 32) ^ device();
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(tag));
  return hex;
}

// Created exclusively and readable by the owner alone until it is renamed:
// nobody else can read a half-written file or slip a link in its place.
int CreateExclusive(const std::filesystem::path& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

// A name of its own beside `path`, created; throws WriteError.
// A writer that opens the file by name may tell its format by the name's
// ending, so that ending is kept when asked for.
std::pair<std::filesystem::path, int> CreateTemp(const std::filesystem::path& path,
                                                 const std::string& name,
                                                 const std::string& ending = {}) {
  for (int attempt = 0;; ++attempt) {
    std::filesystem::path temp = path;
    temp.replace_filename("." + path.filename().string() + "." + HexTag() + ".part" + ending);
    const int fd = CreateExclusive(temp);
    if (fd >= 0) return {temp, fd};
    if (errno != EEXIST || attempt == 8) throw WriteError(name + ": " + Reason());
  }
}

mode_t Umask() {
  // Read without setting it where the system tells it, since setting it is
  // seen by every thread.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with("Umask:")) continue;
    const std::size_t at = line.find_first_of("01234567");
    unsigned mask = 0;
    if (at != std::string::npos &&
        std::from_chars(line.data() + at, line.data() + line.size(), mask, 8).ec == std::errc()) {
      return static_cast<mode_t>(mask);
    }
  }
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

std::filesystem::path Absolute(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::absolute(path, ignored).lexically_normal();
}

// Where a chain of links ends, whether or not a file is there yet.
std::filesystem::path FollowLinks(std::filesystem::path path) {
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) return path;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

std::optional<int> DescriptorNumber(std::string_view text) {
  int fd = -1;
  if (text.empty() || text.size() > 9) return std::nullopt;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), fd);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return fd;
}

std::optional<int> DescriptorSpelled(const std::filesystem::path& path) {
  const std::string text = Absolute(path).generic_string();
  if (text == "/dev/stdin") return 0;
  if (text == "/dev/stdout") return 1;
  if (text == "/dev/stderr") return 2;
  for (const std::string& folder :
       {std::string("/dev/fd/"), std::string("/proc/self/fd/"),
        std::string("/proc/thread-self/fd/"), "/proc/" + std::to_string(::getpid()) + "/fd/"}) {
    if (text.starts_with(folder))
      return DescriptorNumber(std::string_view(text).substr(folder.size()));
  }
  return std::nullopt;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// Buffered writes to a descriptor; a failed write keeps its errno for the
// message and fails the stream.
class OutputFile::Buffer : public std::streambuf {
 public:
  Buffer() { setp(data_.data(), data_.data() + data_.size()); }
  void set_fd(int fd) { fd_ = fd; }

 protected:
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
    setp(data_.data(), data_.data() + data_.size());
    if (error_ == 0 && size > 0 && !WriteAll(fd_, data_.data(), size)) error_ = errno;
    if (error_ != 0) errno = error_;
    return error_ == 0;
  }

  int fd_ = -1;
  int error_ = 0;
  std::array<char, 65536> data_;
};

void CheckWritten(std::ostream& out, std::string_view name) {
  if (out.fail()) throw WriteError(std::string(name) + ": " + Reason());
}

int DescriptorNamed(const std::filesystem::path& path) {
  std::filesystem::path name = path;
  for (int hop = 0; hop < 40; ++hop) {
    if (const std::optional<int> fd = DescriptorSpelled(name)) return *fd;
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(name, error))) return -1;
    const std::filesystem::path target = std::filesystem::read_symlink(name, error);
    if (error) return -1;
    name = target.is_absolute() ? target : name.parent_path() / target;
  }
  return -1;
}

std::string SameFileTwice(std::span<const NamedOutput> outputs) {
  struct Identity {
    bool regular = false;
    dev_t dev = 0;
    ino_t ino = 0;
    std::string future;  // where a file not yet there will be
  };
  std::vector<std::optional<Identity>> ids;
  for (const NamedOutput& output : outputs) {
    std::optional<Identity> id;
    struct stat s {};
    const int fd = output.file.empty() ? -1 : DescriptorNamed(output.file);
    const std::filesystem::path target = FollowLinks(output.file);
    if (output.file.empty()) {
      // not asked for
    } else if (fd >= 0 ? ::fstat(fd, &s) == 0 : ::stat(target.c_str(), &s) == 0) {
      if (S_ISREG(s.st_mode)) id = Identity{true, s.st_dev, s.st_ino, {}};
    } else if (fd < 0) {
      std::error_code ignored;
      id =
          Identity{.future = std::filesystem::weakly_canonical(Absolute(target), ignored).string()};
    }
    ids.push_back(id);
  }
  for (std::size_t i = 0; i < ids.size(); ++i) {
    for (std::size_t j = i + 1; j < ids.size(); ++j) {
      if (!ids[i] || !ids[j]) continue;
      const bool same = ids[i]->regular ? ids[j]->regular && ids[i]->dev == ids[j]->dev &&
                                              ids[i]->ino == ids[j]->ino
                                        : !ids[j]->regular && ids[i]->future == ids[j]->future;
      if (same) {
        return std::string(outputs[i].option) + " and " + std::string(outputs[j].option) +
               " name the same file " + outputs[j].file;
      }
    }
  }
  return {};
}

OutputFile::OutputFile(std::filesystem::path path, Writer writer)
    : path_(std::move(path)),
      name_(path_.string()),
      writer_(writer),
      buffer_(std::make_unique<Buffer>()),
      stream_(buffer_.get()) {
  if (const int named = DescriptorNamed(path_); named >= 0) {
    // /dev/stdout and its kind: the descriptor the program was given, which
    // may append to a file that a rename would replace.
    errno = 0;
    OpenDirect(::fcntl(named, F_DUPFD_CLOEXEC, 3));
    return;
  }
  // A link, dangling or not, keeps pointing at the file it names.
  path_ = FollowLinks(path_);
  struct stat s {};
  if (::stat(path_.c_str(), &s) == 0) {
    if (!S_ISREG(s.st_mode)) {
      // A device or a pipe: nothing to replace, and a rename would put a plain
      // file in its place.
      errno = 0;
      OpenDirect(::open(path_.c_str(), O_WRONLY | O_CLOEXEC));
      return;
    }
    mode_ = s.st_mode & 07777;
    keep_owner_ = s.st_uid != ::geteuid() || s.st_gid != ::getegid();
    uid_ = s.st_uid;
    gid_ = s.st_gid;
  } else {
    mode_ = 0666 & ~Umask();
  }
  std::tie(temp_, fd_) = CreateTemp(path_, name_, Ending());
  cleanup_slot_ = RegisterForCleanup(temp_);
  buffer_->set_fd(fd_);
}

std::string OutputFile::Ending() const {
  return writer_ == Writer::kByName ? path_.extension().string() : std::string();
}

void OutputFile::OpenDirect(int fd) {
  if (fd < 0) throw WriteError(name_ + ": " + Reason());
  direct_ = true;
  fd_ = fd;
  buffer_->set_fd(fd_);
  if (writer_ == Writer::kByName) {
    // The writer needs a file of its own to open; its bytes are copied here.
    std::pair<std::filesystem::path, int> created;
    try {
      created =
          CreateTemp(std::filesystem::temp_directory_path() / "pokosim-output", name_, Ending());
    } catch (...) {
      ::close(std::exchange(fd_, -1));  // no destructor runs for a constructor that throws
      throw;
    }
    const auto& [scratch, scratch_fd] = created;
    ::close(scratch_fd);
    temp_ = scratch;
    cleanup_slot_ = RegisterForCleanup(temp_);
  }
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temp_.empty() && (!committed_ || direct_)) {
    std::error_code ignored;
    std::filesystem::remove(temp_, ignored);
  }
  ForgetCleanup(cleanup_slot_);
}

void OutputFile::CopyScratch() {
  std::ifstream scratch(temp_, std::ios::binary);
  std::array<char, 65536> block;
  while (scratch) {
    scratch.read(block.data(), block.size());
    const auto n = static_cast<std::size_t>(scratch.gcount());
    errno = 0;
    if (n > 0 && !WriteAll(fd_, block.data(), n)) throw WriteError(name_ + ": " + Reason());
  }
  if (scratch.bad()) throw WriteError(name_ + ": " + Reason());
}

void OutputFile::WriteByName(const std::function<void(const std::filesystem::path&)>& write) {
  try {
    write(temp_);
  } catch (const WriteError&) {
    throw;
  } catch (const std::runtime_error& e) {
    // The writer names the temporary file; the reason is what matters.
    std::string reason = e.what();
    const std::string quoted = "'" + temp_.string() + "': ";
    if (const auto at = reason.find(quoted); at != std::string::npos) {
      reason.erase(0, at + quoted.size());
    }
    throw WriteError(name_ + ": " + reason);
  }
}

void OutputFile::Commit() {
  errno = 0;
  stream_.flush();
  CheckWritten(stream_, name_);
  if (direct_ && writer_ == Writer::kByName) CopyScratch();
  if (!direct_) {
    if (keep_owner_ && ::fchown(fd_, uid_, gid_) != 0) {
      // Another user's file stays in its group where this user may give it.
      [[maybe_unused]] const int group = ::fchown(fd_, static_cast<uid_t>(-1), gid_);
    }
    // After the owner: a change of owner clears the set-id bits.
    if (::fchmod(fd_, mode_) != 0) throw WriteError(name_ + ": " + Reason());
  }
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0) throw WriteError(name_ + ": " + Reason());
  if (direct_) return;
  std::error_code error;
  std::filesystem::rename(temp_, path_, error);
  if (error) throw WriteError(name_ + ": " + error.message());
  committed_ = true;
  ForgetCleanup(std::exchange(cleanup_slot_, -1));
}

void RemoveTemporaryFiles() noexcept {
  for (std::atomic<char*>& name : cleanup_names) {
    if (const char* path = name.load()) ::unlink(path);
  }
}

}  // namespace pokomaru::cli
