#include <memory>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>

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

}  // namespace
}  // namespace pokomaru::test
