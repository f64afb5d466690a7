// The premise check on arbitrary texts: the input is split at NUL bytes into
// sets of eleven texts. No input may crash it; an accepted set lies in the
// promised ranges and a set in those ranges is accepted; a set reads the same
// whatever was checked before it; an accepted set written back as text with
// enough digits reads back to the very same values.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/errors.h"
#include "engine/zentei.h"
#include "engine/zentei_check.h"
#include "fuzz_check.h"

namespace {

using pokomaru::Zentei;
using pokomaru::ZenteiCheckResult;

bool InRange(float v, float low_exclusive, float high) {
  return v > low_exclusive && v <= high;
}

bool Accepted(const Zentei& z) {
  return InRange(z.kakuritu, 0, 1000) && InRange(z.dedama, 0, 10000) &&
         InRange(z.kakuhenritu, 0, 1000) && InRange(z.limiter, 0, 999) &&
         InRange(z.kaiten, 0, 1000) && InRange(z.kankin, 0, 4) && InRange(z.playjikan, 0, 14) &&
         InRange(z.giveup, 0, 9999999) && z.eigyo >= 1 && z.eigyo <= 8 && z.timeservice >= 1 &&
         z.timeservice <= 4 && z.hakokisei >= 1 && z.hakokisei <= 6;
}

// Whatever the texts, the conversion alone keeps these.
void CheckConverted(const Zentei& z) {
  for (float v : {z.kakuritu, z.dedama, z.kakuhenritu, z.limiter, z.kaiten, z.playjikan, z.kankin,
                  z.giveup}) {
    FUZZ_CHECK(std::isfinite(v), "a value is not finite");
  }
  FUZZ_CHECK(z.limiter <= pokomaru::kUnlimitedLimiter, "limiter %g", double{z.limiter});
  FUZZ_CHECK(z.giveup <= pokomaru::kUnlimitedGiveup, "giveup %g", double{z.giveup});
  FUZZ_CHECK(z.eigyo >= 1 && z.eigyo <= pokomaru::kEigyoNotInList, "eigyo %d", z.eigyo);
  FUZZ_CHECK(z.timeservice >= 1 && z.timeservice <= pokomaru::kTimeserviceNotInList,
             "timeservice %d", z.timeservice);
  FUZZ_CHECK(z.hakokisei >= 1 && z.hakokisei <= pokomaru::kHakokiseiNotInList, "hakokisei %d",
             z.hakokisei);
}

std::optional<ZenteiCheckResult> Check(const pokomaru::ZenteiTexts& texts) {
  try {
    return pokomaru::zenteicheck(texts);
  } catch (const pokomaru::RuntimeError& e) {
    FUZZ_CHECK(e.number() == pokomaru::kOverflowError, "error %d", e.number());
    return std::nullopt;
  }
}

bool Same(const std::optional<ZenteiCheckResult>& a, const std::optional<ZenteiCheckResult>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->values == b->values && a->messages == b->messages);
}

std::string Shortest(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
  return text;
}

// The accepted values as the dialog's entries would hold them.
void CheckReadsBack(const Zentei& z) {
  const std::string numbers[] = {Shortest(z.kakuritu), Shortest(z.dedama), Shortest(z.kakuhenritu),
                                 Shortest(z.limiter),  Shortest(z.kaiten), Shortest(z.playjikan),
                                 Shortest(z.kankin),   Shortest(z.giveup)};
  pokomaru::ZenteiTexts texts;
  for (std::size_t i = 0; i < 8; ++i) texts[i] = numbers[i];
  texts[pokomaru::kEntEigyo] = pokomaru::kEigyoDialogTexts[static_cast<std::size_t>(z.eigyo - 1)];
  texts[pokomaru::kEntTimeservice] =
      pokomaru::kTimeserviceTexts[static_cast<std::size_t>(z.timeservice - 1)];
  texts[pokomaru::kEntHakokisei] =
      pokomaru::kHakokiseiTexts[static_cast<std::size_t>(z.hakokisei - 1)];
  const std::optional<ZenteiCheckResult> again = Check(texts);
  FUZZ_CHECK(again && again->messages.empty(), "accepted values refused when typed back");
  FUZZ_CHECK(again->values == z, "accepted values changed when typed back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string_view> parts;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t begin = 0;
  for (;;) {
    const std::size_t end = input.find('\0', begin);
    parts.push_back(input.substr(begin, end == std::string_view::npos ? end : end - begin));
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
  // Missing texts at the end stay empty, as untouched entries would not.
  const std::size_t sets =
      (parts.size() + pokomaru::kZenteiEntryCount - 1) / pokomaru::kZenteiEntryCount;

  std::vector<pokomaru::ZenteiTexts> all(sets);
  std::vector<std::optional<ZenteiCheckResult>> results;
  for (std::size_t s = 0; s < sets; ++s) {
    for (std::size_t i = 0; i < pokomaru::kZenteiEntryCount; ++i) {
      const std::size_t at = s * pokomaru::kZenteiEntryCount + i;
      all[s][i] = at < parts.size() ? parts[at] : std::string_view();
    }
    results.push_back(Check(all[s]));
    const auto& r = results.back();
    if (!r) continue;
    CheckConverted(r->values);
    const bool accepted = r->messages.empty();
    FUZZ_CHECK(accepted == Accepted(r->values), "accepted %d, in range %d", accepted,
               Accepted(r->values));
    FUZZ_CHECK(r->messages.size() <= 16, "%zu messages", r->messages.size());
    if (accepted) CheckReadsBack(r->values);
  }
  // Checked alone and in the other order, each set gives the same.
  for (std::size_t s = sets; s-- > 0;) {
    FUZZ_CHECK(Same(Check(all[s]), results[s]), "set %zu depends on what came before", s);
  }
  return 0;
}
