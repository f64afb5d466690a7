/*
 * Checks where pokosim's records go when -o, --summary and --jackpots name files. A finished run
 * writes them and leaves nothing else. An interrupted run leaves earlier files untouched and exits
 * with 128 plus the signal. A link is written through rather than replaced, and a failing
 * destination gives status 1 with a write error. Pokosim also takes a fallback seed and an atomic
 * holding a pending signal; RunPokosim is called directly when standard output must be a stream
 * that fails.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli_test_support.h"

namespace pokomaru::cli {
namespace {

using test::Lines;
using test::Pokosim;
using test::ReadFile;
using test::TempDir;

TEST(OutputFile, HoldsWhatStandardOutputWouldAndNothingElseIsLeft) {
  TempDir dir;
  const std::vector<std::string> args = {"-s", "8", "-d", "20", "-f", "jsonl"};
  // The same run with every record sent to files, compared below with plain standard output.
  std::vector<std::string> to_files = args;
  to_files.insert(to_files.end(), {"-o", dir / "days.jsonl", "--summary", dir / "summary.json",
                                   "--jackpots", dir / "jackpots.jsonl"});
  const auto r = Pokosim(to_files);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(ReadFile(dir / "days.jsonl"), Pokosim(args).out);
  // The listing must hold just the three targets, so no temporary file survives the run.
  EXPECT_EQ(dir.Files(),
            (std::vector<std::string>{"days.jsonl", "jackpots.jsonl", "summary.json"}));
}

TEST(OutputFile, InterruptedRunLeavesThePreviousFilesAsTheyWere) {
  TempDir dir;
  std::ofstream(dir / "days.csv") << "earlier\n";
  // Holding SIGTERM from the start makes the run find it pending, so none of its outputs is put in
  // place.
  const std::atomic<int> interrupted{SIGTERM};
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-d", "50", "-f", "csv", "-o", dir / "days.csv", "--summary",
                                 dir / "summary.json"},
        std::vector<std::string>{"-p", "40", "-d", "50", "-f", "csv", "-o", dir / "days.csv",
                                 "--bands", dir / "bands.csv"}}) {
    // The second case swaps --summary for --players and --bands, covering the player path as well.
    const auto r = Pokosim(args, 1, &interrupted);
    EXPECT_EQ(r.status, 128 + SIGTERM);
    EXPECT_EQ(ReadFile(dir / "days.csv"), "earlier\n");
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"days.csv"});
  }
}

TEST(OutputFile, InterruptedRunKeepsTheCompleteRecordsOnStandardOutput) {
  const std::atomic<int> interrupted{SIGINT};
  const auto r = Pokosim({"-s", "2", "-d", "50", "-f", "csv"}, 1, &interrupted);
  EXPECT_EQ(r.status, 128 + SIGINT);
  // Whatever was printed before the signal must end at a line boundary, so no record is cut in
  // half; empty output is also allowed.
  EXPECT_TRUE(r.out.empty() || r.out.ends_with('\n')) << r.out;
}

TEST(OutputFile, LinkKeepsPointingAtTheFileItNames) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "data");
  std::ofstream(dir / "data/days.csv") << "earlier\n";
  // latest.csv is a relative link to an existing file; the run must write that file and leave the
  // link as a link.
  std::filesystem::create_symlink("data/days.csv", dir.path() / "latest.csv");
  const auto r = Pokosim({"-s", "3", "-d", "2", "-f", "csv", "-o", dir / "latest.csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "latest.csv"));
  EXPECT_EQ(ReadFile(dir / "data/days.csv"), Pokosim({"-s", "3", "-d", "2", "-f", "csv"}).out);
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"data", "latest.csv"}));
}

TEST(OutputFile, UnwritableFileIsAWriteError) {
  TempDir dir;
  // The parent directory does not exist, so opening fails; with no -s, the seed line is printed
  // first, before the error.
  const auto r = Pokosim({"-d", "2", "-o", (dir.path() / "missing" / "days.csv").string()});
  EXPECT_EQ(r.status, 1);
  const auto lines = Lines(r.err);
  ASSERT_EQ(lines.size(), 2u) << r.err;  // the seed, then the error
  EXPECT_TRUE(lines[1].starts_with("pokosim: write error: " + dir / "missing")) << lines[1];
}

// A stream whose device is full: every write fails.
class FullBuffer : public std::streambuf {
 protected:
  // Returning eof from overflow and 0 from xsputn makes the ostream set badbit on its first write.
  int_type overflow(int_type /*c*/) override { return traits_type::eof(); }
  std::streamsize xsputn(const char* /*s*/, std::streamsize /*n*/) override { return 0; }
};

TEST(OutputFile, FailingStandardOutputIsAWriteError) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-s", "1", "-d", "3"},
        std::vector<std::string>{"-s", "1", "-p", "3", "-d", "2", "-f", "json"},
        std::vector<std::string>{"--help"}}) {
    FullBuffer full;
    std::ostream out(&full);
    std::ostringstream err;
    Environment env;
    // Even --help, which plays nothing, must report the failed write with status 1 rather than 0.
    EXPECT_EQ(RunPokosim(args, out, err, env), 1) << testing::PrintToString(args);
    EXPECT_TRUE(err.str().starts_with("pokosim: write error: standard output")) << err.str();
  }
}

}  // namespace
}  // namespace pokomaru::cli
