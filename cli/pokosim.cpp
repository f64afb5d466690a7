#include "cli/pokosim.h"

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "batch/player.h"
#include "batch/players.h"
#include "batch/statistics.h"
#include "cli/analysis_commands.h"
#include "cli/day_output.h"
#include "cli/options.h"
#include "cli/output_file.h"
#include "cli/player_output.h"
#include "cli/plot_options.h"
#include "cli/premises.h"
#include "cli/progress.h"
#include "cli/run_info.h"
#include "engine/errors.h"
#include "engine/numbers.h"
#include "plot/charts.h"

namespace pokomaru::cli {
namespace {

// Output reaches a pipe at least this often, not only when a buffer fills.
constexpr auto kFlushInterval = std::chrono::milliseconds(250);

struct Stopped {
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

bool Interrupted(const Environment& env) {
  return env.interrupted != nullptr && env.interrupted->load(std::memory_order_relaxed) != 0;
}

void StopIfInterrupted(const Environment& env) {
  if (Interrupted(env)) throw Stopped{env.interrupted->load(std::memory_order_relaxed)};
}

// What a run of days or of players is given besides its outputs.
struct RunSettings {
  const Options& options;
  const Premises& premises;
  const nlohmann::ordered_json& run;  // the run object of every document
  uint64_t seed = 0;
  std::ostream& err;
  const Environment& env;
};

void PlayDays(const RunSettings& s, Outputs& outputs) {
  const Options& o = s.options;
  batch::Player player(s.premises, s.seed,
                       {.history = o.history, .jackpots = outputs.jackpots() != nullptr}, o.method);
  DayWriter writer(outputs.main(), o.format, o.history);
  std::unique_ptr<JackpotWriter> jackpots;
  if (outputs.jackpots()) {
    jackpots = std::make_unique<JackpotWriter>(outputs.jackpots()->stream(), o.format);
    jackpots->Begin(s.run);
  }
  Progress progress(s.err, s.env.progress, "day", o.days);
  writer.Begin(s.run);
  std::vector<double> day_balances;
  uint64_t spins = 0;
  auto flush_at = Progress::Clock::now() + kFlushInterval;
  for (uint64_t d = 1; d <= o.days; ++d) {
    StopIfInterrupted(s.env);
    const batch::DayRecord& day = player.PlayDay();
    spins += static_cast<uint64_t>(day.spins);
    writer.Day(day, player.day_history());
    if (!o.plot.empty()) day_balances.push_back(day.balance);
    if (jackpots) {
      for (const batch::JackpotRecord& j : player.day_jackpots()) jackpots->Jackpot(j);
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
  WriteSummary(outputs.summary(), s.run, TotalsObject(player.yugi()));
  if (!o.plot.empty()) {
    const plot::DaysChart chart{
        PlotTitle(s.premises.genkinki, s.premises.zentei,
                  FormatFigure(static_cast<double>(o.days)) + "日  seed " + std::to_string(s.seed)),
        day_balances};
    outputs.plot()->WriteByName([&](const std::filesystem::path& file) {
      plot::Render(chart, {o.plot_width, o.plot_height}, file);
    });
  }
}

batch::PlayersRun PlayersRunOf(const Options& o, const Premises& premises, uint64_t seed,
                               const Environment& env) {
  return {.premises = premises,
          .days = o.days,
          .players = *o.players,
          .first_seed = seed,
          .threads = o.threads.value_or(env.cores),
          .day_balances = !o.bands.empty() || !o.plot.empty(),
          .method = o.method};
}

void DrawPlayers(const RunSettings& s, uint64_t players, std::span<double> bands,
                 OutputFile& file) {
  const Options& o = s.options;
  plot::PlayersChart chart;
  chart.title = PlotTitle(s.premises.genkinki, s.premises.zentei,
                          FormatFigure(static_cast<double>(players)) + "人×" +
                              FormatFigure(static_cast<double>(o.days)) + "日  seed " +
                              std::to_string(s.seed));
  chart.bankroll = o.bankroll;
  for (uint64_t d = 0; d < o.days; ++d) {
    const batch::Spread sp = batch::SpreadOfInPlace(bands.subspan(d * players, players));
    chart.bands.push_back({sp.percentiles[0], sp.percentiles[1], sp.percentiles[2],
                           sp.percentiles[3], sp.percentiles[4], sp.mean});
  }
  file.WriteByName([&](const std::filesystem::path& name) {
    plot::Render(chart, {o.plot_width, o.plot_height}, name);
  });
}

void PlayPlayers(const RunSettings& s, Outputs& outputs) {
  const Options& o = s.options;
  const Environment& env = s.env;
  const batch::PlayersRun run = PlayersRunOf(o, s.premises, s.seed, env);
  PlayerWriter writer(outputs.main(), o.format, run.players, s.seed + run.players - 1);
  Progress progress(s.err, env.progress, "player", run.players);
  PlayerFigures figures;
  figures.bankroll = o.bankroll;
  figures.balances.reserve(run.players);
  figures.per_hour.reserve(run.players);
  figures.min_balances.reserve(run.players);
  // Day-major, so that each day's band is one run of memory.
  std::vector<double> bands(run.day_balances ? run.players * run.days : 0);

  writer.Begin(s.run);
  const batch::Control control{.tick =
                                   [&](uint64_t done, uint64_t spins) {
                                     outputs.Flush();
                                     progress.Update(done, spins);
                                   },
                               .stop = [&env] { return Interrupted(env); }};
  (env.run_players ? env.run_players : batch::PlayersRunner(batch::PlayPlayers))(
      run,
      [&](uint64_t index, const batch::PlayerResult& r) {
        writer.Player(index, s.seed + index, r);
        figures.balances.push_back(r.balance);
        figures.per_hour.push_back(r.per_hour);
        figures.min_balances.push_back(r.min_balance);
        for (std::size_t d = 0; d < r.day_balances.size(); ++d) {
          bands[d * run.players + index] = r.day_balances[d];
        }
      },
      control);
  StopIfInterrupted(env);
  progress.Finish();
  writer.End(figures);
  WriteSummary(outputs.summary(), s.run, PlayersSummary(figures));
  if (!o.plot.empty()) DrawPlayers(s, run.players, bands, *outputs.plot());
  if (OutputFile* file = outputs.bands()) {
    RecordWriter band_writer = BandWriter(file->stream(), o.format);
    WriteBands(band_writer, s.run, run.players, bands);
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
                         .method = o.method,
                         .writes = false};
      RunAnalysis(o, premises, RunObject(o, premises, seed), seed, io);
    } else {
      env.run_players(PlayersRunOf(o, premises, seed, env),
                      [](uint64_t, const batch::PlayerResult&) {}, {});
    }
  } catch (const std::exception&) {
    return kExitUsage;
  }
  return 0;
}

// The command line read, or the exit status of one that was answered
// (--help, --version) or refused.
std::optional<int> ParseArguments(CommandLine& command_line, std::span<const std::string> args,
                                  std::ostream& out, std::ostream& err, const Environment& env) {
  command_line.set_interrupted(env.interrupted);
  const CommandLine::Result parsed = command_line.Parse(args);
  // A signal while the preset was read: nothing has started.
  if (command_line.preset_interrupted()) return kExitSignalBase + env.interrupted->load();
  switch (parsed.outcome) {
    case CommandLine::Outcome::kError: {
      // One fault a line, each said as the program's own.
      std::istringstream lines(parsed.text);
      for (std::string line; std::getline(lines, line);) err << "pokosim: " << line << '\n';
      if (parsed.options_read) {
        for (const std::string& m : CheckPremises(command_line.options()).messages) {
          err << "pokosim: " << m << '\n';
        }
      }
      return kExitUsage;
    }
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
  return std::nullopt;
}

uint64_t SeedOf(const Options& o, std::ostream& err, const Environment& env) {
  if (o.seed) return *o.seed;
  const uint64_t seed = env.clock_seed ? env.clock_seed() : 0;
  err << "seed " << seed << '\n';
  return seed;
}

// Plays and writes the run; files are renamed into place once all is done.
void Play(const Options& o, const Premises& premises, uint64_t seed, std::ostream& out,
          std::ostream& err, const Environment& env) {
  Outputs outputs = OpenOutputs(o, out, env);
  const nlohmann::ordered_json run = RunObject(o, premises, seed);
  try {
    if (o.command != Command::kRun) {
      AnalysisOutputs io{.records = outputs.main(),
                         .summary = outputs.summary(),
                         .err = err,
                         .progress = env.progress,
                         .threads = o.threads.value_or(env.cores),
                         .interrupted = env.interrupted,
                         .run_points = env.run_points,
                         .plot = outputs.plot(),
                         .method = o.method};
      RunAnalysis(o, premises, run, seed, io);
      StopIfInterrupted(env);
    } else if (o.players) {
      PlayPlayers({o, premises, run, seed, err, env}, outputs);
    } else {
      PlayDays({o, premises, run, seed, err, env}, outputs);
    }
  } catch (...) {
    // What is complete stays on standard output; files stay unnamed.
    out.flush();
    throw;
  }
  outputs.Commit();
}

// The exit status of a run that failed, its message on standard error.
int FailureStatus(const std::exception_ptr& failure, std::ostream& err) {
  try {
    std::rethrow_exception(failure);
  } catch (const Stopped& i) {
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
}

}  // namespace

int RunPokosim(std::span<const std::string> args, std::ostream& out, std::ostream& err,
               const Environment& env) {
  CommandLine command_line;
  if (const std::optional<int> status = ParseArguments(command_line, args, out, err, env)) {
    return *status;
  }
  const Options& o = command_line.options();

  const CheckedPremises checked = CheckPremises(o);
  if (!checked.messages.empty()) {
    for (const std::string& m : checked.messages) err << "pokosim: " << m << '\n';
    return kExitUsage;
  }
  const uint64_t seed = SeedOf(o, err, env);
  if (!env.writes) return PlayShare(o, checked.premises, seed, env);

  try {
    if (o.print_config) {
      out << PresetText(o, checked.premises, seed);
      out.flush();
      CheckWritten(out, "standard output");
      return 0;
    }
    Play(o, checked.premises, seed, out, err, env);
  } catch (...) {
    return FailureStatus(std::current_exception(), err);
  }
  return 0;
}

}  // namespace pokomaru::cli
