/*
 * Turns the premise dialog's eleven texts into a Zentei and lists what is wrong with it. Numbers
 * are read by their leading figures, with the limiter and give-up amount capped at their unlimited
 * values. The three choice entries are coded by their position in their lists. Every check then
 * runs on the converted values, so one call can return several messages along with the candidate
 * values.
 */
#include "engine/zentei_check.h"

#include <algorithm>

#include "engine/leading_number.h"

namespace pokomaru {
namespace {

// The position of `text` in `list` counted from 1, or `not_in_list`. The
// comparison is exact: no trimming, no folding of case or width.
template <std::size_t N>
int16_t ChoiceCode(const std::array<std::string_view, N>& list, std::string_view text,
                   int16_t not_in_list) {
  // The match is exact; e.g. "9:00-11:00" sits at index 2 of kTimeserviceTexts and so gets code 3.
  const auto it = std::find(list.begin(), list.end(), text);
  if (it == list.end()) return not_in_list;
  return static_cast<int16_t>(it - list.begin() + 1);
}

// Leading number with an upper cap; "無制限" exactly is the cap itself.
float CappedNumber(std::string_view text, float cap) {
  // Only this exact text takes the cap directly; any other text is read as a number and then
  // capped.
  if (text == kMuseigenText) return cap;
  const float value = ReadLeadingFloat(text);
  // A limiter typed as 1500 comes out as 999, the same as 無制限.
  return value > cap ? cap : value;
}

}  // namespace

ZenteiCheckResult zenteicheck(const ZenteiTexts& texts) {
  ZenteiCheckResult result;
  Zentei& z = result.values;

  z.kakuritu = ReadLeadingFloat(texts[kEntKakuritu]);
  z.dedama = ReadLeadingFloat(texts[kEntDedama]);
  z.kakuhenritu = ReadLeadingFloat(texts[kEntKakuhenritu]);
  z.limiter = CappedNumber(texts[kEntLimiter], kUnlimitedLimiter);
  z.kaiten = ReadLeadingFloat(texts[kEntKaiten]);
  z.playjikan = ReadLeadingFloat(texts[kEntJikan]);
  z.kankin = ReadLeadingFloat(texts[kEntKankin]);
  z.giveup = CappedNumber(texts[kEntGiveup], kUnlimitedGiveup);
  z.eigyo = ChoiceCode(kEigyoDialogTexts, texts[kEntEigyo], kEigyoNotInList);
  z.timeservice = ChoiceCode(kTimeserviceTexts, texts[kEntTimeservice], kTimeserviceNotInList);
  z.hakokisei = ChoiceCode(kHakokiseiTexts, texts[kEntHakokisei], kHakokiseiNotInList);

  std::vector<std::string>& m = result.messages;
  // No check stops the others: each failing one adds its message, so the messages follow this
  // order.
  if (z.kakuritu <= 0) m.emplace_back("確率入力エラーです。");
  if (z.kakuritu > 1000) m.emplace_back("確率は１０００分の１以下です。");
  if (z.dedama <= 0) m.emplace_back("出玉入力エラーです。");
  if (z.dedama > 10000) m.emplace_back("出玉は１００００以下です。");
  if (z.kakuhenritu <= 0) m.emplace_back("確変率入力エラーです。");
  if (z.kakuhenritu > 1000) m.emplace_back("確変率は１０００分の１以下です。");
  // Limiter and give-up have no upper check, since CappedNumber already holds them at their
  // unlimited values.
  if (z.limiter <= 0) m.emplace_back("最高継続回数入力エラーです。");
  if (z.kaiten <= 0) m.emplace_back("回転率入力エラーです。");
  if (z.kaiten > 1000) m.emplace_back("回転率は１０００回以下です。");
  if (z.kankin <= 0 || z.kankin > 4) m.emplace_back("換金率入力エラーです。");
  if (z.playjikan <= 0) m.emplace_back("時間入力エラーです。");
  if (z.playjikan > 14) m.emplace_back("時間は最高１４時間です。");
  if (z.giveup <= 0) m.emplace_back("ギブアップ金額入力エラーです。");
  if (z.eigyo == kEigyoNotInList) m.emplace_back("営業形態は８形態だけです。");
  if (z.timeservice == kTimeserviceNotInList) m.emplace_back("タイムサービスは４種類だけです。");
  if (z.hakokisei == kHakokiseiNotInList) m.emplace_back("ドル箱規制選択エラー");
  return result;
}

}  // namespace pokomaru
