/*
 * Builds the fixed boxes the windows show: the error and missing-day boxes keep one OK button and
 * no icon, while quit asks Yes/No with No as default.
 */
#include "ui/message_port.h"

#include <utility>

namespace pokomaru {

MessageBox ErrorBox(std::string text) {
  return MessageBox{std::move(text), "エラー"};
}

MessageBox QuitQuestion() {
  return MessageBox{"終了しますか。\r\n", "ＣＲぽこ丸シミュレーション", MessageButtons::kYesNo,
                    MessageIcon::kQuestion, MessageAnswer::kNo};
}

MessageBox MissingDayBox() {
  return MessageBox{"調査日を選択してから実行して下さい", "調査日未選択エラー"};
}

}  // namespace pokomaru
