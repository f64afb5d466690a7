#pragma once

#include <string>

namespace pokomaru {

enum class MessageButtons { kOk, kYesNo };
enum class MessageIcon { kNone, kQuestion, kExclamation };
enum class MessageAnswer { kOk, kYes, kNo };

// One modal message box. The text keeps its own line breaks (a carriage
// return, or a carriage return and a line feed).
struct MessageBox {
  std::string text;
  std::string title;
  MessageButtons buttons = MessageButtons::kOk;
  MessageIcon icon = MessageIcon::kNone;
  MessageAnswer default_answer = MessageAnswer::kOk;

  bool operator==(const MessageBox&) const = default;
};

// Every message box of the windows goes through here: the program shows it
// and waits for the answer, a test answers at once.
class MessagePort {
 public:
  virtual ~MessagePort() = default;
  virtual MessageAnswer Show(const MessageBox& box) = 0;
};

// The error box of a handler that caught a run-time fault.
MessageBox ErrorBox(std::string text);
// Quit's question; its title is the CR version's in both machine types.
MessageBox QuitQuestion();
// The replay started without a day.
MessageBox MissingDayBox();

}  // namespace pokomaru
