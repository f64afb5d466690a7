#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/message_port.h"

namespace pokomaru {

// Shows each box as a modal QMessageBox over its owner window.
class QtMessagePort final : public MessagePort {
 public:
  void SetOwner(QWidget* owner) { owner_ = owner; }
  MessageAnswer Show(const MessageBox& box) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace pokomaru
