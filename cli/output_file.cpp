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

OutputFile::OutputFile(std::filesystem::path path)
    : path_(std::move(path)), temp_(TempPath(path_)), name_(path_.string()) {
  errno = 0;
  file_.open(temp_, std::ios::binary | std::ios::trunc);
  if (!file_) throw WriteError(name_ + ": " + Reason());
}

OutputFile::~OutputFile() {
  if (committed_) return;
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
  std::error_code error;
  std::filesystem::rename(temp_, path_, error);
  if (error) throw WriteError(name_ + ": " + error.message());
  committed_ = true;
}

}  // namespace pokomaru::cli
