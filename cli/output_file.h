#pragma once

#include <sys/types.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>

namespace pokomaru::cli {

// A stream that could not be written: what() names it and says why.
class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws WriteError when `out` has failed; `name` says which stream it is.
void CheckWritten(std::ostream& out, std::string_view name);

// The descriptor a name stands for (/dev/stdout, /dev/fd/3,
// /proc/self/fd/3, or a link to one of them), or -1.
int DescriptorNamed(const std::filesystem::path& path);

// One output as the command line names it: "-o" and its file.
struct NamedOutput {
  std::string_view option;
  std::string file;
};

// "-o and --summary name the same file x.json" when two outputs would
// write one file (through a link, another spelling or a descriptor);
// empty when none do. Devices and pipes may be named twice.
std::string SameFileTwice(std::span<const NamedOutput> outputs);

// A file written under a temporary name in its own folder and renamed into
// place only once complete, so that a reader never sees half of it and an
// interrupted run leaves the previous file as it was. The replaced file's
// mode (and owner, where permitted) carry over; a new one takes the umask's.
// What exists and is not a plain file (a device, a pipe) is written directly,
// and a name that stands for an open descriptor is written to it, appending
// where it appends.
class OutputFile {
 public:
  // Who writes the contents: the stream, or a library that opens the file
  // by its name (WriteByName) and writes it itself.
  enum class Writer { kStream, kByName };

  // Throws WriteError when the temporary file cannot be created.
  explicit OutputFile(std::filesystem::path path, Writer writer = Writer::kStream);
  // Removes the temporary file unless it was committed.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  std::ostream& stream() { return stream_; }
  const std::string& name() const { return name_; }
  // Writer::kByName: lets `write` fill the file through the name it is given;
  // its std::runtime_error becomes a WriteError that names this file.
  void WriteByName(const std::function<void(const std::filesystem::path&)>& write);

  // Flushes, closes and renames; throws WriteError.
  void Commit();

 private:
  class Buffer;
  void OpenDirect(int fd);
  void CopyScratch();
  std::string Ending() const;

  std::filesystem::path path_;
  std::filesystem::path temp_;
  std::string name_;
  Writer writer_;
  std::unique_ptr<Buffer> buffer_;
  std::ostream stream_;
  int fd_ = -1;
  int cleanup_slot_ = -1;
  bool committed_ = false;
  bool direct_ = false;
  // What the replaced file had, or the umask's mode for a new one.
  mode_t mode_ = 0644;
  bool keep_owner_ = false;
  uid_t uid_ = 0;
  gid_t gid_ = 0;
};

// Removes every temporary file that is not yet renamed into place. Safe in a
// signal handler and where the process is about to be ended from outside
// (an MPI error handler): it only unlinks names kept ready beforehand.
void RemoveTemporaryFiles() noexcept;

}  // namespace pokomaru::cli
