#pragma once

#include <memory>

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "ui/message_port.h"

namespace pokomaru {

// The QMessageBox of a box, wide enough for its whole title. Its buttons are
// Qt's own, in the language of the translation installed.
std::unique_ptr<QMessageBox> NewMessageBox(const MessageBox& box, QWidget* parent);

// Shows each box as a modal QMessageBox, a dialog of the window that raised
// it (see MessageRaiser), else of the active window, else of its owner.
class QtMessagePort final : public MessagePort {
 public:
  void SetOwner(QWidget* owner) { owner_ = owner; }
  MessageAnswer Show(const MessageBox& box) override;

 private:
  friend class MessageRaiser;
  QPointer<QWidget> owner_;
  QPointer<QWidget> raiser_;
};

// Names the window whose handler shows boxes while this lives: they are its
// dialogs, whichever window the window manager activates between two of them.
// Does nothing for a port that shows no windows.
class MessageRaiser {
 public:
  MessageRaiser(MessagePort& port, QWidget* window);
  ~MessageRaiser();
  MessageRaiser(const MessageRaiser&) = delete;
  MessageRaiser& operator=(const MessageRaiser&) = delete;

 private:
  QtMessagePort* port_;
  QPointer<QWidget> previous_;
};

}  // namespace pokomaru
