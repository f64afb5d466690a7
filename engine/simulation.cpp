/*
 * Builds the simulation on a random source and a view, and carries the commands that act on the
 * whole run: machine choice, premise changes, Start, Reset, and history recording and replay.
 * SetZentei and the editor only mark the derived values stale; they are rebuilt on the next use.
 * AddRireki makes a record from yugi.rirekiran and the current day, clock and balance.
 * BuildRirekiLine relies on BuildEndColumns to work out the spins since the previous jackpot.
 */
#include "engine/simulation.h"

#include <typeinfo>

#include "engine/panels.h"

namespace pokomaru {

// cutoff_draw_ reads words_, which is declared and so initialized before it. words_ is non-null
// only when the generator is a SeededRandom or derives from one.
Simulation::Simulation(Random& random, EngineView& view)
    : random_(random),
      view_(view),
      words_(dynamic_cast<SeededRandom*>(&random)),
      // A plain SeededRandom's reseed does nothing; it need not be called.
      reseeds_(typeid(random) != typeid(SeededRandom)),
      // A view's choice is made when it is constructed, before it hands
      // itself to a simulation.
      cutoff_draw_(words_ != nullptr && !view.shows_spins()) {}

void Simulation::SelectMachineType(MachineType type) {
  genkinki = type;
  // The editor's scope ends at this block's close, which marks the derived values stale.
  if (zenteihenkou == 0) {
    const Zentei defaults = DefaultZentei(type);
    ZenteiEditor z = EditZentei();
    z->kakuritu = defaults.kakuritu;
    z->limiter = defaults.limiter;
  }
}

void Simulation::SetZentei(const Zentei& z) {
  zentei_ = z;
  derived_.valid = false;
}

void Simulation::Start() {
  Yugi& y = yugi;
  const Zentei& z = zentei_;

  y.nichime = 1;
  y.phase = Phase::kDrawDue;
  y.reach = 0;
  y.atari = 0;
  y.egara = 0;
  y.graphx0 = 0;
  y.graphy0 = 1500;

  if (z.eigyo == 2) {
    y.museigen = 1;
    view_.ShowTags(true, false);
  }
  view_.RefreshPremisePanel();
  // z refers to zentei_, so the test below sees this 1 and skips the time-service tag under
  // unlimited play. The premise panel above was refreshed before this change.
  if (z.eigyo == 2) EditZentei()->timeservice = 1;  // no lucky time with unlimited play

  if (z.hakokisei == 1) {
    view_.ShowHakokisei(false, "");
  } else if (z.hakokisei > 1) {
    view_.ShowHakokisei(true, HakokiseiCaption(z.hakokisei));
  }
  if (z.timeservice != 1) view_.ShowTimeService(true);
  view_.HideSecondStrips();

  rireki.Clear();
  UpdateReachList(ReachListCommand::kClear);
}

void Simulation::Reset() {
  Yugi& y = yugi;
  y.nichime = 1;
  ClearDay();
  // The day end leaves these to the next spin's settlement; Reset shows them.
  y.kankinmikomi = 0;
  y.shishutsugaku = 0;

  y.nobejikan = 0;
  y.rsokaitensu = 0;
  y.rkaitensu = 0;
  y.rkakuhenkaitensu = 0;
  y.ratarisu = 0;
  y.rhatsuatarisu = 0;
  y.rmaxhamari = 0;
  y.rmaxrenchan = 0;
  y.rkankingaku = 0;
  y.rshishutsugaku = 0;
  y.rshushi = 0;
  y.maxshushi = 0;
  y.graphx = 0;
  y.graphy = 0;
  y.graphx0 = 0;
  y.graphy0 = 0;
  y.hibetsushushi.fill(0);

  y.atari = 0;
  y.egara = 0;
  y.reach = 0;
  y.suberi = 0;
  y.phase = Phase::kDrawDue;

  view_.RefreshToday();
  view_.RefreshCumulative();
  view_.ShowTags(false, false);
  view_.ShowBoxes(0);
  view_.ClearTodayList();
  view_.ClearGraph(GraphBox::kToday);
}

void Simulation::AddRireki(RirekiEntry entry) {
  RirekiRec rec{
      .hi = yugi.nichime, .byou = yugi.keikabyou, .shushi = yugi.shushi, .line = yugi.rirekiran};
  rec.line.kind = entry == RirekiEntry::kJackpot ? RirekiLine::kJackpot : RirekiLine::kEnd;
  // The view receives every record, whether or not the table keeps it.
  if (keep_rireki) rireki.Add(rec.hi, rec.byou, rec.shushi, rec.line);
  view_.RecordStored(rec);
}

std::vector<std::string> Simulation::ListRirekiDays() const {
  std::vector<std::string> texts;
  for (float day : rireki.Days()) texts.push_back(DayListText(day));
  return texts;
}

std::vector<std::string> Simulation::ReplayDay(double d) {
  std::vector<std::string> lines;
  if (d == 0) return lines;  // 0 marks an empty slot, never a day
  for (const RirekiRec* rec : rireki.DayRecords(d)) {
    // Only a day that has records clears the replay box and resets its pen; an empty result leaves
    // the box as it was.
    if (lines.empty()) {
      yugi.rgraphx0 = 0;
      yugi.rgraphy0 = 1500;
      view_.ClearGraph(GraphBox::kReplay);
    }
    lines.push_back(rec->gyou());
    DrawReplayPoint(rec->byou, rec->shushi);
  }
  return lines;
}

void Simulation::BuildEndColumns() {
  Yugi& y = yugi;
  RirekiLine& line = y.rirekiran;
  line.kind = RirekiLine::kEnd;
  line.keikaji = y.keikaji;
  // This must read the previous jackpot's total before the next line overwrites it. For example, a
  // total of 300 then and 420 now gives 120 spins.
  y.atarikan[0] = y.sokaitensu - y.atarikan[1];
  y.atarikan[1] = y.sokaitensu;
  line.keikafun = y.keikafun;
  line.spins = y.atarikan[0];
}

void Simulation::BuildRirekiLine() {
  BuildEndColumns();
  RirekiLine& line = yugi.rirekiran;
  // BuildEndColumns set the kind to END, so it is set again here.
  line.kind = RirekiLine::kJackpot;
  line.atarisu = yugi.atarisu;
  line.egara = yugi.egara;
}

}  // namespace pokomaru
