/*
 * Builds the Help menu's fixed text windows: how to use the program, and the descriptions of the
 * two machine types. Each window is first described as a TextWindow record of sizes, positions,
 * captions and a table of lines. Build turns that record into a window holding a panel, one label
 * per line, an icon picture and an OK button that closes it. NewSiyouf and NewSetumeif only fill
 * in the record and hand back the window unshown.
 */
#include "ui/dialogs/usage_windows.h"

#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "ui/dialogs/window_frame.h"
#include "ui/image_control.h"
#include "ui/picture_box.h"

namespace pokomaru {

namespace {

// A line of text after `indent` full-width spaces.
struct Line {
  // The number of U+3000 full-width spaces put before the text, so an indent is measured in
  // full-width character widths.
  int indent;
  const char* text;
};

// Example: {3, "賞球数"} gives three ideographic spaces followed by the text.
QString Indented(const Line& line) {
  return QString(line.indent, QChar(0x3000)) + QString::fromUtf8(line.text);
}

// The index of each line gives both its label's name suffix and its row, so inserting a line
// renames and moves every label after it.
const std::vector<Line> kSiyouLines = {
    {0, "１．ﾒﾆｭｰ構成"},
    {2, "実行(G)　…ﾀｲﾌﾟ(T)､前提(Z)､ｽﾀｰﾄ(S)､ﾘｾｯﾄ(R)､終了(Q)"},
    {2, "ﾃﾞｼﾞﾀﾙ(D)…表示(O)､非表示(C)､全て(A)､ﾘｰﾁ以外(R)"},
    {2, "累計(K)､履歴(H)…表示(O)､非表示(C)"},
    {2, "ｻｳﾝﾄﾞ(S)…あり(O)､なし(C)"},
    {2, "ﾍﾙﾌﾟ(H)  …ﾍﾙﾌﾟ(H) ､使い方(T)､CRぽこ丸について(P)､"},
    // Continues line 5, lined up under its list.
    {0, "\u3000    \u3000            作者ｿﾌﾄ紹介(E)、ﾊﾞｰｼﾞｮﾝ情報(A)"},
    {0, "２．実行方法"},
    {2, "タイプ（ＣＲ版・現金版を選択）、前提入力後、スタートでシミュレーションが開始されます。"},
    {2, "デジタル画面下のグラフは青線が一日の収支状況、赤線が日別の収支状況です。"},
    {2, "シミュレーションを最初からやり直す場合は実行メニューのリセットをクリックします。"},
    {2, "終了する場合は実行メニューの終了をクリックします。"},
    {0, "３．デジタル表示"},
    {2, "デジタル表示を非表示にするとデジタルが停止しシミュレーションが高速で実行出来ます。"},
    {2, "標準は表示になっています。"},
    {0, "４．累計表示"},
    {2, "累計表示を表示にすると前日までのシミュレーション結果が表示されます。"},
    {2, "標準は非表示になっています。"},
    {0, "５．履歴表示"},
    {2, "履歴表示を表示にすると日別の大当り状況（大当りリスト・グラフ）が再現出来ます。"},
    {2, "標準は非表示になっています。"},
};

// Line 0 is set at creation from the caption's name.
const std::vector<Line> kSetumeiLines = {
    {0, "１．ＣＲぽこ丸について"},
    {3, "ペンタロ社のＣＲデジパチ"},
    {0, "２．基本仕様"},
    {3, "大当たり確率…通常　３３８分の１"},
    {13, "確変 　５９．６分の１"},
    {3, "賞球数…………６＆１５"},
    {3, "大当り出玉……２，３００個"},
    {3, "確変突入率……１３分の６"},
    {13, "１，３，５，７"},
    {13, "印篭，殿丸で突入"},
    {3, "確変継続回数…１回継続タイプ"},
    {13, "但し最高継続回数５回"},
    {14, "（リミッター付）"},
};

// The blank entries still make empty labels. The blank at index 2 pushes the specification block
// down one row, and the two at the end keep this table at 13 lines, as many as kSetumeiLines.
const std::vector<Line> kSetumei2Lines = {
    {0, "１．ぽこ丸現金機版について"},
    {3, "ペンタロ社のデジパチ"},
    {0, ""},
    {0, "２．基本仕様"},
    {3, "大当たり確率…２３０分の１"},
    {3, "賞球数…………６＆１５"},
    {3, "大当り出玉……２，３００個"},
    {3, "時短突入率……１３分の６"},
    {5, "１，３，５で時短１００回"},
    {5, "７，印篭，殿丸で時短２００回"},
    {14, "（リミッター無し）"},
    {0, ""},
    {0, ""},
};

// Every rectangle, size and point here is in design pixels, and is passed to the Layout calls as
// width, height, left and top.
struct TextWindow {
  const char* name;
  QString caption;
  const char* icon;
  QSize client;
  QRect panel;
  // Prefix of each line label's object name; the line index is appended in parentheses.
  const char* line_name;
  // Points at one of the static tables above, which outlive every window.
  const std::vector<Line>* lines;
  QRect first_line;  // the next ones 16 pixels lower each
  QPoint image;
  const char* ok_caption;
  QRect ok;
  Face ok_face;
  // Used both as the point size for DesignFont and as the font size given to PosFontSet.
  double ok_size;
};

// Set-up comes first, then WinPosSet, then FixSize, so the fixed size is the client size that
// Layout has just given.
QWidget* Build(const TextWindow& w, const Layout& layout, QWidget* owner) {
  auto* window = new QWidget(owner);
  SetUpWindow(*window, w.name, w.caption, w.icon);
  layout.WinPosSet(*window, w.client.width(), w.client.height());
  FixSize(*window);

  auto* panel = new PictureBox(window, QStringLiteral("Picture1"), ButtonFace(), Border::kSingle);
  layout.PosSet(*panel, w.panel.width(), w.panel.height(), w.panel.left(), w.panel.top());
  QWidget* inside = panel->inside();

  for (std::size_t i = 0; i < w.lines->size(); ++i) {
    auto* label = new QLabel(Indented((*w.lines)[i]), inside);
    // Example: line_name "Label1" and i = 4 give "Label1(4)".
    label->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(w.line_name)).arg(i));
    label->setFont(DesignFont(Face::kG, 10));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Row i's top is first_line.top + 16 i. For the usage window's last line, i = 20 gives 8 + 320
    // = 328, just above the OK button at 352.
    layout.PosFontSet(*label, 10, w.first_line.width(), w.first_line.height(), w.first_line.left(),
                      w.first_line.top() + 16 * static_cast<int>(i));
  }

  auto* image = new ImageControl(inside, QStringLiteral("Image1"));
  image->SetPicture(IconPicture(w.icon));
  layout.PosSet(*image, 32, 32, w.image.x(), w.image.y());

  auto* ok = new QPushButton(QString::fromUtf8(w.ok_caption), inside);
  ok->setObjectName(QStringLiteral("okbutton"));
  ok->setFont(DesignFont(w.ok_face, w.ok_size));
  layout.PosFontSet(*ok, w.ok_size, w.ok.width(), w.ok.height(), w.ok.left(), w.ok.top());
  // Closing destroys the window, because SetUpWindow marked it delete-on-close.
  QObject::connect(ok, &QPushButton::clicked, window, &QWidget::close);
  return window;
}

}  // namespace

QWidget* NewSiyouf(const Layout& layout, QWidget* owner) {
  // The panel at 16,16 measuring 530 x 394 leaves 24 pixels to the right and 18 below, inside the
  // 570 x 428 client.
  const TextWindow w{"siyouf",
                     QStringLiteral("ＣＲぽこ丸シミュレーション") + QStringLiteral("の使い方"),
                     kUsageIcon,
                     QSize(570, 428),
                     QRect(16, 16, 530, 394),
                     "Label1",
                     &kSiyouLines,
                     QRect(16, 8, 520, 17),
                     QPoint(32, 352),
                     "OK!",
                     QRect(430, 352, 65, 33),
                     Face::kDefault,
                     14};
  return Build(w, layout, owner);
}

QWidget* NewSetumeif(int index, const Layout& layout, QWidget* owner) {
  // Any index other than 1 gives the CR window.
  const bool cash = index == 1;
  // Both variants share the same geometry and differ only in name, caption and line table.
  const TextWindow w{cash ? "setumeif2" : "setumeif",
                     cash ? QStringLiteral("ぽこ丸現金機版について")
                          : QStringLiteral("ＣＲぽこ丸") + QStringLiteral("について"),
                     kMachineIcon,
                     QSize(365, 325),
                     QRect(24, 24, 313, 273),
                     "setumei",
                     cash ? &kSetumei2Lines : &kSetumeiLines,
                     QRect(24, 16, 281, 17),
                     QPoint(16, 224),
                     "ＯＫ！",
                     QRect(224, 224, 73, 33),
                     Face::kG,
                     12};
  return Build(w, layout, owner);
}

}  // namespace pokomaru
