#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pokomaru {

inline constexpr int kRirekiSlots = 10000;
inline constexpr int kRirekiLineChars = 25;

struct RirekiRec {
  float hi = 0;    // day number; 0 marks an empty slot
  float byou = 0;  // keikabyou when written
  std::string gyou = std::string(kRirekiLineChars, ' ');
  float shushi = 0;
};

// The jackpot history, kept across days and runs. Slots are numbered 1..10000.
class RirekiTable {
 public:
  RirekiTable();

  const RirekiRec& slot(int i) const { return slots_[static_cast<std::size_t>(i - 1)]; }
  RirekiRec& slot(int i) { return slots_[static_cast<std::size_t>(i - 1)]; }

  // Empties every record; the slot counter and the wrap flag stay.
  void Clear();

  // Writes one record after the last one, wrapping after slot 10000 without
  // splitting a day across the wrap point. Returns the slot written.
  int Add(float hi, float byou, float shushi, const std::string& gyou);

  // The day list: one entry per run of consecutive slots of one day.
  std::vector<float> Days() const;

  // The records of day d, in scan order; the scan stops at a later day
  // while the table has never wrapped.
  std::vector<const RirekiRec*> DayRecords(double d) const;

  float rirekipos = 0;
  int16_t rirekiwrap = 0;

 private:
  std::vector<RirekiRec> slots_;
};

// The text of one day in the day list: the number ending in the seventh
// character, the eighth a blank.
std::string DayListText(float day);

}  // namespace pokomaru
