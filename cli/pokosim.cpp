#include "cli/pokosim.h"

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "cli/analysis_commands.h"
#include "cli/day_output.h"
#include "cli/multi_player.h"
#include "cli/options.h"
#include "cli/output_file.h"
#include "cli/player.h"
#include "cli/player_output.h"
#include "cli/plot_options.h"
#include "cli/premises.h"
#include "cli/progress.h"
#include "cli/run_info.h"
#include "cli/summary.h"
#include "engine/errors.h"
#include "engine/numbers.h"
#include "plot/charts.h"

namespace pokomaru::cli {
namespace {

// Output reaches a pipe at least this often, not only when a buffer fills.
constexpr auto kFlushInterval = std::chrono::milliseconds(250);

constexpr std::size_t kDayBalance = 11;
static_assert(kDayColumns[kDayBalance] == "balance");

struct Interrupted {
  int signal;
};

// Where the run writes: standard output or a file for the records, and the
// files asked for beside them. Files are renamed into place only by Commit.
class Outputs {
 public:
  Outputs(const Options& o, std::ostream& out) : out_(&out) {
    const NamedOutput named[] = {{"-o", o.output},
                                 {"--summary", o.summary},
                                 {"--jackpots", o.jackpots},
                                 {"--bands", o.bands},
                                 {"--plot", o.plot}};
    if (const std::string twice = SameFileTwice(named); !twice.empty()) {
      throw std::invalid_argument(twice);
    }
    if (!o.output.empty()) {
      main_file_ = std::make_unique<OutputFile>(o.output);
      out_ = &main_file_->stream();
      name_ = main_file_->name();
    }
    if (!o.summary.empty()) summary_ = std::make_unique<OutputFile>(o.summary);
    if (!o.jackpots.empty()) jackpots_ = std::make_unique<OutputFile>(o.jackpots);
    if (!o.bands.empty()) bands_ = std::make_unique<OutputFile>(o.bands);
    // The chart is drawn last, but a name it cannot have is found before play.
    if (!o.plot.empty()) {
      plot_ = std::make_unique<OutputFile>(o.plot, OutputFile::Writer::kByName);
    }
  }

  std::ostream& main() { return *out_; }
  OutputFile* summary() { return summary_.get(); }
  OutputFile* jackpots() { return jackpots_.get(); }
  OutputFile* bands() { return bands_.get(); }
  OutputFile* plot() { return plot_.get(); }

  // What is complete goes out; a stream that failed is reported.
  void Flush() {
    out_->flush();
    CheckWritten(*out_, name_);
    for (OutputFile* f : {jackpots_.get()}) {
      if (f) CheckWritten(f->stream(), f->name());
    }
  }

  void Commit() {
    Flush();
    for (OutputFile* f :
         {main_file_.get(), summary_.get(), jackpots_.get(), bands_.get(), plot_.get()}) {
      if (f) f->Commit();
    }
  }

 private:
  std::ostream* out_;
  std::string name_ = "standard output";
  std::unique_ptr<OutputFile> main_file_;
  std::unique_ptr<OutputFile> summary_;
  std::unique_ptr<OutputFile> jackpots_;
  std::unique_ptr<OutputFile> bands_;
  std::unique_ptr<OutputFile> plot_;
};

void StopIfInterrupted(const Environment& env) {
  if (env.interrupted == nullptr) return;
  if (const int signal = env.interrupted->load(std::memory_order_relaxed); signal != 0) {
    throw Interrupted{signal};
  }
}

void PlayDays(const Options& o, const Premises& premises, const nlohmann::ordered_json& run,
              uint64_t seed, Outputs& outputs, std::ostream& err, const Environment& env) {
  Player player(premises, seed, {.history = o.history, .jackpots = outputs.jackpots() != nullptr});
  DayWriter writer(outputs.main(), o.format, o.history);
  std::unique_ptr<JackpotWriter> jackpots;
  if (outputs.jackpots()) {
    jackpots = std::make_unique<JackpotWriter>(outputs.jackpots()->stream(), o.format);
    jackpots->Begin(run);
  }
  Progress progress(err, env.progress, "day", o.days);
  writer.Begin(run);
  std::vector<double> day_balances;
  uint64_t spins = 0;
  auto flush_at = Progress::Clock::now() + kFlushInterval;
  for (uint64_t d = 1; d <= o.days; ++d) {
    StopIfInterrupted(env);
    const DayRecord& day = player.PlayDay();
    spins += static_cast<uint64_t>(day[1]);
    writer.Day(day, player.day_history());
    if (!o.plot.empty()) day_balances.push_back(day[kDayBalance]);
    if (jackpots) {
      for (const JackpotRecord& j : player.day_jackpots()) jackpots->Jackpot(j);
    }
    progress.Update(d, spins);
    if (const auto now = Progress::Clock::now(); now >= flush_at) {
      outputs.Flush();
      flush_at = now + kFlushInterval;
    }
  }
  progress.Finish();
  writer.End(player.yugi());
  if (jackpots) jackpots->End();
  WriteSummary(outputs.summary(), run, TotalsObject(player.yugi()));
  if (!o.plot.empty()) {
    const plot::DaysChart chart{
        PlotTitle(premises.genkinki, premises.zentei,
                  FormatFigure(static_cast<double>(o.days)) + "日  seed " + std::to_string(seed)),
        day_balances};
    outputs.plot()->WriteByName([&](const std::filesystem::path& file) {
      plot::Render(chart, {o.plot_width, o.plot_height}, file);
    });
  }
}

PlayersRun PlayersRunOf(const Options& o, const Premises& premises, uint64_t seed,
                        const Environment& env) {
  return {.premises = premises,
          .days = o.days,
          .players = *o.players,
          .first_seed = seed,
          .threads = o.threads.value_or(env.cores),
          .day_balances = !o.bands.empty() || !o.plot.empty()};
}

void PlayPlayers(const Options& o, const Premises& premises, const nlohmann::ordered_json& run_info,
                 uint64_t seed, Outputs& outputs, std::ostream& err, const Environment& env) {
  const PlayersRun run = PlayersRunOf(o, premises, seed, env);
  PlayerWriter writer(outputs.main(), o.format);
  Progress progress(err, env.progress, "player", run.players);
  std::vector<double> balances;
  std::vector<double> per_hour;
  balances.reserve(run.players);
  per_hour.reserve(run.players);
  // Day-major, so that each day's band is one run of memory.
  std::vector<double> bands(run.day_balances ? run.players * run.days : 0);

  writer.Begin(run_info);
  (env.run_players ? env.run_players : RunPlayers)(
      run,
      [&](uint64_t index, const PlayerResult& r) {
        writer.Player(index, seed + index, r);
        balances.push_back(r.balance);
        per_hour.push_back(r.per_hour);
        for (std::size_t d = 0; d < r.day_balances.size(); ++d) {
          bands[d * run.players + index] = r.day_balances[d];
        }
      },
      [&](uint64_t done, uint64_t spins) {
        StopIfInterrupted(env);
        outputs.Flush();
        progress.Update(done, spins);
      });
  StopIfInterrupted(env);
  progress.Finish();
  writer.End(balances, per_hour);
  WriteSummary(outputs.summary(), run_info, PlayersSummary(balances, per_hour));
  if (!o.plot.empty()) {
    plot::PlayersChart chart;
    chart.title = PlotTitle(premises.genkinki, premises.zentei,
                            FormatFigure(static_cast<double>(run.players)) + "人×" +
                                FormatFigure(static_cast<double>(run.days)) + "日");
    for (uint64_t d = 0; d < run.days; ++d) {
      const Spread s = SpreadOfInPlace(std::span(bands).subspan(d * run.players, run.players));
      chart.bands.push_back({s.percentiles[0], s.percentiles[1], s.percentiles[2], s.percentiles[3],
                             s.percentiles[4], s.mean});
    }
    outputs.plot()->WriteByName([&](const std::filesystem::path& file) {
      plot::Render(chart, {o.plot_width, o.plot_height}, file);
    });
  }
  if (OutputFile* file = outputs.bands()) {
    RecordWriter band_writer = BandWriter(file->stream(), o.format);
    WriteBands(band_writer, run_info, run.players, bands);
  }
}

// Whether a spread run shares this out over its processes: the players, and
// the days of a border or a sweep.
bool Spreads(const Options& o) {
  return o.command != Command::kRun || o.players.has_value();
}

// The other processes of a spread run wait to play until this one has opened
// its files, so that a file it cannot open stops them too instead of leaving
// them waiting for it without end.
Outputs OpenOutputs(const Options& o, std::ostream& out, const Environment& env) {
  const bool others_wait = Spreads(o) && env.writer_ready;
  std::optional<Outputs> outputs;
  try {
    outputs.emplace(o, out);
  } catch (...) {
    if (others_wait) env.writer_ready(false);
    throw;
  }
  if (others_wait) env.writer_ready(true);
  return std::move(*outputs);
}

void RunAnalysis(const Options& o, const Premises& premises, const nlohmann::ordered_json& run,
                 uint64_t seed, AnalysisOutputs& io) {
  if (o.command == Command::kBorder) {
    RunBorder(o, premises, run, seed, io);
  } else {
    RunSweep(o, premises, run, seed, io);
  }
}

// A process that does not write plays its share of what the writing one
// spreads, the players or the days of a border or a sweep, and nothing else.
// The writing process meets the same fault and reports it. A signal does not
// cut its share short: the writer would merge the part as if it were whole.
int PlayShare(const Options& o, const Premises& premises, uint64_t seed, const Environment& env) {
  if (o.print_config || !Spreads(o)) return 0;
  // The writing process could not open its files, and says so.
  if (env.writer_ready && !env.writer_ready(true)) return 0;
  try {
    if (o.command != Command::kRun) {
      std::ostringstream nowhere;
      AnalysisOutputs io{.records = nowhere,
                         .err = nowhere,
                         .threads = o.threads.value_or(env.cores),
                         .run_points = env.run_points,
                         .writes = false};
      RunAnalysis(o, premises, RunObject(o, premises, seed), seed, io);
    } else {
      env.run_players(
          PlayersRunOf(o, premises, seed, env), [](uint64_t, const PlayerResult&) {},
          [](uint64_t, uint64_t) {});
    }
  } catch (const std::exception&) {
    return kExitUsage;
  }
  return 0;
}

}  // namespace

int RunPokosim(std::span<const std::string> args, std::ostream& out, std::ostream& err,
               const Environment& env) {
  CommandLine command_line;
  command_line.set_interrupted(env.interrupted);
  const CommandLine::Result parsed = command_line.Parse(args);
  // A signal while the preset was read: nothing has started.
  if (command_line.preset_interrupted()) return kExitSignalBase + env.interrupted->load();
  switch (parsed.outcome) {
    case CommandLine::Outcome::kError:
      err << "pokosim: " << parsed.text << '\n';
      return kExitUsage;
    case CommandLine::Outcome::kAnswered:
      out << parsed.text;
      out.flush();
      if (out.fail()) {
        err << "pokosim: write error: standard output\n";
        return kExitWriteError;
      }
      return 0;
    case CommandLine::Outcome::kRun:
      break;
  }
  const Options& o = command_line.options();

  const CheckedPremises checked = CheckPremises(o);
  if (!checked.messages.empty()) {
    for (const std::string& m : checked.messages) err << "pokosim: " << m << '\n';
    return kExitUsage;
  }

  uint64_t seed = 0;
  if (o.seed) {
    seed = *o.seed;
  } else {
    seed = env.clock_seed ? env.clock_seed() : 0;
    err << "seed " << seed << '\n';
  }

  if (!env.writes) return PlayShare(o, checked.premises, seed, env);

  try {
    if (o.print_config) {
      out << PresetText(o, checked.premises, seed);
      out.flush();
      CheckWritten(out, "standard output");
      return 0;
    }
    Outputs outputs = OpenOutputs(o, out, env);
    const nlohmann::ordered_json run = RunObject(o, checked.premises, seed);
    try {
      if (o.command != Command::kRun) {
        AnalysisOutputs io{.records = outputs.main(),
                           .summary = outputs.summary(),
                           .err = err,
                           .progress = env.progress,
                           .threads = o.threads.value_or(env.cores),
                           .interrupted = env.interrupted,
                           .run_points = env.run_points,
                           .plot = outputs.plot()};
        RunAnalysis(o, checked.premises, run, seed, io);
        StopIfInterrupted(env);
      } else if (o.players) {
        PlayPlayers(o, checked.premises, run, seed, outputs, err, env);
      } else {
        PlayDays(o, checked.premises, run, seed, outputs, err, env);
      }
    } catch (...) {
      // What is complete stays on standard output; files stay unnamed.
      out.flush();
      throw;
    }
    outputs.Commit();
  } catch (const Interrupted& i) {
    return kExitSignalBase + i.signal;
  } catch (const RuntimeError& e) {
    // The engine's own error in play is its overflow: premises the check let
    // through that its floats cannot carry, so it is the premises' fault.
    err << "pokosim: " << e.description() << '\n';
    return kExitUsage;
  } catch (const std::invalid_argument& e) {
    // A sweep point the premise check refuses.
    err << "pokosim: " << e.what() << '\n';
    return kExitUsage;
  } catch (const WriteError& e) {
    err << "pokosim: write error: " << e.what() << '\n';
    return kExitWriteError;
  } catch (const std::exception& e) {
    err << "pokosim: " << e.what() << '\n';
    return kExitWriteError;
  }
  return 0;
}

}  // namespace pokomaru::cli
