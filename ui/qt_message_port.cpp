#include "ui/qt_message_port.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace pokomaru {

namespace {

// A lone carriage return breaks a line in the box's text as well.
QString ShownText(const std::string& text) {
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

QMessageBox::Icon ToQt(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kQuestion:
      return QMessageBox::Question;
    case MessageIcon::kExclamation:
      return QMessageBox::Warning;
    case MessageIcon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ToQt(MessageAnswer answer) {
  switch (answer) {
    case MessageAnswer::kYes:
      return QMessageBox::Yes;
    case MessageAnswer::kNo:
      return QMessageBox::No;
    case MessageAnswer::kOk:
      break;
  }
  return QMessageBox::Ok;
}

}  // namespace

MessageAnswer QtMessagePort::Show(const MessageBox& box) {
  const auto buttons = box.buttons == MessageButtons::kYesNo
                           ? QMessageBox::Yes | QMessageBox::No
                           : QMessageBox::StandardButtons(QMessageBox::Ok);
  // A box belongs over the window that asked, such as a premise dialog left
  // open beside the main window.
  QWidget* parent = QApplication::activeWindow();
  if (parent == nullptr) parent = owner_.data();
  QMessageBox dialog(ToQt(box.icon), QString::fromStdString(box.title), ShownText(box.text),
                     buttons, parent);
  dialog.setDefaultButton(ToQt(box.default_answer));
  switch (dialog.exec()) {
    case QMessageBox::Yes:
      return MessageAnswer::kYes;
    case QMessageBox::No:
      return MessageAnswer::kNo;
    default:
      break;
  }
  // A Yes/No box closed by its frame answers as its default.
  return box.buttons == MessageButtons::kYesNo ? box.default_answer : MessageAnswer::kOk;
}

}  // namespace pokomaru
