#include "cli/pokosim.h"

#include <chrono>
#include <exception>
#include <vector>

#include "cli/day_output.h"
#include "cli/multi_player.h"
#include "cli/options.h"
#include "cli/player.h"
#include "cli/player_output.h"
#include "cli/premises.h"
#include "cli/progress.h"
#include "engine/errors.h"

namespace pokomaru::cli {
namespace {

constexpr int kExitFault = 1;
constexpr int kExitUsage = 2;

// Output reaches a pipe at least this often, not only when a buffer fills.
constexpr auto kFlushInterval = std::chrono::milliseconds(250);

void PlayDays(const Options& o, const Premises& premises, uint64_t seed, std::ostream& out,
              std::ostream& err, const Environment& env) {
  Player player(premises, seed, o.history);
  DayWriter writer(out, o.format, o.history);
  Progress progress(err, env.progress, "day", o.days);
  writer.Begin();
  uint64_t spins = 0;
  auto flush_at = Progress::Clock::now() + kFlushInterval;
  for (uint64_t d = 1; d <= o.days; ++d) {
    const DayRecord& day = player.PlayDay();
    spins += static_cast<uint64_t>(day[1]);
    writer.Day(day, player.day_history());
    progress.Update(d, spins);
    if (const auto now = Progress::Clock::now(); now >= flush_at) {
      out.flush();
      flush_at = now + kFlushInterval;
    }
  }
  progress.Finish();
  writer.End(player.yugi());
}

void PlayPlayers(const Options& o, const Premises& premises, uint64_t seed, std::ostream& out,
                 std::ostream& err, const Environment& env) {
  const PlayersRun run{.premises = premises,
                       .days = o.days,
                       .players = *o.players,
                       .first_seed = seed,
                       .threads = o.threads.value_or(env.cores)};
  PlayerWriter writer(out, o.format);
  Progress progress(err, env.progress, "player", run.players);
  std::vector<double> balances;
  std::vector<double> per_hour;
  balances.reserve(run.players);
  per_hour.reserve(run.players);

  writer.Begin();
  RunPlayers(
      run,
      [&](uint64_t index, const PlayerResult& r) {
        writer.Player(index, seed + index, r);
        balances.push_back(r.balance);
        per_hour.push_back(r.per_hour);
      },
      [&](uint64_t done, uint64_t spins) {
        out.flush();
        progress.Update(done, spins);
      });
  progress.Finish();
  writer.End(balances, per_hour);
}

}  // namespace

int RunPokosim(std::span<const std::string> args, std::ostream& out, std::ostream& err,
               const Environment& env) {
  const ParsedOptions parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    err << parsed.error << '\n';
    return kExitUsage;
  }
  const Options& o = parsed.options;
  if (o.help) {
    out << HelpText();
    return 0;
  }

  CheckedPremises checked;
  try {
    checked = CheckPremises(o);
  } catch (const RuntimeError& e) {
    err << e.description() << '\n';
    return kExitUsage;
  }
  if (!checked.messages.empty()) {
    for (const std::string& m : checked.messages) err << m << '\n';
    return kExitUsage;
  }

  uint64_t seed = 0;
  if (o.seed) {
    seed = *o.seed;
  } else {
    seed = env.clock_seed ? env.clock_seed() : 0;
    err << "seed " << seed << '\n';
  }

  try {
    if (o.players) {
      PlayPlayers(o, checked.premises, seed, out, err, env);
    } else {
      PlayDays(o, checked.premises, seed, out, err, env);
    }
  } catch (const RuntimeError& e) {
    // The engine's own error in play is its overflow: premises the check let
    // through that its floats cannot carry, so it is the premises' fault.
    out.flush();
    err << "pokosim: " << e.description() << '\n';
    return kExitUsage;
  } catch (const std::exception& e) {
    out.flush();
    err << "pokosim: " << e.what() << '\n';
    return kExitFault;
  }
  out.flush();
  return 0;
}

}  // namespace pokomaru::cli
