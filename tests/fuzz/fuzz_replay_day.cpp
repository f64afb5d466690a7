// The replay of a typed day number, as the replay button reads it, on two
// histories: one that never wrapped and one that wrapped several times. A day
// held in the table replays exactly its recorded lines; any other number
// replays nothing, and the replayed line stays inside the graph box. Two days
// of a wrapped table may have lost their first lines: the one in progress at
// the wrap, which starts afresh in slot 1, and the oldest, whose first slots
// the newest records overwrite.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine_view.h"
#include "engine/leading_number.h"
#include "engine/random.h"
#include "engine/simulation.h"
#include "fuzz_check.h"

namespace {

using pokomaru::RirekiRec;

// Plays whole days and keeps every record by day, as it was written.
class History final : public pokomaru::EngineView {
 public:
  History(float kakuritu, int days) : random_(20261217), sim_(random_, *this) {
    sim_.EditZentei()->kakuritu = kakuritu;
    sim_.yugi.digimode = pokomaru::DisplayMode::kHideAll;
    sim_.Start();
    while (sim_.yugi.nichime <= static_cast<float>(days)) {
      sim_.DrawTick();
      sim_.SettleTick();
    }
  }

  void RecordStored(const RirekiRec& rec) override { written_[rec.hi].push_back(rec.gyou()); }

  pokomaru::Simulation& sim() { return sim_; }
  const std::vector<std::string>* Written(double d) const {
    const auto it = written_.find(static_cast<float>(d));
    return it == written_.end() || it->first != d ? nullptr : &it->second;
  }
  // Whether day d may have lost its first lines to a wrap.
  bool MayBeCut(double d) const {
    const auto& t = sim_.rireki;
    if (t.rirekiwrap == 0) return false;
    const int next = static_cast<int>(t.rirekipos) % pokomaru::kRirekiSlots + 1;
    return t.slot(next).hi == d || t.slot(1).hi == d;
  }

 private:
  pokomaru::SeededRandom random_;
  pokomaru::Simulation sim_;
  std::map<float, std::vector<std::string>> written_;
};

bool HoldsDay(const pokomaru::RirekiTable& table, double d) {
  return std::ranges::any_of(table.Days(), [d](float day) { return day == d; });
}

void CheckReplay(History& h, double d) {
  pokomaru::Simulation& sim = h.sim();
  const std::vector<std::string> lines = sim.ReplayDay(d);
  const std::vector<std::string>* written = h.Written(d);
  if (!HoldsDay(sim.rireki, d)) {
    FUZZ_CHECK(lines.empty(), "day %.17g is not held but replays %zu lines", d, lines.size());
    return;
  }
  FUZZ_CHECK(written != nullptr, "day %.17g is held but was never written", d);
  if (h.MayBeCut(d)) {
    FUZZ_CHECK(!lines.empty() && lines.size() <= written->size(), "day %.17g", d);
    FUZZ_CHECK(std::equal(lines.rbegin(), lines.rend(), written->rbegin()),
               "day %.17g is not the end of what was written", d);
  } else {
    FUZZ_CHECK(lines == *written, "day %.17g replays %zu lines of %zu written", d, lines.size(),
               written->size());
  }
  const pokomaru::Yugi& y = sim.yugi;
  FUZZ_CHECK(std::isfinite(y.rgraphx) && y.rgraphx >= 0, "replay x %g", double{y.rgraphx});
  FUZZ_CHECK(y.rgraphy >= 50 && y.rgraphy <= 3000, "replay y %g", double{y.rgraphy});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto unwrapped = std::make_unique<History>(338.0f, 40);
  static const auto wrapped = std::make_unique<History>(20.0f, 400);
  FUZZ_CHECK(unwrapped->sim().rireki.rirekiwrap == 0, "the short history wrapped");
  FUZZ_CHECK(wrapped->sim().rireki.rirekiwrap == 1, "the long history did not wrap");

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double d = pokomaru::ReadLeadingNumber(text);
  FUZZ_CHECK(!std::isnan(d), "the day reads as NaN");
  if (d == 0) return 0;  // the missing-day box, before any replay
  CheckReplay(*unwrapped, d);
  CheckReplay(*wrapped, d);
  return 0;
}
