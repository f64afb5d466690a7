#pragma once

#include <stdexcept>
#include <string>

namespace pokomaru {

// A run-time fault inside an event handler. It carries what the error box
// shows; the handler's edge catches it and the state reached so far stays.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, std::string source, std::string description);

  int number() const { return number_; }
  const std::string& source() const { return source_; }
  const std::string& description() const { return description_; }

 private:
  int number_;
  std::string source_;
  std::string description_;
};

inline constexpr int kOverflowError = 6;
inline constexpr const char* kOverflowDescription = "オーバーフローしました。";
inline constexpr const char* kErrorSource = "pokomaru";

RuntimeError OverflowError();

// The two texts of the error box titled "エラー". Form A serves start-up,
// Quit and the premise dialog; form B the run's own handlers.
std::string ErrorTextFormA(const RuntimeError& e);
std::string ErrorTextFormB(const RuntimeError& e);

}  // namespace pokomaru
