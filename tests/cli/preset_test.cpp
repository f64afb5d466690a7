/*
 * Tests --config presets and --print-config. A printed preset, stored to a file, must replay the
 * same run byte for byte and print itself back unchanged, for the default run and for the sweep
 * and border commands. Command-line options override the file's. A bad key or value, or a file
 * that is not a small regular file with short lines, is refused with status 2. Each TOML fault and
 * each command-line fault is reported on its own line.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <csignal>

#include <fstream>
#include <string>
#include <vector>

#include "cli_test_support.h"

namespace pokomaru::cli {
namespace {

using test::Lines;
using test::Pokosim;
using test::TempDir;

void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Uses the cash type, a fractional kakuritu, list texts and the largest 64-bit unsigned seed, so
// each must survive printing and reading back.
const std::vector<std::string> kRun = {"--type",    "cash",   "--kakuritu",  "99.5",
                                       "--limiter", "4",      "--eigyo",     "7",
                                       "--giveup",  "無制限", "--hakokisei", "７箱",
                                       "-d",        "6",      "-s",          "18446744073709551615",
                                       "-f",        "csv"};

TEST(Preset, PrintedSettingsPlayTheSameRun) {
  TempDir dir;
  std::vector<std::string> print = kRun;
  print.push_back("--print-config");
  const auto printed = Pokosim(print);
  ASSERT_EQ(printed.status, 0) << printed.err;
  // The print stores giveup as typed and hakokisei with the list's leading blank, though it was
  // typed without one.
  EXPECT_NE(printed.out.find("giveup = \"無制限\"\n"), std::string::npos) << printed.out;
  EXPECT_NE(printed.out.find("hakokisei = \" ７箱\"\n"), std::string::npos) << printed.out;
  Write(dir / "preset.toml", printed.out);

  const auto direct = Pokosim(kRun);
  const auto preset = Pokosim({"--config", dir / "preset.toml"});
  ASSERT_EQ(preset.status, 0) << preset.err;
  EXPECT_EQ(preset.out, direct.out);
  // And the preset prints itself back unchanged.
  EXPECT_EQ(Pokosim({"--config", dir / "preset.toml", "--print-config"}).out, printed.out);
}

TEST(Preset, SeedFromTheClockIsWrittenSoTheRunRepeats) {
  TempDir dir;
  // With no -s, the helper's second argument 4242 is used as the clock seed and reported on
  // standard error; the printed preset must record it.
  const auto printed = Pokosim({"-d", "3", "-f", "csv", "--print-config"}, 4242);
  EXPECT_EQ(printed.err, "seed 4242\n");
  Write(dir / "preset.toml", printed.out);
  // The replay gets seed 1 from the clock, so matching the -s 4242 run shows the seed came from
  // the file.
  EXPECT_EQ(Pokosim({"--config", dir / "preset.toml"}, 1).out,
            Pokosim({"-d", "3", "-f", "csv", "-s", "4242"}).out);
}

TEST(Preset, CommandLineWinsOverTheFile) {
  TempDir dir;
  Write(dir / "preset.toml", "days = 9\nseed = 3\nformat = \"csv\"\nkaiten = \"25\"\n");
  // The file's days 9 and kaiten 25 are overridden, while its seed and format still apply.
  const auto r = Pokosim({"--config", dir / "preset.toml", "-d", "2", "--kaiten", "40"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, Pokosim({"-s", "3", "-f", "csv", "-d", "2", "--kaiten", "40"}).out);
}

TEST(Preset, BadEntriesAreRefusedWithTheirName) {
  struct Case {
    std::string text;
    std::string named;
  };
  for (const Case& c :
       {Case{"dayz = 3\n", "dayz"}, Case{"days = 0\n", "--days"},
        Case{"kakuritu = \"0\"\n", "--kakuritu"}, Case{"format = \"xml\"\n", "--format"}}) {
    TempDir dir;
    Write(dir / "preset.toml", c.text);
    const auto r = Pokosim({"--config", dir / "preset.toml"});
    EXPECT_EQ(r.status, 2) << c.text;
    EXPECT_EQ(r.out, "");
    const auto lines = Lines(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
  }
}

// Nothing but a regular file of at most 1 MiB is read: a device or a pipe
// would be read without end (or wait for a writer), a huge file for minutes.
TEST(Preset, OnlyASmallRegularFileIsRead) {
  TempDir dir;
  const std::string fifo = dir / "preset.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir.path() / "link.toml");
  // huge.toml passes 1 MiB through its comment alone; long.toml's second line, a 5002-byte section
  // header, exceeds 4096.
  Write(dir / "huge.toml", "# " + std::string(1 << 20, 'x') + "\ndays = 3\n");
  Write(dir / "long.toml", "days = 3\n[" + std::string(5000, 'a') + "]\n");
  std::string text;
  while (text.size() < (1 << 20) - 4096) text += "#" + std::string(4095, 'x') + "\n";
  text += "days = 3\n";
  // Pads with 3831 '#' and a newline, so edge.toml is exactly 1048576 bytes, the largest size
  // accepted.
  Write(dir / "edge.toml", text + std::string((1 << 20) - text.size() - 1, '#') + "\n");
  struct Case {
    std::string file;
    std::string message;
  };
  for (const Case& c :
       {Case{"/dev/zero", "is not a regular file"}, Case{"/dev/urandom", "is not a regular file"},
        Case{fifo, "is not a regular file"}, Case{dir / "link.toml", "is not a regular file"},
        Case{dir / "huge.toml", "is larger than 1 MiB"},
        Case{dir / "long.toml", "line 2 is longer than 4096 bytes"}}) {
    const auto r = Pokosim({"--config", c.file});
    EXPECT_EQ(r.status, 2) << c.file;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("pokosim: --config: " + c.file + " " + c.message), std::string::npos)
        << r.err;
  }
  const auto edge = Pokosim({"--config", dir / "edge.toml", "-s", "1", "-f", "csv"});
  EXPECT_EQ(edge.status, 0) << edge.err;
  // Three days in CSV give four lines, showing that the days = 3 near the end of the file was
  // read.
  EXPECT_EQ(Lines(edge.out).size(), 4u);
}

TEST(Preset, ASignalWhileReadingEndsTheRunBeforePlay) {
  TempDir dir;
  Write(dir / "preset.toml", "days = 3\n");
  const std::atomic<int> interrupted{SIGTERM};
  // With SIGTERM pending, the run ends with 128 + SIGTERM before printing even the seed line.
  const auto r = Pokosim({"--config", dir / "preset.toml"}, 1, &interrupted);
  EXPECT_EQ(r.status, 128 + SIGTERM);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
}

// A printed preset replays any command byte for byte: its records, its
// messages, its summary and its chart.
TEST(Preset, ReplaysEveryCommandWithItsAxesAndChart) {
  for (const std::vector<std::string>& command : {
           std::vector<std::string>{"sweep", "--kaiten", "19:22:0.25", "--kankin", "4",
                                    "--plot-value", "per_hour", "--plot", "@chart.png",
                                    "--plot-size", "400x300", "-d", "40", "-f", "csv"},
           std::vector<std::string>{"sweep", "--kankin", "2.5,3.57", "--kaiten", "25", "-d", "30",
                                    "-f", "json"},
           std::vector<std::string>{"sweep", "--giveup", "10000,20000", "--dedama",
                                    "1500:2500:1000", "--plot", "@chart.png", "-d", "20", "-f",
                                    "csv"},
           std::vector<std::string>{"border", "--cash-share", "0.25", "-d", "50", "--type", "cash"},
           std::vector<std::string>{"--players", "4", "-d", "5", "--plot", "@chart.png", "-f",
                                    "jsonl"},
       }) {
    TempDir direct_dir;
    TempDir preset_dir;
    // Turns each @name into a path inside dir and adds a --summary there and a fixed seed, so both
    // runs write the same names in their own directories.
    const auto in = [](const TempDir& dir, std::vector<std::string> args) {
      for (std::string& a : args) {
        if (a.starts_with('@')) a = dir / a.substr(1);
      }
      args.insert(args.end(), {"--summary", dir / "summary.json", "-s", "77"});
      return args;
    };
    std::vector<std::string> print = in(preset_dir, command);
    print.push_back("--print-config");
    const auto printed = Pokosim(print);
    ASSERT_EQ(printed.status, 0) << printed.err;
    Write(preset_dir / "preset.toml", printed.out);

    const auto direct = Pokosim(in(direct_dir, command));
    const auto replayed = Pokosim({"--config", preset_dir / "preset.toml"});
    ASSERT_EQ(direct.status, 0) << direct.err;
    EXPECT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(replayed.out, direct.out) << command[0];
    EXPECT_EQ(replayed.err, direct.err) << command[0];
    // The preset directory also holds preset.toml itself, hence one more file.
    EXPECT_EQ(preset_dir.Files().size(), direct_dir.Files().size() + 1) << command[0];
    for (const std::string& name : direct_dir.Files()) {
      EXPECT_EQ(test::ReadFile(preset_dir / name), test::ReadFile(direct_dir / name)) << name;
    }
    // The preset names the command, and prints itself back unchanged.
    EXPECT_EQ(Pokosim({"--config", preset_dir / "preset.toml", "--print-config"}).out, printed.out);
    // The command given again beside the preset is the same command.
    if (command[0] == "sweep" || command[0] == "border") {
      // Naming the command again in front of --config must not change the run.
      EXPECT_EQ(Pokosim({command[0], "--config", preset_dir / "preset.toml"}).out, direct.out);
    }
  }
}

// The file is read strictly, and all its faults are told at once, each by
// its line, as TOML.
TEST(Preset, EveryFaultOfTheFileIsReportedByItsLine) {
  TempDir dir;
  Write(dir / "preset.toml",
        "# a preset\n"
        "kakuritu = [1, 2]\n"
        "days = 3\n"
        "days = 4\n"
        "dayz = 1\n"
        "format = csv\n"
        "\n"
        "[plot]\n"
        "[sweep]\n"
        "kaiten = \"20,30\" # a comment\n"
        "players = 3\n");
  const auto r = Pokosim({"--config", dir / "preset.toml"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Lines(r.err),
            (std::vector<std::string>{
                // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one line, split to fit
                "pokosim: --config: TOML line 2: kakuritu: an array; a preset takes one value a "
                "key",
                "pokosim: --config: TOML line 4: key days given twice (first on line 3)",
                "pokosim: --config: TOML line 5: unknown key dayz",
                "pokosim: --config: TOML line 6: format: not a TOML value (a text goes in double "
                "quotes)",
                "pokosim: --config: TOML line 8: unknown section [plot]; a preset knows [border] "
                "and [sweep]",
                "pokosim: --config: TOML line 11: unknown key players in [sweep]",
            }));
}

TEST(CommandLine, EveryFaultIsReportedNotOnlyTheFirst) {
  // Five faults of different kinds: a malformed range, a bad list item, an unknown chart extension
  // and two premise values out of range; all five lines appear, in command-line order.
  const auto r = Pokosim({"sweep", "--kaiten", "1:x", "--kankin", "5,y", "--plot", "a.xyz",
                          "--kakuritu", "0", "--dedama", "-1"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(Lines(r.err),
            (std::vector<std::string>{
                "pokosim: --kaiten: '1:x' is not A:B:STEP",
                "pokosim: --kankin: value: 'y' is not a number",
                "pokosim: --plot: a plot is written as .png or .svg, not 'a.xyz'",
                "pokosim: --kakuritu: 確率入力エラーです。 (accepted: above 0, up to 1000)",
                "pokosim: --dedama: 出玉入力エラーです。 (accepted: above 0, up to 10000)",
            }));
}

}  // namespace
}  // namespace pokomaru::cli
