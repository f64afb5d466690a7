#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace pokomaru {

// The machine type `genkinki`. Everything that differs between the types is
// in its rules record below, so a new type is one more record.
enum class MachineType : int16_t {
  kCr = 0,    // the CR version: 確変 raises the odds until a chain ends
  kCash = 1,  // the cash-machine version: 時短 gives a number of free spins
};

inline constexpr MachineType kCrVersion = MachineType::kCr;
inline constexpr MachineType kCashMachine = MachineType::kCash;

struct MachineRules {
  MachineType type;
  std::string_view name;     // pokosim's --type and the run's records
  std::string_view caption;  // the main window's title
  std::string_view title;    // the machine in a chart's title
  std::string_view run;      // what a 確変 symbol starts: 確変 or 時短
  // The defaults that differ by type; the other premises are shared.
  float kakuritu;
  float limiter;
  // Whether a spin during the run draws by the raised 確変 odds; else the run
  // keeps the normal odds.
  bool raised_odds;
  // A run that ends after a number of spins without a jackpot: its length
  // for most run symbols and for the long ones (a bit mask by symbol). 0 for
  // a run that only a jackpot ends.
  int16_t jitan = 0;
  int16_t long_jitan = 0;
  uint16_t long_jitan_symbols = 0;

  bool ends_by_spins() const { return jitan > 0; }
  // The run's length in spins after a jackpot on run symbol `egara`.
  int16_t JitanFor(int egara) const {
    return (long_jitan_symbols >> egara & 1) != 0 ? long_jitan : jitan;
  }
};

inline constexpr std::array<MachineRules, 2> kMachineRules = {{
    {.type = MachineType::kCr,
     .name = "cr",
     .caption = "ＣＲぽこ丸シミュレーション",
     .title = "ＣＲぽこ丸",
     .run = "確変",
     .kakuritu = 338,
     .limiter = 5,
     .raised_odds = true},
    {.type = MachineType::kCash,
     .name = "cash",
     .caption = "ぽこ丸現金機版シミュレーション",
     .title = "ぽこ丸現金機版",
     .run = "時短",
     .kakuritu = 230,
     .limiter = 999,  // unlimited
     .raised_odds = false,
     .jitan = 100,
     .long_jitan = 200,
     // 7, 印篭 and 殿丸
     .long_jitan_symbols = 1u << 7 | 1u << 10 | 1u << 12},
}};

// The machine types in the order of their codes.
inline constexpr std::array<MachineType, kMachineRules.size()> kMachineTypes = {MachineType::kCr,
                                                                                MachineType::kCash};

// Each record sits at its type's code.
static_assert([] {
  for (std::size_t i = 0; i < kMachineRules.size(); ++i) {
    if (static_cast<std::size_t>(kMachineRules[i].type) != i ||
        kMachineTypes[i] != kMachineRules[i].type)
      return false;
  }
  return true;
}());

constexpr const MachineRules& RulesOf(MachineType type) {
  return kMachineRules[static_cast<std::size_t>(type)];
}

// The type named `name` ("cr", "cash"), if any.
constexpr std::optional<MachineType> MachineTypeNamed(std::string_view name) {
  for (const MachineRules& rules : kMachineRules) {
    if (rules.name == name) return rules.type;
  }
  return std::nullopt;
}

// The code's index, for tables and menus kept by type.
constexpr std::size_t TypeIndex(MachineType type) {
  return static_cast<std::size_t>(type);
}

// Writes the type's name, as tests and messages show it.
std::ostream& operator<<(std::ostream& out, MachineType type);

}  // namespace pokomaru
