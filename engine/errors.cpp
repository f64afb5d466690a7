#include "engine/errors.h"

#include <utility>

namespace pokomaru {
namespace {

// The error number as the messages write it: a leading blank unless negative.
// Written here so that the number formatting, which raises errors, is not
// needed by them.
std::string NumberText(int number) {
  return (number >= 0 ? " " : "") + std::to_string(number);
}

}  // namespace

RuntimeError::RuntimeError(int number, std::string source, std::string description)
    : std::runtime_error(description),
      number_(number),
      source_(std::move(source)),
      description_(std::move(description)) {}

RuntimeError OverflowError() {
  return RuntimeError(kOverflowError, kErrorSource, kOverflowDescription);
}

std::string ErrorTextFormA(const RuntimeError& e) {
  return "エラー番号 = " + NumberText(e.number()) + "、" + e.source() +
         " でエラーが発生しました。 \r" + e.description();
}

std::string ErrorTextFormB(const RuntimeError& e) {
  return "エラー番号 " + NumberText(e.number()) + e.source() + " でエラーが発生しました。 \r" +
         e.description();
}

}  // namespace pokomaru
