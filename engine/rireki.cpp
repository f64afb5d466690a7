/*
 * Formats history lines only when they are read, and keeps the jackpot history in a table of 10000
 * slots numbered from 1, allocated by the first write. Add writes after the previous record. On
 * passing the last slot, it empties every record of the newest day and starts again at slot 1.
 * Days and DayRecords scan the slots in storage order, and DayListText pads a day number for the
 * day list.
 */
#include "engine/rireki.h"

#include "engine/history_line.h"
#include "engine/numbers.h"

namespace pokomaru {

std::string RirekiLine::Text() const {
  switch (kind) {
    case kJackpot:
      return RirekiNoColumn(atarisu) + RirekiHourColumn(keikaji) + RirekiMinuteColumn(keikafun) +
             RirekiSpinsColumn(spins) + RirekiSymbolColumn(egara);
    case kEnd:
      return Fit("END" + RirekiHourColumn(keikaji) + RirekiMinuteColumn(keikafun) +
                     RirekiSpinsColumn(spins),
                 kRirekiLineChars);
    default:
      return std::string(kRirekiLineChars, ' ');
  }
}

const RirekiRec& RirekiTable::slot(int i) const {
  static const RirekiRec kEmpty;
  // Before any write, reads see one shared default record whose hi is 0, so they show an empty
  // slot. The index is not checked and must lie in 1..10000.
  return slots_.empty() ? kEmpty : slots_[static_cast<std::size_t>(i - 1)];
}

RirekiRec& RirekiTable::slot(int i) {
  if (slots_.empty()) slots_.resize(kRirekiSlots);
  return slots_[static_cast<std::size_t>(i - 1)];
}

void RirekiTable::Clear() {
  for (auto& rec : slots_) rec = RirekiRec{};
}

int RirekiTable::Add(float hi, float byou, float shushi, const RirekiLine& line) {
  if (slots_.empty()) slots_.resize(kRirekiSlots);
  rirekipos += 1;
  // Writes 1 to 10000 fill the slots in order; the 10001st lands here and is written to slot 1.
  if (rirekipos > kRirekiSlots) {
    rirekiwrap = 1;
    // The newest record sits in the last slot; its day starts afresh from
    // slot 1 so that no day is split across the wrap point.
    const float newest = slot(kRirekiSlots).hi;
    for (auto& rec : slots_) {
      if (rec.hi == newest) rec = RirekiRec{};
    }
    rirekipos = 1;
  }
  const int pos = static_cast<int>(rirekipos);
  slot(pos) = RirekiRec{.hi = hi, .byou = byou, .shushi = shushi, .line = line};
  return pos;
}

std::vector<float> RirekiTable::Days() const {
  std::vector<float> days;
  float last = -1;
  for (const auto& rec : slots_) {
    // Empty slots are skipped. After a wrap, the newer days at the front are listed before the
    // older days further on.
    if (rec.hi != 0 && rec.hi != last) {
      days.push_back(rec.hi);
      last = rec.hi;
    }
  }
  return days;
}

std::vector<const RirekiRec*> RirekiTable::DayRecords(double d) const {
  std::vector<const RirekiRec*> records;
  for (const auto& rec : slots_) {
    if (rec.hi == d) {
      records.push_back(&rec);
    } else if (rec.hi > d && rirekiwrap == 0) {
      break;  // unwrapped, the days lie in ascending order
    }
  }
  return records;
}

std::string DayListText(float day) {
  // The lead loses one blank for each added digit, so numbers of one to four digits end in the
  // same column.
  const char* lead = day <= 9 ? "     " : day < 100 ? "    " : day < 1000 ? "   " : "  ";
  return Fit(lead + Str(day), 8);
}

}  // namespace pokomaru
