/*
 * Builds the author-software window: a sunken panel holding nineteen text lines, a logo, a
 * read-only address field, an OK button and four cyclist pictures, all placed through Layout. A 10
 * ms precise timer calls Timer1Tick. Each tick draws one number per cyclist from the shared
 * generator and moves that cyclist with CyclistStep. Exact positions are kept in lefts_ and are
 * rounded only when a picture is moved. A RuntimeError is shown in one error box, and ticks are
 * skipped while it is open.
 */
#include "ui/dialogs/author_software_window.h"

#include <cmath>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "engine/errors.h"
#include "ui/dialogs/window_frame.h"
#include "ui/image_control.h"
#include "ui/picture_box.h"
#include "ui/pictures.h"
#include "ui/qt_message_port.h"

namespace pokomaru {

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);

// Label1(0..18). Lines 2 to 4 stay short: the logo stands at their right.
// Lines 15 to 17 are the cyclists' lanes; 18 names the address beside it.
constexpr const char* kLines[19] = {
    "◆作者のほかのソフト（どれもフリーソフトです）",
    "",
    "・ぽこ丸スロット…パチスロ設定判別の練習",
    "　　［作者のホームページで公開中］",
    "・ころころ家計簿…こづかい帳と家計簿",
    "　　［パソコン通信の趣味のソフト広場に登録］",
    "・ことわざ早押し道場…ことわざクイズゲーム",
    "　　［雑誌の付録ディスクに収録］",
    "・釣果ノート…釣行の記録と潮時表",
    "　　［作者のホームページで公開中］",
    "・玉数電卓…パチンコの収支とボーダー計算",
    "　　［パソコン通信の趣味のソフト広場に登録］",
    "・こよみ万年カレンダー…祝日入りの万年暦",
    "　　［作者のホームページで公開中］",
    "※最新版と更新情報はホームページでどうぞ。",
    "",
    "",
    "",
    "ホームページ",
};

constexpr const char* kAddress = "http://www.example.org/~pokomaru/";

}  // namespace

double CyclistStep(double left, double r, int16_t tppx) {
  // With tppx 15 and r 0.5, the cyclist moves 200 × 0.5 / 15, about 6.67 pixels, to the left.
  left -= 200.0 * r / tppx;
  // The threshold is 100 twips in pixels, about 6.67 at tppx 15. Below it, the cyclist re-enters
  // at the right edge of the race.
  if (left < 100.0 / tppx) left = 336;
  return left;
}

Salesf::Salesf(Random& random, MessagePort& messages, const Layout& layout, QWidget* owner)
    : QWidget(owner), random_(random), messages_(messages), tppx_(layout.tppx) {
  SetUpWindow(*this, "salesf", QStringLiteral("作者ソフト紹介"), kCyclists[1]);
  layout.WinPosSet(*this, 487, 350);
  FixSize(*this);

  auto* panel = new PictureBox(this, QStringLiteral("Picture1"), ButtonFace(), Border::kSunken);
  QWidget* inside = panel->inside();
  std::array<QLabel*, 19> labels{};
  for (int i = 0; i < 19; ++i) {
    auto* label = new QLabel(QString::fromUtf8(kLines[i]), inside);
    label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
    label->setFont(DesignFont(Face::kG, 10));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labels[static_cast<std::size_t>(i)] = label;
  }

  auto* logo = new ImageControl(inside, QStringLiteral("Image1"));
  logo->SetPicture(CarriedPicture(QString::fromLatin1(kLogo), QSize(50, 50)));

  // The pictures before the text box and the button, which lie above them.
  for (std::size_t i = 0; i < 4; ++i) {
    auto* cyclist = new ImageControl(inside, QStringLiteral("ImageSensyu(%1)").arg(i));
    cyclist->SetPicture(IconPicture(kCyclists[i]));
    ImageSensyu[i] = cyclist;
  }

  auto* address = new QLineEdit(QString::fromLatin1(kAddress), inside);
  address->setObjectName(QStringLiteral("Text1"));
  address->setFrame(false);
  // The address is there to be copied, not changed.
  address->setReadOnly(true);
  address->setFont(DesignFont(Face::kG, 9));
  SetBackground(*address, kSilver);

  auto* ok = new QPushButton(QStringLiteral("ＯＫ！"), inside);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setFont(DesignFont(Face::kG, 12));
  connect(ok, &QPushButton::clicked, this, &QWidget::close);

  layout.PosSet(*panel, 452, 315, 16, 16);
  layout.PosSet(*logo, 50, 50, 380, 24);
  layout.PosSet(*address, 270, 18, 100, 296);
  for (int i = 0; i < 19; ++i) {
    // Each label is 17 high on a 16-pixel pitch, so neighbouring lines overlap by one pixel.
    layout.PosFontSet(*labels[static_cast<std::size_t>(i)], 10, 420, 17, 4, 8 + 16 * i);
  }
  for (std::size_t i = 0; i < 4; ++i) {
    const int n = static_cast<int>(i);
    // Start positions are 240, 208, 176 and 144 pixels, on lanes at 272, 264, 256 and 248.
    lefts_[i] = 240 - 32 * n;
    layout.PosSet(*ImageSensyu[i], 32, 32, 240 - 32 * n, 272 - 8 * n);
  }
  layout.PosFontSet(*ok, 12, 65, 33, 375, 270);

  Timer1.setTimerType(Qt::PreciseTimer);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Tick(); });
  Timer1.start(10);
}

void Salesf::Timer1Tick() {
  // The timer keeps firing during the modal error box; this guard stops a second box from opening.
  if (error_box_open_) return;
  try {
    // The generator is the one the spins draw from; the race takes fresh
    // numbers from it on every tick as a spin does.
    random_.Reseed();
    for (std::size_t i = 0; i < 4; ++i) {
      lefts_[i] = CyclistStep(lefts_[i], random_.Next(), tppx_);
      // Only the left edge changes; each cyclist keeps its lane's height.
      ImageSensyu[i]->move(static_cast<int>(std::lround(lefts_[i])), ImageSensyu[i]->y());
    }
  } catch (const RuntimeError& e) {
    error_box_open_ = true;
    // The window may be destroyed while the box is open, for example by its close box. The guard
    // then keeps the flag from being written into a deleted object.
    const QPointer<Salesf> alive(this);
    {
      const MessageRaiser raiser(messages_, this);
      messages_.Show(ErrorBox(ErrorTextFormB(e)));
    }
    if (alive) error_box_open_ = false;
  }
}

}  // namespace pokomaru
