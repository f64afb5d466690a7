// What replacing an output file keeps and refuses: its mode and owner, the
// temporary file's, two outputs on one file, a dangling link, the chart.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/output_file.h"
#include "cli_test_support.h"

namespace pokomaru::cli {
namespace {

using test::Pokosim;
using test::ReadFile;
using test::TempDir;

// Returns the permission bits of path plus setuid, setgid and sticky, dropping the file type; a
// failed stat is recorded as a test failure and yields 0 from the zeroed struct.
mode_t ModeOf(const std::string& path) {
  struct stat s {};
  EXPECT_EQ(stat(path.c_str(), &s), 0) << path;
  return s.st_mode & 07777;
}

// Sets the umask for the life of the object.
class Umask {
 public:
  // Saves the previous mask when set and restores it on destruction, so nested masks unwind in
  // reverse order.
  explicit Umask(mode_t mask) : old_(umask(mask)) {}
  ~Umask() { umask(old_); }

 private:
  mode_t old_;
};

TEST(OutputFileMode, ReplacedFileKeepsItsModeAndNewOneTakesTheUmask) {
  TempDir dir;
  const Umask mask(022);
  // None of these modes equals the 0644 a new file gets under umask 022, so each must come from
  // the replaced file.
  for (const mode_t mode : {0600, 0640, 0664, 0700}) {
    const std::string path = dir / "days.csv";
    std::ofstream(path) << "earlier\n";
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    const auto r = Pokosim({"-s", "1", "-d", "2", "-f", "csv", "-o", path});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(ReadFile(path), "earlier\n");
    EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
  }
  // A new file gets 0666 less the umask: 022 gives 0644, 027 gives 0640, 077 gives 0600.
  for (const mode_t m : {022, 027, 077}) {
    const Umask inner(m);
    const std::string path = dir / ("new" + std::to_string(m) + ".csv");
    ASSERT_EQ(Pokosim({"-s", "1", "-d", "2", "-o", path}).status, 0);
    EXPECT_EQ(ModeOf(path), 0666 & ~m) << std::oct << m;
  }
}

TEST(OutputFileMode, TemporaryFileIsTheOwnersAloneUntilRenamed) {
  TempDir dir;
  // Umask 0 means any restriction seen on the temporary comes from OutputFile itself, not from the
  // mask.
  const Umask mask(0);
  // Constructing OutputFile creates the temporary beside the target; the target name does not
  // appear until Commit.
  OutputFile file(dir / "summary.json");
  file.stream() << "{}\n";
  const std::vector<std::string> names = dir.Files();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(names[0].starts_with(".summary.json.")) << names[0];
  EXPECT_EQ(ModeOf(dir / names[0]), 0600u);
  // Once Commit has renamed the temporary, the file takes the ordinary mode of 0666 less umask,
  // here 0666.
  file.Commit();
  EXPECT_EQ(ModeOf(dir / "summary.json"), 0666u);
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"summary.json"});
}

TEST(OutputFileMode, ReplacedFileKeepsItsOwnerWherePermitted) {
  // Only root may chown a file to an arbitrary user and group, so the test skips otherwise.
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  TempDir dir;
  const std::string path = dir / "days.csv";
  std::ofstream(path) << "earlier\n";
  // 4321 and 4322 are arbitrary ids distinct from root's, so an owner lost in replacement would
  // show.
  ASSERT_EQ(chown(path.c_str(), 4321, 4322), 0);
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_EQ(Pokosim({"-s", "1", "-d", "2", "-o", path}).status, 0);
  struct stat s {};
  ASSERT_EQ(stat(path.c_str(), &s), 0);
  EXPECT_EQ(s.st_uid, 4321u);
  EXPECT_EQ(s.st_gid, 4322u);
  EXPECT_EQ(s.st_mode & 07777, 0640u);
}

TEST(OutputFileNames, OneFileNamedByTwoOutputsIsRefusedBeforePlay) {
  TempDir dir;
  std::ofstream(dir / "x.json") << "earlier\n";
  std::filesystem::create_symlink("x.json", dir.path() / "link.json");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Sameness is judged by the file, not the spelling: a link to x.json and a path through . both
  // collide.
  const std::vector<Case> cases = {
      {{"-o", dir / "x.json", "--summary", dir / "x.json"}, "-o and --summary name the same file"},
      {{"-o", dir / "x.json", "--summary", dir / "link.json"},
       "-o and --summary name the same file"},
      {{"-o", dir / "p.png", "--plot", dir / "p.png"}, "-o and --plot name the same file"},
      {{"-p", "2", "--summary", dir / "b.csv", "--bands", (dir.path() / "." / "b.csv").string()},
       "--summary and --bands name the same file"},
      {{"--jackpots", dir / "j.svg", "--plot", dir / "j.svg"},
       "--jackpots and --plot name the same file"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"-s", "1", "-d", "2", "-f", "csv"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = Pokosim(args);
    // The refusal comes before play, so the status is 2, x.json keeps its text and no temporary is
    // left.
    EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
    EXPECT_NE(r.err.find("pokosim: " + c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(ReadFile(dir / "x.json"), "earlier\n");
    EXPECT_EQ(dir.Files(), (std::vector<std::string>{"link.json", "x.json"}));
  }
  // Devices may well be named twice.
  EXPECT_EQ(Pokosim({"-s", "1", "-d", "2", "-o", "/dev/null", "--summary", "/dev/null"}).status, 0);
}

TEST(OutputFileNames, DanglingLinkIsFollowedToTheFileItNames) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "data");
  std::filesystem::create_symlink("data/days.csv", dir.path() / "latest.csv");
  // The link names a file that does not exist yet; the output is created at the link's target and
  // the link stays a link.
  const auto r = Pokosim({"-s", "3", "-d", "2", "-f", "csv", "-o", dir / "latest.csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "latest.csv"));
  EXPECT_EQ(ReadFile(dir / "data/days.csv"), Pokosim({"-s", "3", "-d", "2", "-f", "csv"}).out);
}

TEST(OutputFilePlot, UnwritableChartIsFoundBeforePlay) {
  TempDir dir;
  std::ofstream(dir / "players.csv") << "earlier\n";
  bool played = false;
  Environment env;
  // Replacing run_players records whether play starts; the chart's missing directory must be found
  // before it does.
  env.run_players = [&](const batch::PlayersRun&, const batch::PlayerSink&, const batch::Control&) {
    played = true;
  };
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string> args = {"-s",     "1",
                                         "-p",     "3",
                                         "-d",     "2",
                                         "-o",     dir / "players.csv",
                                         "--plot", (dir.path() / "missing" / "p.png").string()};
  // A write error gives status 1, yet it is found before play, so the earlier players.csv stays
  // and no temporary remains.
  EXPECT_EQ(RunPokosim(args, out, err, env), 1);
  EXPECT_FALSE(played);
  EXPECT_TRUE(err.str().starts_with("pokosim: write error: " + (dir / "missing"))) << err.str();
  EXPECT_EQ(ReadFile(dir / "players.csv"), "earlier\n");
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"players.csv"});
}

TEST(OutputFilePlot, InterruptedRunLeavesThePreviousChart) {
  TempDir dir;
  std::ofstream(dir / "p.svg") << "earlier\n";
  const std::atomic<int> interrupted{SIGINT};
  // A pending SIGINT must leave the earlier chart's bytes and no temporary file.
  const auto r = Pokosim({"-s", "1", "-d", "5", "--plot", dir / "p.svg"}, 1, &interrupted);
  EXPECT_EQ(r.status, 128 + SIGINT);
  EXPECT_EQ(ReadFile(dir / "p.svg"), "earlier\n");
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"p.svg"});
}

// A disk that fills while the chart is written: a small tmpfs.
TEST(OutputFilePlot, FullDiskLeavesThePreviousChart) {
  TempDir dir;
  const std::string disk = dir / "disk";
  std::filesystem::create_directory(disk);
  // The 64 KiB tmpfs, already holding a 20000-byte chart, is expected to run out of room while the
  // 3000x2000 chart is written; mounting needs privilege, so the test skips without it.
  if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
  }
  const std::string chart = disk + "/p.png";
  const std::string earlier(20000, 'x');
  std::ofstream(chart) << earlier;
  const auto r = Pokosim({"-s", "1", "-d", "200", "--plot", chart, "--plot-size", "3000x2000"});
  // The file and the listing are read before umount, since afterwards the directory shows the
  // empty mount point instead of the tmpfs.
  const std::string left = ReadFile(chart);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(disk)) {
    names.push_back(entry.path().filename().string());
  }
  umount(disk.c_str());
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_TRUE(r.err.starts_with("pokosim: write error: " + chart + ": ")) << r.err;
  EXPECT_EQ(left, earlier);
  // Only the earlier chart remains: the partial temporary is gone after the failed write.
  EXPECT_EQ(names, std::vector<std::string>{"p.png"});
}

}  // namespace
}  // namespace pokomaru::cli
