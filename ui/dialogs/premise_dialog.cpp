#include "ui/dialogs/premise_dialog.h"

#include <string>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStringList>

#include "engine/errors.h"
#include "ui/dialogs/window_frame.h"
#include "ui/font_fit.h"
#include "ui/image_control.h"
#include "ui/picture_box.h"
#include "ui/qt_message_port.h"

namespace pokomaru {

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);

struct EntryPlace {
  const char* name;
  const char* label;
  int left;
  int width;
};

// In entry order; row i lies at top 24 + 32 i.
constexpr EntryPlace kEntries[kZenteiEntryCount] = {
    {"entkakuritu", "大当たり確率 (1/?)", 191, 65},
    {"entdedama", "大当たり出玉", 191, 65},
    {"entkakuhenritu", "確変・時短率 (1/?)", 191, 65},
    {"entlimiter", "最高継続回数（リミッター）", 191, 65},
    {"entkaiten", "千円あたり回転率", 191, 65},
    {"entjikan", "一日あたりﾌﾟﾚｲ時間", 191, 65},
    {"entkankin", "換金率（円／個）", 191, 65},
    {"entgiveup", "ｷﾞﾌﾞｱｯﾌﾟ金額", 191, 65},
    {"enteigyo", "営業形態", 104, 152},
    {"enttimeservice", "ﾗｯｷｰﾀｲﾑｻｰﾋﾞｽ", 136, 121},
    {"enthakokisei", "ﾄﾞﾙ箱規制（2,500個/箱）", 176, 81},
};

// Numbers right-aligned with leading blanks to `width` characters.
QStringList Padded(std::initializer_list<int> numbers, int width) {
  QStringList items;
  for (int n : numbers) items << QStringLiteral("%1").arg(n, width);
  return items;
}

QStringList Range(int first, int last, int width) {
  QStringList items;
  for (int n = first; n <= last; ++n) items << QStringLiteral("%1").arg(n, width);
  return items;
}

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <std::size_t N>
QStringList Texts(const std::array<std::string_view, N>& texts) {
  QStringList items;
  for (std::string_view t : texts) items << FromView(t);
  return items;
}

QString Museigen() {
  return FromView(kMuseigenText);
}

std::array<QStringList, kZenteiEntryCount> ItemLists() {
  std::array<QStringList, kZenteiEntryCount> lists;
  lists[kEntKakuritu] = Padded(
      {1, 3, 5, 10, 20, 30, 40, 50, 100, 150, 200, 230, 250, 300, 338, 350, 400, 450, 500}, 5);
  lists[kEntDedama] = Padded({1800, 1900, 2000, 2100, 2200, 2300, 2400, 2500}, 6);
  lists[kEntKakuhenritu] =
      QStringList{" 1", " 2", " 2.17", " 2.5", " 3", " 4", " 5", " 6", " 7", " 8"};
  lists[kEntLimiter] = Range(2, 10, 6) << Museigen();
  lists[kEntKaiten] = Range(10, 50, 5);
  lists[kEntJikan] = Range(1, 14, 5);
  lists[kEntKankin] =
      QStringList{" 2.00", " 2.10", " 2.20", " 2.27", " 2.30", " 2.40", " 2.50", " 2.60", " 2.70",
                  " 2.80", " 2.90", " 3.00", " 3.10", " 3.20", " 3.30", " 3.40", " 3.50", " 4.00"};
  // No 15000 on purpose: the list goes from 10000 to 20000.
  lists[kEntGiveup] = Padded({5000, 10000, 20000, 25000, 30000, 35000, 40000, 45000, 50000}, 6)
                      << Museigen();
  lists[kEntEigyo] = Texts(kEigyoDialogTexts);
  lists[kEntTimeservice] = Texts(kTimeserviceTexts);
  lists[kEntHakokisei] = Texts(kHakokiseiTexts);
  return lists;
}

// The texts of the default premises; only the probability and the limiter
// differ between the machine types, and they are written as their lists'
// items are.
std::array<QString, kZenteiEntryCount> InitialTexts(MachineType genkinki) {
  const Zentei defaults = DefaultZentei(genkinki);
  const auto whole = [](float v) { return static_cast<int>(v); };
  return {Padded({whole(defaults.kakuritu)}, 5).front(),
          QStringLiteral("  2300"),
          QStringLiteral(" 2.17"),
          defaults.limiter >= kUnlimitedLimiter ? Museigen()
                                                : Padded({whole(defaults.limiter)}, 6).front(),
          QStringLiteral("   30"),
          QStringLiteral("   10"),
          QStringLiteral(" 2.27"),
          QStringLiteral(" 30000"),
          FromView(kEigyoDialogTexts[2]),
          FromView(kTimeserviceTexts[1]),
          FromView(kHakokiseiTexts[2])};
}

// The entries' drop-down button is as wide as the one the dialog was drawn
// with, 16 pixels, not the toolkit's wider one, and the text box beside it
// takes the rest: 65 pixels hold a seven-digit amount.
class EntryStyle final : public QProxyStyle {
 public:
  static constexpr int kFrame = 2;
  static constexpr int kButton = 16;

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override {
    if (control == CC_ComboBox && (sub == SC_ComboBoxArrow || sub == SC_ComboBoxEditField)) {
      const QRect inside = option->rect.adjusted(kFrame, kFrame, -kFrame, -kFrame);
      if (sub == SC_ComboBoxArrow) {
        return QRect(inside.right() - kButton + 1, inside.top(), kButton, inside.height());
      }
      return inside.adjusted(0, 0, -kButton, 0);
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
  }
};

// A text wider than its entry gets the entry's face condensed as much as it
// needs, so that it shows whole; a text that fits keeps the face.
void FitEntryText(QComboBox& box, const QFont& face) {
  QLineEdit& text = *box.lineEdit();
  // The text box beside the button keeps two pixels either side of its text,
  // which its margins give back, and one for the cursor after the last
  // character.
  const int room = box.width() - 2 * EntryStyle::kFrame - EntryStyle::kButton - 1;
  const QFont fitted = CondensedToFit(face, text.text(), room);
  if (fitted != text.font()) text.setFont(fitted);
}

// Shows `text`, with the matching list item chosen so that the open list
// starts on it.
void SetEntryText(QComboBox& box, const QString& text) {
  const int index = box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  box.setCurrentIndex(index);
  if (index < 0) box.setEditText(text);
}

MessageBox InputErrorBox(const std::string& text) {
  return MessageBox{text, "入力エラー", MessageButtons::kOk, MessageIcon::kExclamation,
                    MessageAnswer::kOk};
}

}  // namespace

Zenteif::Zenteif(Simulation& sim, MessagePort& messages, const Layout& layout, QWidget* owner)
    : QWidget(owner), sim_(sim), messages_(messages) {
  SetUpWindow(*this, "zenteif", QStringLiteral("前提入力"), kCharacterIcon);
  layout.WinPosSet(*this, 433, 416);
  FixSize(*this);

  auto* panel = new PictureBox(this, QStringLiteral("Picture1"), ButtonFace(), Border::kSunken);
  layout.PosSet(*panel, 385, 377, 24, 16);
  QWidget* inside = panel->inside();

  // Labels first, so that the combo boxes overlapping their right ends lie
  // above them.
  std::array<QLabel*, kZenteiEntryCount> labels{};
  for (std::size_t i = 0; i < kZenteiEntryCount; ++i) {
    auto* label = new QLabel(QString::fromUtf8(kEntries[i].label), inside);
    label->setObjectName(QStringLiteral("labelzentei(%1)").arg(i));
    label->setFont(DesignFont(Face::kG, 10));
    SetSingleBorder(*label);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetBackground(*label, i <= 2 ? kSilver : ButtonFace());
    layout.PosFontSet(*label, 10, 153, 21, 40, 24 + 32 * static_cast<int>(i));
    labels[i] = label;
  }
  labels[8]->resize(65, 21);
  labels[9]->resize(97, 21);
  labels[10]->resize(145, 21);

  auto* image = new ImageControl(inside, QStringLiteral("Image1"));
  image->SetPicture(IconPicture(kCharacterIcon));
  layout.PosSet(*image, 32, 32, 312, 24);

  for (std::size_t i = 0; i < kZenteiEntryCount; ++i) {
    auto* box = new QComboBox(inside);
    box->setObjectName(QString::fromLatin1(kEntries[i].name));
    box->setEditable(true);
    // Typed text is an entry, never a new list item, and is not completed
    // into one either.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setFont(DesignFont(Face::kG, 10));
    // A widget does not own its style; this one goes with its entry.
    auto* style = new EntryStyle;
    style->setParent(box);
    box->setStyle(style);
    layout.ComboPosSet(*box, 10, kEntries[i].width, kEntries[i].left,
                       24 + 32 * static_cast<int>(i));
    box->lineEdit()->setTextMargins(-2, 0, -2, 0);
    const QFont face = box->font();
    connect(box->lineEdit(), &QLineEdit::textChanged, box,
            [box, face] { FitEntryText(*box, face); });
    connect(box, &QComboBox::currentTextChanged, box, [box, face] { FitEntryText(*box, face); });
    // The keys of an open list reach its view, or on some platforms the
    // entry's text box under it first.
    box->view()->installEventFilter(this);
    box->lineEdit()->installEventFilter(this);
    ent_[i] = box;
  }

  okbutton_ = new QPushButton(QStringLiteral("ＯＫ！"), inside);
  okbutton_->setObjectName(QStringLiteral("okbutton"));
  okbutton_->setFont(DesignFont(Face::kDefault, 14));
  layout.PosFontSet(*okbutton_, 14, 73, 33, 288, 320);
  connect(okbutton_, &QPushButton::clicked, this, [this] { OkClick(); });

  // A list that gets its first item also takes it as its text, so the lists
  // are filled before the texts are set.
  const auto lists = ItemLists();
  for (std::size_t i = 0; i < kZenteiEntryCount; ++i) ent_[i]->addItems(lists[i]);
  const auto texts = InitialTexts(sim_.genkinki);
  for (std::size_t i = 0; i < kZenteiEntryCount; ++i) SetEntryText(*ent_[i], texts[i]);
}

void Zenteif::keyPressEvent(QKeyEvent* event) {
  // An entry's open list takes Enter itself, to choose its item.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    OkClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool Zenteif::eventFilter(QObject* watched, QEvent* event) {
  // An open list closes on Escape but would let the key go on to the
  // window's Escape too, which closes the dialog and loses its entries: while
  // a list is open, the key is claimed for it.
  if (event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      QApplication::activePopupWidget() != nullptr) {
    event->accept();
  }
  return QWidget::eventFilter(watched, event);
}

void Zenteif::OkClick() {
  const MessageRaiser raiser(messages_, this);
  try {
    if (ent_[kEntGiveup]->currentText() == Museigen()) {
      ent_[kEntGiveup]->setEditText(QStringLiteral("9999999"));
    }
    std::array<std::string, kZenteiEntryCount> held;
    ZenteiTexts texts;
    for (std::size_t i = 0; i < kZenteiEntryCount; ++i) {
      held[i] = ent_[i]->currentText().toStdString();
      texts[i] = held[i];
    }
    const ZenteiCheckResult result = zenteicheck(texts);
    // Each box runs its own event loop, in which the main window could end.
    const QPointer<Zenteif> alive(this);
    for (const std::string& message : result.messages) {
      messages_.Show(InputErrorBox(message));
      if (!alive) return;
    }
    if (!result.messages.empty()) return;
    sim_.SetZentei(result.values);
    close();
  } catch (const RuntimeError& e) {
    messages_.Show(ErrorBox(ErrorTextFormA(e)));
  }
}

}  // namespace pokomaru
