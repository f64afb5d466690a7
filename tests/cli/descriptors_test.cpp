// The real program under a shell's redirections: names that stand for an
// open descriptor, and standard descriptors closed at start.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "cli_test_support.h"

// POSIX declares it in no header.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace pokomaru::cli {
namespace {

using test::ReadFile;
using test::TempDir;

// Runs `script` with sh in `dir`; $P is the program. Returns the exit status.
int Shell(const TempDir& dir, const std::string& script) {
  const std::string line =
      "cd '" + dir.path().string() + "' && P='" POKOSIM_PROGRAM "' && " + script;
  std::vector<char*> argv = {const_cast<char*>("sh"), const_cast<char*>("-c"),
                             const_cast<char*>(line.c_str()), nullptr};
  pid_t pid = -1;
  EXPECT_EQ(posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv.data(), environ), 0);
  int status = 0;
  EXPECT_EQ(waitpid(pid, &status, 0), pid);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Days(const TempDir& dir) {
  EXPECT_EQ(Shell(dir, "\"$P\" -s 4 -d 3 -f csv > expected.csv"), 0);
  return ReadFile(dir / "expected.csv");
}

TEST(DescriptorNames, AreWrittenToTheirDescriptorAppendingWhereItAppends) {
  TempDir dir;
  const std::string days = Days(dir);
  const std::vector<std::string> scripts = {
      "\"$P\" -s 4 -d 3 -f csv -o /dev/stdout >> run.log",
      "\"$P\" -s 4 -d 3 -f csv -o /dev/stderr 2>> run.log",
      "\"$P\" -s 4 -d 3 -f csv -o /proc/self/fd/3 3>> run.log",
      "\"$P\" -s 4 -d 3 -f csv -o /dev/fd/3 3>> run.log",
      "ln -sf /dev/stdout out.csv && \"$P\" -s 4 -d 3 -f csv -o out.csv >> run.log",
  };
  for (const std::string& script : scripts) {
    { std::ofstream(dir / "run.log") << "earlier\n"; }
    ASSERT_EQ(Shell(dir, script), 0) << script;
    EXPECT_EQ(ReadFile(dir / "run.log"), "earlier\n" + days) << script;
    EXPECT_FALSE(std::filesystem::is_symlink(dir.path() / "run.log"));
  }
  // Not appending: written where the descriptor stands.
  ASSERT_EQ(Shell(dir, "{ echo first; \"$P\" -s 4 -d 3 -f csv -o /dev/stdout; } > run.log"), 0);
  EXPECT_EQ(ReadFile(dir / "run.log"), "first\n" + days);
}

TEST(ClosedStandardDescriptors, NoFileTakesTheirPlace) {
  TempDir dir;
  // Standard output closed: the records asked for it are a write error, as
  // before, and the summary file never holds them.
  EXPECT_EQ(Shell(dir, "\"$P\" -s 4 -d 3 --summary s.json >&- 2>err.txt"), 1);
  EXPECT_NE(ReadFile(dir / "err.txt").find("write error: standard output"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "s.json"));
  EXPECT_EQ(Shell(dir, "\"$P\" -s 4 -d 3 -o d.csv -f csv --summary s.json >&-"), 0);
  test::ParseJson(ReadFile(dir / "s.json"));
  EXPECT_EQ(ReadFile(dir / "d.csv"), Days(dir));
  // Standard error closed: the border lines go nowhere, not into the CSV.
  EXPECT_EQ(Shell(dir, "\"$P\" sweep -s 4 -d 50 --kaiten 20,30 -f csv -o x.csv 2>&-"), 0);
  const test::CsvTable table = test::ReadCsv(ReadFile(dir / "x.csv"));
  EXPECT_EQ(table.rows.size(), 2u);
  // Standard input closed: nothing read from a file in its place.
  EXPECT_EQ(Shell(dir, "\"$P\" -s 4 -d 3 -f csv -o y.csv <&-"), 0);
  EXPECT_EQ(ReadFile(dir / "y.csv"), Days(dir));
}

}  // namespace
}  // namespace pokomaru::cli
