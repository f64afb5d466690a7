#include "cli/output_file.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

namespace pokomaru::cli {
namespace {

std::string Reason() {
  const int e = errno;
  return e == 0 ? "failed" : std::generic_category().message(e);
}

std::filesystem::path TempPath(const std::filesystem::path& path) {
  std::random_device device;
  const uint64_t tag = (static_cast<uint64_t>(device()) << 32) ^ device();
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(tag));
  std::filesystem::path temp = path;
  temp.replace_filename("." + path.filename().string() + "." + hex + ".part");
  return temp;
}

}  // namespace

void CheckWritten(std::ostream& out, std::string_view name) {
  if (out.fail()) throw WriteError(std::string(name) + ": " + Reason());
}

OutputFile::OutputFile(std::filesystem::path path) : path_(std::move(path)), name_(path_.string()) {
  std::error_code error;
  const auto status = std::filesystem::status(path_, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    // A device, a pipe or /dev/stdout: there is nothing to replace, and a
    // rename would put a plain file in its place.
    direct_ = true;
    errno = 0;
    file_.open(path_, std::ios::binary);
    if (!file_) throw WriteError(name_ + ": " + Reason());
    return;
  }
  // A link keeps pointing at the file it names; the file itself is replaced.
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(path_, error))) {
    std::filesystem::path target = std::filesystem::weakly_canonical(path_, error);
    if (!error) path_ = std::move(target);
  }
  temp_ = TempPath(path_);
  errno = 0;
  file_.open(temp_, std::ios::binary | std::ios::trunc);
  if (!file_) throw WriteError(name_ + ": " + Reason());
}

OutputFile::~OutputFile() {
  if (committed_ || direct_) return;
  file_.close();
  std::error_code ignored;
  std::filesystem::remove(temp_, ignored);
}

void OutputFile::Commit() {
  errno = 0;
  file_.flush();
  CheckWritten(file_, name_);
  file_.close();
  CheckWritten(file_, name_);
  if (direct_) return;
  std::error_code error;
  std::filesystem::rename(temp_, path_, error);
  if (error) throw WriteError(name_ + ": " + error.message());
  committed_ = true;
}

}  // namespace pokomaru::cli
