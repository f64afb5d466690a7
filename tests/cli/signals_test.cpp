// The real program in a child process: what a signal, a full disk or a
// closed standard output leave behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "cli_test_support.h"

// POSIX declares it in no header.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace pokomaru::cli {
namespace {

using test::TempDir;

// One spawned program: its pid and the parent's read ends of its pipes, to be closed by the caller
// after reading.
struct Child {
  pid_t pid = -1;
  int out = -1;  // read end of its standard output, or -1
  int err = -1;  // read end of its standard error
};

// Where the child's standard output goes: a pipe the test reads, /dev/full where every write fails
// for lack of space, or a closed descriptor where every write fails.
enum class Stdout { kPipe, kDevFull, kClosed };

// argv[0] is the program path; const_cast is needed because posix_spawn takes char* const[], and
// the strings stay alive because args outlives the call.
Child Spawn(const std::vector<std::string>& args, Stdout target) {
  std::vector<char*> argv = {const_cast<char*>(POKOSIM_PROGRAM)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int out[2] = {-1, -1};
  int err[2];
  // Standard error always goes to a pipe, whatever the target for standard output.
  EXPECT_EQ(pipe(err), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  switch (target) {
    case Stdout::kPipe:
      EXPECT_EQ(pipe(out), 0);
      posix_spawn_file_actions_adddup2(&actions, out[1], 1);
      posix_spawn_file_actions_addclose(&actions, out[0]);
      break;
    case Stdout::kDevFull:
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
      break;
    case Stdout::kClosed:
      posix_spawn_file_actions_addclose(&actions, 1);
      break;
  }
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  Child child;
  // Child receives the test's own environment.
  EXPECT_EQ(posix_spawn(&child.pid, POKOSIM_PROGRAM, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its copies of the write ends; otherwise a read would never see end of file
  // after the child exits, and Read would block.
  close(err[1]);
  child.err = err[0];
  // Only kPipe opened an out pipe, so for the other targets child.out stays -1.
  if (out[1] >= 0) {
    close(out[1]);
    child.out = out[0];
  }
  return child;
}

// Reads until `lines` line breaks have come, or to the end when 0.
std::string Read(int fd, std::size_t lines = 0) {
  // Counts the line breaks before each read, so it returns as soon as enough have come rather than
  // blocking on a further read; the text may hold more than the requested lines.
  std::string text;
  char buf[4096];
  for (;;) {
    if (lines > 0 &&
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= lines) {
      return text;
    }
    const ssize_t n = read(fd, buf, sizeof buf);
    // A return of 0 is end of file; a negative return is an error and also ends the text.
    if (n <= 0) return text;
    text.append(buf, static_cast<std::size_t>(n));
  }
}

// A child ended by the signal itself fails the test and gives -1; the signal tests expect 128 plus
// the signal number, so the program must catch the signal and exit.
int ExitStatus(pid_t pid) {
  int status = 0;
  EXPECT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal "
                                 << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SignalTest : public testing::TestWithParam<int> {};

// Both runs are long enough to still be writing when signalled: 16777216 days as csv, or 100000
// players of 1000 days on two threads as jsonl.
TEST_P(SignalTest, EndsAfterTheLastCompleteRecord) {
  const int signal = GetParam();
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-s", "1", "-d", "16777216", "-f", "csv"},
        std::vector<std::string>{"-s", "1", "-p", "100000", "-d", "1000", "-t", "2", "-f",
                                 "jsonl"}}) {
    Child child = Spawn(args, Stdout::kPipe);
    // Waiting for three lines makes sure the run is under way and its handlers are set before the
    // signal.
    std::string out = Read(child.out, 3);
    ASSERT_GE(std::count(out.begin(), out.end(), '\n'), 3) << "the run ended early";
    kill(child.pid, signal);
    // The rest is read to end of file after the kill; it must end with a line break and parse in
    // full, so no record is cut in half.
    out += Read(child.out);
    close(child.out);
    close(child.err);
    EXPECT_EQ(ExitStatus(child.pid), 128 + signal);
    ASSERT_TRUE(out.ends_with('\n'));
    if (args.back() == "csv") {
      test::ReadCsv(out);  // every row has every field
    } else {
      test::ParseJsonLines(out);
    }
  }
}

// Days, jackpots and summary all go to files under dir, so nothing should reach standard output.
// Once the signal arrives, dir must be empty: no temporary file is left and no final name appears.
TEST_P(SignalTest, RenamesNoFileIntoPlace) {
  TempDir dir;
  Child child = Spawn({"-s", "1", "-d", "16777216", "-f", "csv", "-o", dir / "days.csv",
                       "--jackpots", dir / "jackpots.csv", "--summary", dir / "summary.json"},
                      Stdout::kPipe);
  // The temporary files appear once the run is under way, handlers set.
  for (int i = 0; i < 1000 && dir.Files().size() < 3; ++i) {
    // Polls up to 1000 times at 10 ms intervals until all three temporary files exist.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(dir.Files().size(), 3u);
  kill(child.pid, GetParam());
  EXPECT_EQ(Read(child.out), "");
  close(child.out);
  close(child.err);
  EXPECT_EQ(ExitStatus(child.pid), 128 + GetParam());
  EXPECT_TRUE(dir.Files().empty()) << testing::PrintToString(dir.Files());
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalTest, testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return info.param == SIGTERM ? "Term" : "Int"; });

// Writing to a FIFO given as -o must work.
TEST(OutputFile, PipeIsWrittenAndStaysAPipe) {
  TempDir dir;
  const std::string fifo = dir / "days.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Child child = Spawn({"-s", "6", "-d", "4", "-f", "csv", "-o", fifo}, Stdout::kPipe);
  // Opening a FIFO for reading blocks until the child opens it for writing, so the test cannot
  // read before the child starts.
  const int in = open(fifo.c_str(), O_RDONLY);
  ASSERT_GE(in, 0);
  const std::string text = Read(in);
  close(in);
  close(child.out);
  close(child.err);
  EXPECT_EQ(ExitStatus(child.pid), 0);
  EXPECT_EQ(test::ReadCsv(text).rows.size(), 4u);
  // Only the FIFO itself remains in dir; the program has created no file beside it.
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"days.fifo"});
}

TEST(WriteError, FullDiskOrClosedStandardOutputExitsWithOne) {
  for (const Stdout target : {Stdout::kDevFull, Stdout::kClosed}) {
    // Skipped where /dev/full cannot be opened for writing.
    if (target == Stdout::kDevFull && access("/dev/full", W_OK) != 0) continue;
    Child child = Spawn({"-s", "1", "-d", "3000", "-f", "csv"}, target);
    // Standard error is read to end of file before waiting for the child.
    const std::string err = Read(child.err);
    close(child.err);
    // A write failure on standard output must give status 1 and a single line of standard error
    // with the "write error: standard output" prefix.
    EXPECT_EQ(ExitStatus(child.pid), 1) << err;
    EXPECT_TRUE(err.starts_with("pokosim: write error: standard output: ")) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

}  // namespace
}  // namespace pokomaru::cli
