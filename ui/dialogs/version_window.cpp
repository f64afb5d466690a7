/*
 * Builds the version window. A sunken outer panel holds the title-and-version line and two more
 * lines, a yellow sunken notice panel holds three wrapped lines, and there is an icon and an OK
 * button. SetUpWindow makes the window delete-on-close, so OK and the close box destroy it.
 */
#include "ui/dialogs/version_window.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "ui/dialogs/window_frame.h"
#include "ui/image_control.h"
#include "ui/picture_box.h"

namespace pokomaru {

namespace {

// The background of the notice panel, set apart from the button-face outer panel.
const QColor kNoticeYellow(0xFF, 0xFF, 0xC0);

constexpr const char* kTitle = "ＣＲぽこ丸シミュレーション";

// labelver(0..5); 0 is the title and the version, set at load.
constexpr const char* kLines[6] = {
    nullptr,
    "                  for  Windows95",
    "このソフトはフリーソフトです。",
    "シミュレーションの結果は目安です。",
    "実際の勝ち負けは保証しません。",
    "ご意見・ご感想をお待ちしています。",
};

QLabel* NewLine(QWidget* parent, int i, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QStringLiteral("labelver(%1)").arg(i));
  label->setFont(DesignFont(Face::kG, 12));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(i >= 3);
  return label;
}

}  // namespace

QWidget* NewVersionf(const Layout& layout, QWidget* owner) {
  auto* window = new QWidget(owner);
  const QString title = QString::fromUtf8(kTitle);
  SetUpWindow(*window, "versionf", title, kVersionIcon);
  layout.WinPosSet(*window, 392, 327);
  FixSize(*window);

  auto* outer = new PictureBox(window, QStringLiteral("Picture2"), ButtonFace(), Border::kSunken);
  QWidget* inside = outer->inside();
  // The notice panel is a child of the outer panel's inside, so its position 16,104 is relative to
  // that.
  auto* notice = new PictureBox(inside, QStringLiteral("Picture1"), kNoticeYellow, Border::kSunken);
  layout.PosSet(*notice, 289, 105, 16, 104);
  layout.PosSet(*outer, 329, 273, 32, 24);

  for (int i = 0; i <= 2; ++i) {
    const QString text = i == 0 ? title + QStringLiteral(" Ver1.2") : QString::fromUtf8(kLines[i]);
    layout.PosFontSet(*NewLine(inside, i, text), 12, 289, 17, 16, 16 + 24 * i);
  }
  for (int i = 3; i <= 5; ++i) {
    // The notice lines sit at tops 0, 32 and 64 inside the notice panel; i = 5 gives 32 x 2 = 64.
    layout.PosFontSet(*NewLine(notice->inside(), i, QString::fromUtf8(kLines[i])), 12, 281, 41, 0,
                      32 * (i - 3));
  }

  auto* image = new ImageControl(inside, QStringLiteral("Image1"));
  image->SetPicture(IconPicture(kVersionIcon));
  layout.PosSet(*image, 32, 32, 16, 224);

  auto* ok = new QPushButton(QStringLiteral("OK!"), inside);
  ok->setObjectName(QStringLiteral("okbutton"));
  ok->setFont(DesignFont(Face::kMG, 14));
  layout.PosFontSet(*ok, 14, 81, 33, 224, 224);
  // Closing destroys the window through its delete-on-close attribute.
  QObject::connect(ok, &QPushButton::clicked, window, &QWidget::close);
  return window;
}

}  // namespace pokomaru
