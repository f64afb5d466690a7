/*
 * Checks the Python side's premise texts with pokosim's premise check and plays each kind of run,
 * filling Tables and JSON texts into a Result. Every run calls CheckArgs first and writes its run
 * object before playing. A stopped run therefore still returns its run text and any rows already
 * filled, but an empty summary. PlayDays learns of a stop by polling the control between days,
 * paced by Pacer. The other runs learn of it afterwards, when fewer results come back than were
 * asked for. Nothing here touches Python objects.
 */
#include "python/runs.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "analysis/border_figures.h"
#include "analysis/border_theory.h"
#include "batch/day_sums.h"
#include "batch/player.h"
#include "batch/players.h"
#include "batch/points.h"
#include "batch/statistics.h"
#include "cli/analysis_report.h"
#include "cli/day_output.h"
#include "cli/player_output.h"
#include "cli/premises.h"
#include "cli/record_writer.h"
#include "cli/run_info.h"
#include "cli/sweep_axes.h"

namespace pokomaru::python {
namespace {

using Json = nlohmann::ordered_json;
using Kind = TableColumn::Kind;

// Fills border cells that have no figure, in place of a closed form or a simulated interval.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string Dump(const Json& j) {
  // Compact output with no indent; bytes that are not valid UTF-8 are replaced rather than making
  // the dump throw.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// pokosim names an option "--kakuritu"; here it is the argument "kakuritu".
std::string ArgumentMessage(const std::string& message) {
  // "--kakuritu: ..." becomes "kakuritu: ...", so the message names the Python argument; messages
  // without the dashes pass unchanged.
  return message.starts_with("--") ? message.substr(2) : message;
}

// pokosim's run object, with only "program" overwritten so that the two front ends differ in that
// key alone.
Json RunOf(const Checked& c, uint64_t seed) {
  Json run = cli::RunObject(c.options, c.premises, seed);
  run["program"] = "pokomaru";
  return run;
}

// The calling thread's checks between a single player's days, which the
// thread runner does not play.
class Pacer {
 public:
  // True at most once per 100 ms. next_ starts 100 ms ahead, so a run that ends sooner never polls
  // the control and never ticks.
  bool Due() {
    const auto now = std::chrono::steady_clock::now();
    if (now < next_) return false;
    next_ = now + std::chrono::milliseconds(100);
    return true;
  }

 private:
  std::chrono::steady_clock::time_point next_ =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
};

// kWhole, and any value not listed, map to kWhole.
Kind KindOf(batch::Precision p) {
  switch (p) {
    case batch::Precision::kTenths:
      return Kind::kTenths;
    case batch::Precision::kExact:
      return Kind::kReal;
    case batch::Precision::kWhole:
      break;
  }
  return Kind::kWhole;
}

Json IntervalObject(const batch::Interval& i) {
  return {{"value", cli::JsonValue(i.value)},
          {"lo", cli::JsonValue(i.lo)},
          {"hi", cli::JsonValue(i.hi)}};
}

// No text means no share; a parse error keeps its message but gains the argument's name as a
// prefix.
std::optional<double> ShareOf(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  try {
    return cli::ParseShare(*text);
  } catch (const std::invalid_argument& e) {
    throw std::invalid_argument("cash_share: " + std::string(e.what()));
  }
}

}  // namespace

// Refuses an unknown type or method before looking at any premise. Each premise text goes into the
// options slot at its name's index in kPremiseOptions. A name given twice keeps the later text,
// and premises not given keep the defaults of cli::Options.
Checked CheckArgs(const PremiseArgs& args) {
  Checked c;
  if (args.type != "cr" && args.type != "cash") {
    throw std::invalid_argument("type: is cr or cash, not \"" + args.type + "\"");
  }
  c.options.genkinki = args.type == "cash" ? kCashMachine : kCrVersion;
  const std::optional<batch::Method> method = batch::MethodNamed(args.method);
  if (!method) {
    throw std::invalid_argument("method: is spin or event, not \"" + args.method + "\"");
  }
  c.options.method = *method;
  for (const auto& [name, text] : args.texts) {
    const auto* const at =
        std::find(cli::kPremiseOptions.begin(), cli::kPremiseOptions.end(), name);
    if (at == cli::kPremiseOptions.end()) {
      throw std::invalid_argument(name + ": not a premise");
    }
    c.options.premises[static_cast<std::size_t>(at - cli::kPremiseOptions.begin())] = text;
  }
  // All refusals are joined one per line into a single exception, so one call reports every bad
  // premise rather than the first alone.
  const cli::CheckedPremises checked = cli::CheckPremises(c.options);
  if (!checked.messages.empty()) {
    std::string text;
    for (const std::string& m : checked.messages) {
      text += (text.empty() ? "" : "\n") + ArgumentMessage(m);
    }
    throw std::invalid_argument(text);
  }
  c.premises = checked.premises;
  return c;
}

// A missing days is set to 0 only to build the object; both missing keys are then erased, not left
// as zeros.
std::string RunInfo(const PremiseArgs& args, std::optional<uint64_t> seed,
                    std::optional<uint64_t> days) {
  Checked c = CheckArgs(args);
  c.options.days = days.value_or(0);
  Json run = RunOf(c, seed.value_or(0));
  if (!seed) run.erase("seed");
  if (!days) run.erase("days");
  return Dump(run);
}

Result PlayDays(const PremiseArgs& args, uint64_t seed, uint64_t days, bool jackpots,
                const batch::Control& control) {
  Checked c = CheckArgs(args);
  c.options.days = days;
  Result r;
  r.run = Dump(RunOf(c, seed));
  for (const auto& column : batch::kDayColumns) r.table.Add(column.name, KindOf(column.precision));
  // Capped at 65536 rows, so a huge day count does not allocate up front. For example, days =
  // 1,000,000 reserves 65536 rows, and the vectors grow past that as days are played.
  r.table.Reserve(std::min<uint64_t>(days, uint64_t{1} << 16));
  if (jackpots) {
    // Without jackpots, second stays an empty Table.
    r.second = Table(cli::kJackpotColumns);
  }
  batch::Player player(c.premises, seed, {.history = false, .jackpots = jackpots},
                       c.options.method);
  Pacer pacer;
  uint64_t spins = 0;
  for (uint64_t d = 0; d < days; ++d) {
    // Checked before a day is played, so a stop returns exactly d rows. tick gets the days done
    // and the spins so far.
    if (pacer.Due()) {
      if (control.Stopped()) return r;
      if (control.tick) control.tick(d, spins);
    }
    const batch::DayRecord& day = player.PlayDay();
    spins += static_cast<uint64_t>(day.spins);
    for (std::size_t i = 0; i < batch::kDayColumns.size(); ++i) {
      r.table[i].numbers.push_back(day.*batch::kDayColumns[i].figure);
    }
    // The jackpots of the day just played, one row each, so a day adds zero or more rows to
    // second.
    for (const batch::JackpotRecord& j : player.day_jackpots()) {
      r.second.Row(cli::JackpotCells(j));
    }
  }
  // Written only after the last day; a stopped run leaves it empty.
  r.summary = Dump(cli::TotalsObject(player.yugi()));
  return r;
}

// Kept whole: the arguments checked and turned into a run, one by one.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
Result PlayPlayers(const PremiseArgs& args, const PlayersArgs& p, const batch::Control& control) {
  Checked c = CheckArgs(args);
  c.options.days = p.days;
  c.options.players = p.players;
  // Written as players > max / days so the product players × days is never computed and cannot
  // overflow.
  if (p.bands && p.players > cli::kMaxBandValues / p.days) {
    throw std::invalid_argument("bands: " + std::to_string(p.players) + " players x " +
                                std::to_string(p.days) + " days is more than " +
                                std::to_string(cli::kMaxBandValues) + " balances (4 GiB) to hold");
  }
  for (const double yen : p.bankrolls) {
    // The negated form also refuses NaN, whose comparisons are all false.
    if (!(std::isfinite(yen) && yen > 0)) {
      throw std::invalid_argument("bankroll: yen above 0, not " + cli::JsonNumberText(yen));
    }
  }
  // pokosim takes one bankroll, which its run object names.
  if (p.bankrolls.size() == 1) c.options.bankroll = p.bankrolls.front();
  Result r;
  r.run = Dump(RunOf(c, p.seed));
  // Per-day balances are needed both for the bands and for each bankroll's ruin day.
  const batch::PlayersRun run{.premises = c.premises,
                              .days = p.days,
                              .players = p.players,
                              .first_seed = p.seed,
                              .threads = p.threads,
                              .day_balances = p.bands || !p.bankrolls.empty(),
                              .method = c.options.method};
  r.table.Add("player", Kind::kCount);
  r.table.Add("seed", Kind::kCount);
  for (const auto& column : batch::kPlayerColumns) {
    r.table.Add(column.name, KindOf(column.precision));
  }
  // Column layout: 0 is player, 1 is seed, then the player figures from 2, then one ruin column
  // per bankroll starting here.
  const std::size_t ruin_column = r.table.size();
  for (const double yen : p.bankrolls) {
    r.table.Add(p.bankrolls.size() == 1 ? "ruin_day" : "ruin_day_" + cli::JsonNumberText(yen),
                Kind::kCount);
  }
  r.table.Reserve(p.players);
  cli::PlayerFigures figures;
  if (p.bankrolls.size() == 1) figures.bankroll = p.bankrolls.front();
  figures.balances.reserve(p.players);
  figures.per_hour.reserve(p.players);
  figures.min_balances.reserve(p.players);
  // Day-major, so that each day's band is one run of memory.
  std::vector<double> bands(p.bands ? p.players * p.days : 0);
  std::vector<uint64_t> ruined(p.bankrolls.size());

  batch::PlayPlayers(
      run,
      [&](uint64_t index, const batch::PlayerResult& result) {
        // Rows go in the order the results arrive; the player column records which player each row
        // is.
        r.table[0].counts.push_back(index);
        r.table[1].counts.push_back(p.seed + index);
        for (std::size_t i = 0; i < batch::kPlayerColumns.size(); ++i) {
          r.table[2 + i].numbers.push_back(result.*batch::kPlayerColumns[i].figure);
        }
        figures.balances.push_back(result.balance);
        figures.per_hour.push_back(result.per_hour);
        figures.min_balances.push_back(result.min_balance);
        for (std::size_t b = 0; b < p.bankrolls.size(); ++b) {
          // The first day whose end finds the balance below minus the bankroll, as
          // pokosim's ruin counts it.
          const auto& days = result.day_balances;
          // Strictly below: with a bankroll of 30000, daily balances of −10000 then −35000 give
          // ruin day 2, while −30000 exactly does not count.
          const auto at = std::find_if(days.begin(), days.end(),
                                       [&](double balance) { return balance < -p.bankrolls[b]; });
          const uint64_t ruin_day =
              at == days.end() ? 0 : static_cast<uint64_t>(at - days.begin()) + 1;
          r.table[ruin_column + b].counts.push_back(ruin_day);
          ruined[b] += ruin_day != 0 ? 1 : 0;
        }
        if (p.bands) {
          for (std::size_t d = 0; d < result.day_balances.size(); ++d) {
            bands[d * p.players + index] = result.day_balances[d];
          }
        }
      },
      control);
  // A stop leaves fewer results than players; the rows so far return without a summary or bands.
  if (figures.balances.size() < p.players) return r;  // stopped

  Json summary = cli::PlayersSummary(figures);
  if (!p.bankrolls.empty()) {
    Json bankrolls = Json::array();
    for (std::size_t b = 0; b < p.bankrolls.size(); ++b) {
      Json ruin;
      ruin["bankroll"] = cli::JsonValue(p.bankrolls[b]);
      ruin["ruined"] = ruined[b];
      ruin["ruined_share"] =
          cli::JsonValue(static_cast<double>(ruined[b]) / static_cast<double>(p.players));
      bankrolls.push_back(ruin);
    }
    summary["ruined_by_bankroll"] = bankrolls;
  }
  r.summary = Dump(summary);
  if (p.bands) {
    // One row per day, days from 1, with the mean and a pN column for each percentile in
    // batch::kPercentiles.
    r.second = Table{{"day", Kind::kCount}, {"mean", Kind::kReal}};
    for (const int q : batch::kPercentiles) r.second.Add("p" + std::to_string(q), Kind::kReal);
    for (uint64_t d = 0; d < p.days; ++d) {
      const batch::Spread s =
          batch::SpreadOfInPlace(std::span(bands).subspan(d * p.players, p.players));
      r.second[0].counts.push_back(d + 1);
      r.second[1].numbers.push_back(s.mean);
      for (std::size_t i = 0; i < s.percentiles.size(); ++i) {
        r.second[2 + i].numbers.push_back(s.percentiles[i]);
      }
    }
  }
  return r;
}

// Plays nothing. Empty estimates are passed, so only closed-form figures are kept, and figures
// without a closed form are left out.
std::string ClosedForm(const PremiseArgs& args, const std::optional<std::string>& cash_share) {
  const Checked c = CheckArgs(args);
  const std::optional<double> share = ShareOf(cash_share);
  const analysis::BorderTheory theory =
      analysis::ClosedForm(c.premises.genkinki, c.premises.zentei);
  Json closed = Json::object();
  for (const analysis::BorderFigure& f :
       analysis::BorderFigures(c.premises.zentei, theory, batch::DayEstimates{}, share)) {
    if (f.closed_form) closed[std::string(f.figure)] = cli::JsonValue(*f.closed_form);
  }
  return Dump(closed);
}

Result Border(const PremiseArgs& args, uint64_t seed, uint64_t days, uint64_t threads,
              const std::optional<std::string>& cash_share, const batch::Control& control) {
  Checked c = CheckArgs(args);
  c.options.days = days;
  const std::optional<double> share = ShareOf(cash_share);
  Result r;
  Json run = RunOf(c, seed);
  run["command"] = "border";
  // The share as parsed, not the text given.
  if (share) run["cash_share"] = *share;
  r.run = Dump(run);

  const analysis::BorderTheory theory =
      analysis::ClosedForm(c.premises.genkinki, c.premises.zentei);
  const std::vector<batch::DaySums> sums =
      batch::SimulatePoints({.genkinki = c.premises.genkinki,
                             .points = {c.premises.zentei},
                             .days = days,
                             .first_seed = seed,
                             .threads = static_cast<unsigned>(threads),
                             .method = c.options.method},
                            control);
  // The one point's sums cover fewer days than asked when the run was stopped.
  if (sums.front().days < static_cast<double>(days)) return r;  // stopped
  const batch::DayEstimates simulated = batch::Estimate(sums.front());

  r.table = Table{{"figure", Kind::kText},
                  {"closed_form", Kind::kReal},
                  {"simulated", Kind::kReal},
                  {"simulated_lo", Kind::kReal},
                  {"simulated_hi", Kind::kReal}};
  Json closed = Json::object();
  Json sim = Json::object();
  for (const analysis::BorderFigure& f :
       analysis::BorderFigures(c.premises.zentei, theory, simulated, share)) {
    // A figure with no simulated interval gets NaN in all three table columns but is left out of
    // the summary JSON.
    const batch::Interval s = f.simulated.value_or(batch::Interval{kNaN, kNaN, kNaN});
    r.table[0].texts.emplace_back(f.figure);
    r.table[1].numbers.push_back(f.closed_form.value_or(kNaN));
    r.table[2].numbers.push_back(s.value);
    r.table[3].numbers.push_back(s.lo);
    r.table[4].numbers.push_back(s.hi);
    if (f.closed_form) closed[std::string(f.figure)] = cli::JsonValue(*f.closed_form);
    if (f.simulated) sim[std::string(f.figure)] = IntervalObject(*f.simulated);
  }
  Json summary;
  summary["closed_form"] = closed;
  summary["simulated"] = sim;
  r.summary = Dump(summary);
  return r;
}

std::vector<double> AxisValues(const std::string& name, const std::string& text) {
  try {
    // A colon selects pokosim's A:B:STEP form, as in "18:22:1"; otherwise the text is a comma list
    // such as "18,20". Errors gain the axis name as a prefix.
    return text.find(':') == std::string::npos ? cli::ParseList(text) : cli::ParseSteps(text);
  } catch (const std::invalid_argument& e) {
    throw std::invalid_argument(name + ": " + e.what());
  }
}

Result Sweep(const PremiseArgs& args, uint64_t seed, uint64_t days, uint64_t threads,
             const std::vector<double>& kaiten_axis, const std::vector<double>& kankin_axis,
             const batch::Control& control) {
  Checked c = CheckArgs(args);
  c.options.days = days;
  c.options.sweep_kaiten = kaiten_axis;
  c.options.sweep_kankin = kankin_axis;
  // Thrown only after the premises pass their own check.
  if (kaiten_axis.empty() && kankin_axis.empty()) {
    throw std::invalid_argument("sweep needs kaiten or kankin values");
  }
  // Every kaiten at every kankin, kankin outermost, each through the check.
  const Zentei& base = c.premises.zentei;
  // An axis not swept takes the base premise alone, its float value written as the decimal it
  // stands for.
  const std::vector<double> kaiten =
      kaiten_axis.empty() ? std::vector<double>{cli::FloatAsDecimal(base.kaiten)} : kaiten_axis;
  const std::vector<double> kankin =
      kankin_axis.empty() ? std::vector<double>{cli::FloatAsDecimal(base.kankin)} : kankin_axis;
  std::vector<cli::SweepPoint> points;
  // With kaiten {18, 20} and kankin {3.5, 4}, the points are (18, 3.5), (20, 3.5), (18, 4), (20,
  // 4).
  for (const double rate : kankin) {
    for (const double spins : kaiten) {
      cli::Options o = c.options;
      o.premises[kEntKaiten] = cli::PremiseText(spins);
      o.premises[kEntKankin] = cli::PremiseText(rate);
      // Each point goes through the full premise check, since a swept value can be refused. The
      // first message of the first refused point is thrown.
      const cli::CheckedPremises checked = cli::CheckPremises(o);
      if (!checked.messages.empty()) {
        throw std::invalid_argument("sweep point kaiten " + cli::PremiseText(spins) + ", kankin " +
                                    cli::PremiseText(rate) + ": " +
                                    ArgumentMessage(checked.messages.front()));
      }
      points.push_back({checked.premises, spins, rate});
    }
  }

  Result r;
  Json run = RunOf(c, seed);
  run["command"] = "sweep";
  Json axes;
  // Only the axes actually given are recorded in the run object.
  if (!kaiten_axis.empty()) axes["kaiten"] = kaiten_axis;
  if (!kankin_axis.empty()) axes["kankin"] = kankin_axis;
  run["sweep"] = axes;
  r.run = Dump(run);

  std::vector<Zentei> zentei;
  zentei.reserve(points.size());
  for (const cli::SweepPoint& point : points) zentei.push_back(point.premises.zentei);
  const std::vector<batch::DaySums> sums =
      batch::SimulatePoints({.genkinki = c.premises.genkinki,
                             .points = zentei,
                             .days = days,
                             .first_seed = seed,
                             .threads = static_cast<unsigned>(threads),
                             .method = c.options.method},
                            control);
  // Any point short of the asked days means the run was stopped, so nothing is tabled.
  for (const batch::DaySums& s : sums) {
    if (s.days < static_cast<double>(days)) return r;  // stopped
  }

  r.table = Table(cli::kPointColumns);
  std::vector<batch::DayEstimates> estimates;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // sums[i] belongs to points[i] because zentei was built in the same order as points.
    estimates.push_back(batch::Estimate(sums[i]));
    r.table.Row(cli::PointCells(points[i], estimates.back(), cli::OutputFormat::kCsv));
  }
  Json summary;
  summary["borders"] = cli::SweepBordersJson(c.options, c.premises, points, estimates);
  r.summary = Dump(summary);
  return r;
}

}  // namespace pokomaru::python
