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

// Shows each box as a modal QMessageBox over its owner window.
class QtMessagePort final : public MessagePort {
 public:
  void SetOwner(QWidget* owner) { owner_ = owner; }
  MessageAnswer Show(const MessageBox& box) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace pokomaru
