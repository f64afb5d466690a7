#include "cli/premises.h"

#include <charconv>
#include <span>
#include <string_view>

#include "engine/errors.h"
#include "engine/numbers.h"

namespace pokomaru::cli {
namespace {

// "1".."N" stand for the list's texts, and a text of the list may be typed
// without its leading blank; anything else is taken as typed, so that the
// check judges it.
std::string ChoiceText(std::span<const std::string_view> list, const std::string& text) {
  for (const std::string_view item : list) {
    if (item.starts_with(' ') && item.substr(1) == text) return std::string(item);
  }
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return text;
  std::size_t code = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
  if (ec != std::errc() || end != text.data() + text.size()) return text;
  if (code < 1 || code > list.size()) return text;
  return std::string(list[code - 1]);
}

// The order in which the premise check asks its questions.
constexpr std::array<ZenteiEntry, kZenteiEntryCount> kCheckOrder = {
    kEntKakuritu, kEntDedama, kEntKakuhenritu, kEntLimiter,     kEntKaiten,    kEntKankin,
    kEntJikan,    kEntGiveup, kEntEigyo,       kEntTimeservice, kEntHakokisei,
};

// "1 to N, or " the list's texts, without their leading blanks.
std::string ChoiceRange(std::span<const std::string_view> list) {
  std::string text = "1 to " + std::to_string(list.size()) + ", or ";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += ", ";
    text += list[i].starts_with(' ') ? list[i].substr(1) : list[i];
  }
  return text;
}

// What the premise check accepts for an entry, for a refusal to name: its
// own messages say only what is wrong.
std::string AcceptedRange(ZenteiEntry entry) {
  switch (entry) {
    case kEntKakuritu:
    case kEntKakuhenritu:
    case kEntKaiten:
      return "above 0, up to 1000";
    case kEntDedama:
      return "above 0, up to 10000";
    case kEntLimiter:
    case kEntGiveup:
      return "above 0, or " + std::string(kMuseigenText);
    case kEntJikan:
      return "above 0, up to 14";
    case kEntKankin:
      return "above 0, up to 4";
    case kEntEigyo:
      return ChoiceRange(kEigyoDialogTexts);
    case kEntTimeservice:
      return ChoiceRange(kTimeserviceTexts);
    case kEntHakokisei:
      return ChoiceRange(kHakokiseiTexts);
    case kZenteiEntryCount:
      break;
  }
  return {};
}

}  // namespace

std::array<std::string, kZenteiEntryCount> PremiseTexts(const Zentei& z) {
  std::array<std::string, kZenteiEntryCount> texts;
  const auto figure = [](float x) { return DecimalText(x, 7); };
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

std::array<std::string, kZenteiEntryCount> DefaultPremiseTexts(MachineType genkinki) {
  return PremiseTexts(DefaultZentei(genkinki));
}

CheckedPremises CheckPremises(const Options& options) {
  const std::array<std::string, kZenteiEntryCount> defaults = DefaultPremiseTexts(options.genkinki);
  std::array<std::string, kZenteiEntryCount> texts = defaults;
  for (std::size_t i = 0; i < kZenteiEntryCount; ++i) {
    if (options.premises[i]) texts[i] = *options.premises[i];
  }
  texts[kEntEigyo] = ChoiceText(kEigyoDialogTexts, texts[kEntEigyo]);
  texts[kEntTimeservice] = ChoiceText(kTimeserviceTexts, texts[kEntTimeservice]);
  texts[kEntHakokisei] = ChoiceText(kHakokiseiTexts, texts[kEntHakokisei]);

  CheckedPremises checked;
  checked.premises.genkinki = options.genkinki;

  // Each given text is checked among the defaults, which the check accepts,
  // so that every message can name the option it belongs to.
  for (const ZenteiEntry entry : kCheckOrder) {
    if (!options.premises[entry]) continue;
    ZenteiTexts views;
    for (std::size_t i = 0; i < kZenteiEntryCount; ++i) views[i] = defaults[i];
    views[entry] = texts[entry];
    const std::string option = "--" + std::string(kPremiseOptions[entry]) + ": ";
    const std::string accepted = " (accepted: " + AcceptedRange(entry) + ")";
    try {
      for (const std::string& m : zenteicheck(views).messages) {
        checked.messages.push_back(option + m + accepted);
      }
    } catch (const RuntimeError& e) {
      checked.messages.push_back(option + e.description() + accepted);
    }
  }
  if (!checked.messages.empty()) return checked;

  ZenteiTexts views;
  for (std::size_t i = 0; i < kZenteiEntryCount; ++i) views[i] = texts[i];
  checked.premises.zentei = zenteicheck(views).values;
  return checked;
}

}  // namespace pokomaru::cli
