#include "cli/premises.h"

#include <charconv>
#include <span>
#include <string_view>

#include "engine/numbers.h"

namespace pokomaru::cli {
namespace {

// "1".."N" stand for the list's texts; anything else is taken as typed, so
// that the check judges it.
std::string ChoiceText(std::span<const std::string_view> list, const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return text;
  std::size_t code = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
  if (ec != std::errc() || end != text.data() + text.size()) return text;
  if (code < 1 || code > list.size()) return text;
  return std::string(list[code - 1]);
}

}  // namespace

std::array<std::string, kZenteiEntryCount> DefaultPremiseTexts(int16_t genkinki) {
  const Zentei z = DefaultZentei(genkinki);
  const auto figure = [](float x) { return DecimalText(x, 7); };
  std::array<std::string, kZenteiEntryCount> texts;
  texts[kEntKakuritu] = figure(z.kakuritu);
  texts[kEntDedama] = figure(z.dedama);
  texts[kEntKakuhenritu] = figure(z.kakuhenritu);
  texts[kEntLimiter] =
      z.limiter >= kUnlimitedLimiter ? std::string(kMuseigenText) : figure(z.limiter);
  texts[kEntKaiten] = figure(z.kaiten);
  texts[kEntJikan] = figure(z.playjikan);
  texts[kEntKankin] = figure(z.kankin);
  texts[kEntGiveup] = z.giveup >= kUnlimitedGiveup ? std::string(kMuseigenText) : figure(z.giveup);
  texts[kEntEigyo] = kEigyoDialogTexts[static_cast<std::size_t>(z.eigyo - 1)];
  texts[kEntTimeservice] = kTimeserviceTexts[static_cast<std::size_t>(z.timeservice - 1)];
  texts[kEntHakokisei] = kHakokiseiTexts[static_cast<std::size_t>(z.hakokisei - 1)];
  return texts;
}

CheckedPremises CheckPremises(const Options& options) {
  std::array<std::string, kZenteiEntryCount> texts = DefaultPremiseTexts(options.genkinki);
  for (std::size_t i = 0; i < kZenteiEntryCount; ++i) {
    if (options.premises[i]) texts[i] = *options.premises[i];
  }
  texts[kEntEigyo] = ChoiceText(kEigyoDialogTexts, texts[kEntEigyo]);
  texts[kEntTimeservice] = ChoiceText(kTimeserviceTexts, texts[kEntTimeservice]);
  texts[kEntHakokisei] = ChoiceText(kHakokiseiTexts, texts[kEntHakokisei]);

  ZenteiTexts views;
  for (std::size_t i = 0; i < kZenteiEntryCount; ++i) views[i] = texts[i];
  ZenteiCheckResult result = zenteicheck(views);

  CheckedPremises checked;
  checked.premises.genkinki = options.genkinki;
  checked.premises.zentei = result.values;
  checked.messages = std::move(result.messages);
  return checked;
}

void ApplyPremises(const Premises& premises, Simulation& sim) {
  sim.SelectMachineType(premises.genkinki);
  sim.zenteihenkou = 1;
  sim.zentei = premises.zentei;
}

}  // namespace pokomaru::cli
