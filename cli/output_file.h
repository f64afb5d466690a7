#pragma once

#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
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

// A file written under a temporary name in its own folder and renamed into
// place only once complete, so that a reader never sees half of it and an
// interrupted run leaves the previous file as it was. What exists and is not
// a plain file (a device, a pipe) is written directly.
class OutputFile {
 public:
  // Throws WriteError when the temporary file cannot be created.
  explicit OutputFile(std::filesystem::path path);
  // Removes the temporary file unless it was committed.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  std::ostream& stream() { return file_; }
  const std::string& name() const { return name_; }

  // Flushes, closes and renames; throws WriteError.
  void Commit();

 private:
  std::filesystem::path path_;
  std::filesystem::path temp_;
  std::string name_;
  std::ofstream file_;
  bool committed_ = false;
  bool direct_ = false;
};

}  // namespace pokomaru::cli
