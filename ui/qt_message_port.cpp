#include "ui/qt_message_port.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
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

// Beside its title a title bar holds the window's icon and its buttons; a
// box as narrow as a short text cuts the title ("ＣＲぽこ丸シミュ…").
constexpr int kTitleBarExtras = 120;

}  // namespace

std::unique_ptr<QMessageBox> NewMessageBox(const MessageBox& box, QWidget* parent) {
  const auto buttons = box.buttons == MessageButtons::kYesNo
                           ? QMessageBox::Yes | QMessageBox::No
                           : QMessageBox::StandardButtons(QMessageBox::Ok);
  // A dialog of its window, with a close box but no minimise or maximise
  // button, which some window managers would otherwise give it.
  auto dialog = std::make_unique<QMessageBox>(
      ToQt(box.icon), QString::fromStdString(box.title), ShownText(box.text), buttons, parent,
      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  dialog->setDefaultButton(ToQt(box.default_answer));
  // A title bar's font is the window manager's: the application's, a fifth
  // larger, stands in for it.
  QFont title_font = dialog->font();
  title_font.setPointSizeF(title_font.pointSizeF() * 1.2);
  const int title = QFontMetrics(title_font).horizontalAdvance(dialog->windowTitle());
  // QMessageBox sizes itself to its text; a spacer under it widens the box.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout())) {
    grid->addItem(
        new QSpacerItem(title + kTitleBarExtras, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
        grid->rowCount(), 0, 1, grid->columnCount());
  }
  return dialog;
}

MessageAnswer QtMessagePort::Show(const MessageBox& box) {
  // A box belongs over the window that asked, such as a premise dialog left
  // open beside the main window.
  QWidget* parent = raiser_.data();
  if (parent == nullptr) parent = QApplication::activeWindow();
  if (parent == nullptr) parent = owner_.data();
  const std::unique_ptr<QMessageBox> dialog = NewMessageBox(box, parent);
  switch (dialog->exec()) {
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

MessageRaiser::MessageRaiser(MessagePort& port, QWidget* window)
    : port_(dynamic_cast<QtMessagePort*>(&port)) {
  if (port_ == nullptr) return;
  previous_ = port_->raiser_;
  port_->raiser_ = window;
}

MessageRaiser::~MessageRaiser() {
  if (port_ != nullptr) port_->raiser_ = previous_;
}

}  // namespace pokomaru
