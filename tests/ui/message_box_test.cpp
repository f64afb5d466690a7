#include <memory>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include "ui/message_port.h"
#include "ui/qt_message_port.h"
#include "ui/translations.h"

namespace pokomaru::test {
namespace {

TEST(MessageBoxes, SpeakJapaneseWhateverTheLocaleAndShowTheirWholeTitle) {
  ASSERT_TRUE(InstallJapaneseTranslations(*QCoreApplication::instance()))
      << "qtbase_ja is not installed";
  const std::unique_ptr<QMessageBox> quit = NewMessageBox(QuitQuestion(), nullptr);
  EXPECT_TRUE(quit->button(QMessageBox::Yes)->text().startsWith("はい"))
      << quit->button(QMessageBox::Yes)->text().toStdString();
  EXPECT_TRUE(quit->button(QMessageBox::No)->text().startsWith("いいえ"))
      << quit->button(QMessageBox::No)->text().toStdString();
  EXPECT_EQ(quit->defaultButton(), quit->button(QMessageBox::No));

  // The text is one short line; the box is as wide as its title and what a
  // title bar puts beside it.
  quit->show();
  QApplication::processEvents();
  const int title = QFontMetrics(quit->font()).horizontalAdvance(quit->windowTitle());
  EXPECT_GE(quit->width(), title + 100);
  quit->hide();
}

// Every kind of box is a fixed-size dialog of the window that raised it, with
// a close box and no minimise or maximise button: a window manager that reads
// the hints then frames it as a box, iconified and raised with its window.
TEST(MessageBoxes, AreFixedDialogsOfTheirWindow) {
  const MessageBox boxes[] = {
      QuitQuestion(),
      MissingDayBox(),
      ErrorBox("エラー番号 6pokomaru でエラーが発生しました。\r\nオーバーフローしました。"),
      MessageBox{"確率入力エラーです。", "入力エラー", MessageButtons::kOk,
                 MessageIcon::kExclamation},
  };
  QWidget window;
  window.show();
  for (const MessageBox& b : boxes) {
    SCOPED_TRACE(b.title);
    const std::unique_ptr<QMessageBox> box = NewMessageBox(b, &window);
    box->show();
    QApplication::processEvents();
    EXPECT_EQ(box->parentWidget(), &window);
    EXPECT_EQ(box->windowType(), Qt::Dialog);
    EXPECT_TRUE(box->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(box->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(box->minimumSize(), box->size());
    EXPECT_EQ(box->maximumSize(), box->size());
    box->hide();
  }
}

}  // namespace
}  // namespace pokomaru::test
