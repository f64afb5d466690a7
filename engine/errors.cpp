#include "engine/errors.h"

#include <utility>

#include "engine/numbers.h"

namespace pokomaru {

RuntimeError::RuntimeError(int number, std::string source, std::string description)
    : std::runtime_error(description),
      number_(number),
      source_(std::move(source)),
      description_(std::move(description)) {}

RuntimeError OverflowError() {
  return RuntimeError(kOverflowError, kErrorSource, kOverflowDescription);
}

std::string ErrorTextFormA(const RuntimeError& e) {
  return "エラー番号 = " + Str(e.number()) + "、" + e.source() + " でエラーが発生しました。 \r" +
         e.description();
}

std::string ErrorTextFormB(const RuntimeError& e) {
  return "エラー番号 " + Str(e.number()) + e.source() + " でエラーが発生しました。 \r" +
         e.description();
}

}  // namespace pokomaru
