#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pokomaru {

inline constexpr int kRirekiSlots = 10000;
inline constexpr int kRirekiLineChars = 25;

// A history line as the numbers it shows. Its text is made only when it is
// read, so a run that lists nothing formats nothing.
struct RirekiLine {
  enum Kind : int16_t { kBlank, kJackpot, kEnd };
  int16_t kind = kBlank;
  int16_t egara = 0;   // the symbol column (jackpot lines)
  float atarisu = 0;   // the NO. column (jackpot lines)
  float keikaji = 0;   // the hour column
  float keikafun = 0;  // the minutes column
  float spins = 0;     // the spins since the previous jackpot

  // The 25 characters as listed: the five columns of a jackpot, "END" and
  // the hour, minutes and spins of a day's close, or blanks.
  std::string Text() const;

  bool operator==(const RirekiLine&) const = default;
};

struct RirekiRec {
  float hi = 0;    // day number; 0 marks an empty slot
  float byou = 0;  // keikabyou when written
  float shushi = 0;
  RirekiLine line;

  std::string gyou() const { return line.Text(); }
};

// The jackpot history, kept across days and runs. Slots are numbered
// 1..10000; their records are allocated when the first one is written.
class RirekiTable {
 public:
  const RirekiRec& slot(int i) const;
  RirekiRec& slot(int i);

  // Empties every record; the slot counter and the wrap flag stay.
  void Clear();

  // Writes one record after the last one, wrapping after slot 10000 without
  // splitting a day across the wrap point. Returns the slot written.
  int Add(float hi, float byou, float shushi, const RirekiLine& line);

  // The day list: one entry per run of consecutive slots of one day.
  std::vector<float> Days() const;

  // The records of day d, in scan order; the scan stops at a later day
  // while the table has never wrapped.
  std::vector<const RirekiRec*> DayRecords(double d) const;

  // Whether any record was ever written, i.e. the slots are allocated.
  bool allocated() const { return !slots_.empty(); }

  float rirekipos = 0;
  int16_t rirekiwrap = 0;

 private:
  std::vector<RirekiRec> slots_;
};

// The text of one day in the day list: the number ending in the seventh
// character, the eighth a blank.
std::string DayListText(float day);

}  // namespace pokomaru
