/*
 * Builds every control of the main window's client area into a MainControls record, one builder
 * per group of panels. Each builder creates a framed PictureBox, places it and its contents
 * through the Layout in pixels, and stores each pointer in its named member; Qt's parent chain
 * owns the widgets. The groups take separate rectangles of the client area, but inside a group
 * some controls share one place. There a control created later lies above one created earlier, so
 * the order of creation decides what is seen.
 */
#include "ui/main_controls.h"

#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "engine/panels.h"
#include "ui/font_fit.h"
#include "ui/graph_canvas.h"
#include "ui/image_control.h"
#include "ui/layout.h"
#include "ui/picture_box.h"
#include "ui/pictures.h"
#include "ui/reel_window.h"

namespace pokomaru {

namespace {

const QColor kGrey(0xC0, 0xC0, 0xC0);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kCyan(0x00, 0xFF, 0xFF);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);

// Gives the object name of an indexed control: Indexed("jikan", 2) is "jikan(2)".
QString Indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// A brace list fills the fields in order, so {kWhite} is a white label with no border and
// left-aligned, and {} is a transparent one.
struct LabelLook {
  std::optional<QColor> background;  // none: transparent
  bool border = false;
  bool centred = false;
};

// Labels are created before the windowed controls they share a panel with,
// so that those lie above them.
QLabel* NewLabel(QWidget* parent, const QString& name, const char* caption, const QFont& font,
                 LabelLook look) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setObjectName(name);
  label->setFont(font);
  label->setAlignment((look.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
  // The text starts right inside the border, as the layout was designed.
  label->setIndent(0);
  // A background is set only when one is given; otherwise the label shows whatever lies under it.
  if (look.background) SetBackground(*label, *look.background);
  if (look.border) SetSingleBorder(*label);
  return label;
}

// A locked text box: borderless, right-aligned, white.
QLineEdit* NewField(QWidget* parent, const QString& name) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  // Every field starts in the 8-point G face; PosFontSet later keeps the face and only rescales
  // the point size for the screen.
  field->setFont(DesignFont(Face::kG, 8));
  field->setFrame(false);
  field->setReadOnly(true);
  // A value is only shown: Tab passes it by, and a focus handed on when a
  // control is hidden or a click cannot land in it and highlight its text.
  field->setFocusPolicy(Qt::NoFocus);
  field->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The text stands at the top of the box, level with its caption, which a
  // label draws at its top: a line edit would centre it, and keeps a pixel
  // above it besides.
  field->setAlignment(Qt::AlignRight | Qt::AlignTop);
  field->setTextMargins(0, -1, 0, 0);
  SetBackground(*field, kWhite);
  return field;
}

QListWidget* NewList(QWidget* parent, const QString& name, std::optional<QColor> background) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setFont(DesignFont(Face::kG, 8));
  // Every row has the same height, so the list need not measure each item to lay itself out.
  list->setUniformItemSizes(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // A list box cuts a long line at its edge; it never puts in an ellipsis,
  // nor scrolls sideways.
  list->setTextElideMode(Qt::ElideNone);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With a background the viewport is filled with it and the text made black, so that the rows
  // stay readable whatever the palette is; without one the list keeps the application's colours.
  if (background) {
    SetBackground(*list->viewport(), *background);
    SetForeground(*list, Qt::black);
  }
  return list;
}

// The reel panel holds the reel window with its overlay pictures, the reach list and the list's
// caption.
void BuildReelPanel(QWidget& client, const Layout& l, MainControls& c) {
  c.PictureDigi = new PictureBox(&client, QStringLiteral("PictureDigi"), kGrey, Border::kSingle);
  l.PosSet(*c.PictureDigi, 137, 177, 8, 8);
  QWidget* digi = c.PictureDigi->inside();

  c.LabelReach = NewLabel(digi, QStringLiteral("LabelReach"), "種類 … 当り / ﾘｰﾁ",
                          DesignFont(Face::kG, 8), {ButtonFace(), true, false});
  c.PictureWaku = new ReelWindow(digi);
  l.PosSet(*c.PictureWaku, 115, 96, 10, 6);
  // Every overlay image starts hidden. The lucky images come in pairs at left 4: i / 2 is 0 for 0
  // and 1 and 1 for 2 and 3, so the tops are 2 and 2 + 68 = 70, and each pair shares one place.
  for (int i = 0; i < 4; ++i) {
    auto* lucky = new ImageControl(c.PictureWaku, Indexed("ImageLucky", i), false, true);
    l.PosSet(*lucky, 66, 22, 4, 2 + 68 * (i / 2));
    lucky->hide();
    c.ImageLucky[static_cast<std::size_t>(i)] = lucky;
  }
  for (int i = 0; i < 2; ++i) {
    // Both super images are stretched over one 50 by 50 square at (8, 56), and the second lies
    // above the first.
    auto* super = new ImageControl(c.PictureWaku, Indexed("ImageSuper", i), true);
    l.PosSet(*super, 50, 50, 8, 56);
    super->hide();
    c.ImageSuper[static_cast<std::size_t>(i)] = super;
  }
  // Created after the lucky and super images, the stretched kakuhen image lies over all of them
  // and covers the whole 115 by 96 reel window.
  c.ImageKakuhen = new ImageControl(c.PictureWaku, QStringLiteral("ImageKakuhen"), true);
  l.PosSet(*c.ImageKakuhen, 115, 96, 0, 0);
  c.ImageKakuhen->hide();

  c.ListReach = NewList(digi, QStringLiteral("ListReach"), std::nullopt);
  l.PosFontSet(*c.ListReach, 8, 115, 48, 10, 120);
  FitReachList(*c.ListReach);
  // The caption runs from 108 to 125 and the list starts at 120; the list was created later, so it
  // covers the caption's lowest 5 pixels.
  l.PosFontSet(*c.LabelReach, 8, 115, 17, 10, 108);

  // A default palette holds the application's colours, so the speech label takes the usual entry
  // background instead of a fixed colour.
  const QPalette window_colours;
  c.LabelSerifu =
      NewLabel(c.PictureWaku, QStringLiteral("LabelSerifu"), "命中でござる！！",
               DesignFont(Face::kM, 8, true), {window_colours.color(QPalette::Base), true, true});
  // The speech label is created last in the reel window, so when shown it lies over every overlay
  // image.
  l.PosFontSet(*c.LabelSerifu, 8, 100, 25, 5, 8);
  c.LabelSerifu->hide();
}

// Two history panels share the same 163 by 177 rectangle at (152, 8); PicRireki2 is created
// second, so it lies above picrireki wherever both are shown.
void BuildHistoryPanels(QWidget& client, const Layout& l, MainControls& c) {
  c.picrireki = new PictureBox(&client, QStringLiteral("picrireki"), ButtonFace(), Border::kSingle);
  l.PosSet(*c.picrireki, 163, 177, 152, 8);
  QWidget* today = c.picrireki->inside();

  c.rirekimei = NewLabel(today, QStringLiteral("rirekimei"), "  NO.  時間   回転   絵柄",
                         DesignFont(Face::kG, 8), {ButtonFace(), true, false});
  l.PosFontSet(*c.rirekimei, 8, 143, 17, 8, 32);
  c.picjikan0 = new PictureBox(today, QStringLiteral("picjikan(0)"), kWhite, Border::kNone);
  l.PosSet(*c.picjikan0, 147, 17, 8, 8);
  QWidget* clock = c.picjikan0->inside();
  c.jikanmei[0] = NewLabel(clock, Indexed("jikanmei", 0), "日目", DesignFont(Face::kG, 8),
                           {kWhite, false, false});
  l.PosFontSet(*c.jikanmei[0], 8, 25, 17, 48, 0);
  c.jikanmei[2] = NewLabel(clock, Indexed("jikanmei", 2), "：", DesignFont(Face::kMG, 8),
                           {kWhite, false, false});
  l.PosFontSet(*c.jikanmei[2], 8, 25, 17, 96, 0);
  // The fields sit at 0 to 41, 80 to 97 and 104 to 121. The label "日目" takes 48 to 73, and "："
  // takes 96 to 121, which lies under fields 1 and 2 because they were created after it.
  constexpr int kClockLefts[3] = {0, 80, 104};
  constexpr int kClockWidths[3] = {41, 17, 17};
  for (int i = 0; i < 3; ++i) {
    auto* field = NewField(clock, Indexed("jikan", i));
    l.PosFontSet(*field, 8, kClockWidths[i], 15, kClockLefts[i], 0);
    c.jikan[static_cast<std::size_t>(i)] = field;
  }
  c.rireki = NewList(today, QStringLiteral("rireki"), kWhite);
  l.PosFontSet(*c.rireki, 8, 143, 125, 8, 45);
  FitHistoryList(*c.rireki);

  c.PicRireki2 = new PictureBox(&client, QStringLiteral("PicRireki2"), kGrey, Border::kSingle);
  l.PosSet(*c.PicRireki2, 163, 177, 152, 8);
  QWidget* replay = c.PicRireki2->inside();
  // Not laid out: it keeps its designed place and size.
  c.labelhizuke7 = NewLabel(replay, QStringLiteral("labelhizuke(7)"), "調査日",
                            DesignFont(Face::kG, 9.75), {ButtonFace(), true, false});
  c.labelhizuke7->setGeometry(8, 8, 43, 21);
  c.rirekimei2 = NewLabel(replay, QStringLiteral("rirekimei2"), "  NO.  時間   回転   絵柄",
                          DesignFont(Face::kG, 8), {ButtonFace(), true, false});
  l.PosFontSet(*c.rirekimei2, 8, 143, 17, 8, 32);
  c.ComboRireki = new QComboBox(replay);
  c.ComboRireki->setObjectName(QStringLiteral("ComboRireki"));
  c.ComboRireki->setFont(DesignFont(Face::kG, 10));
  // The entry can be typed in, and NoInsert keeps typed text out of the list of items.
  c.ComboRireki->setEditable(true);
  // An entry, white as entries are, not the grey of the panel it lies on.
  QPalette entry = c.ComboRireki->palette();
  entry.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
  c.ComboRireki->setPalette(entry);
  c.ComboRireki->setInsertPolicy(QComboBox::NoInsert);
  c.ComboRireki->setEditText(QStringLiteral("     1"));
  l.ComboPosSet(*c.ComboRireki, 10, 65, 48, 8);
  c.Command_Disp = new QPushButton(QStringLiteral("表示"), replay);
  c.Command_Disp->setObjectName(QStringLiteral("Command_Disp"));
  // Unlike the other controls, the button keeps the application's default face; only its size is
  // set, and PosFontSet rescales it.
  c.Command_Disp->setFont(DesignFont(Face::kDefault, 9));
  l.PosFontSet(*c.Command_Disp, 9, 39, 19, 112, 8);
  c.rireki2 = NewList(replay, QStringLiteral("rireki2"), kWhite);
  l.PosFontSet(*c.rireki2, 8, 143, 125, 8, 45);
  FitHistoryList(*c.rireki2);
}

// The parlour panel holds a caption, two tag pictures, four columns of boxes and two notices that
// start hidden.
void BuildParlourPanel(QWidget& client, const Layout& l, MainControls& c) {
  c.pictennai = new PictureBox(&client, QStringLiteral("pictennai"), ButtonFace(), Border::kSingle);
  l.PosSet(*c.pictennai, 137, 177, 320, 8);
  QWidget* tennai = c.pictennai->inside();

  c.Label2 =
      NewLabel(tennai, QStringLiteral("Label2"), "（持ち玉状況等）", DesignFont(Face::kG, 8), {});
  l.PosFontSet(*c.Label2, 8, 89, 17, 0, 8);
  for (int i = 0; i < 2; ++i) {
    auto* tag = new ImageControl(tennai, Indexed("fuda", i));
    tag->SetPicture(CarriedPicture(kFudaPictures[i], QSize(32, 32)));
    // Both tags are placed at (88, 0), so the second lies above the first.
    l.PosSet(*tag, 32, 32, 88, 0);
    c.fuda[static_cast<std::size_t>(i)] = tag;
  }
  const QPixmap box = CarriedPicture(kDorubakoPicture, QSize(32, 32));
  for (int i = 0; i < 4; ++i) {
    auto* column = new PictureBox(tennai, Indexed("picdorubako", i), kGrey, Border::kNone);
    // The columns are 33 wide but only 32 apart, so each overlaps the next by one pixel; column 3
    // starts at 96.
    l.PosSet(*column, 33, 153, 32 * i, 24);
    c.picdorubako[static_cast<std::size_t>(i)] = column;
    for (int j = 1; j <= 10; ++j) {
      // Boxes are numbered 1 to 40 across the columns: the fifth box of column 2 is 10 x 2 + 5 =
      // 25.
      const int n = 10 * i + j;
      auto* image = new ImageControl(column, Indexed("imgdorubako", n));
      image->SetPicture(box);
      // Box j has its top at 132 - 12j, so box 1 is at 120 and box 10 at 12. The stack rises
      // upward, and each 32-high box covers 20 pixels of the one below it.
      l.PosSet(*image, 32, 32, 0, 132 - 12 * j);
      c.imgdorubako[static_cast<std::size_t>(n)] = image;
    }
  }
  // Each higher box lies over the one below it.
  for (int n = 1; n <= 40; ++n) c.imgdorubako[static_cast<std::size_t>(n)]->raise();

  // The notice overlaps the tops of the columns (27 against 24); it was created after them, so
  // when shown it covers them.
  c.PicTimeService = new PictureBox(tennai, QStringLiteral("PicTimeService"), kRed, Border::kNone);
  l.PosSet(*c.PicTimeService, 125, 17, 5, 27);
  c.Label4 = NewLabel(c.PicTimeService->inside(), QStringLiteral("Label4"), "ﾗｯｷｰﾀｲﾑｻｰﾋﾞｽ中",
                      DesignFont(Face::kDefault, 9), {});
  l.PosFontSet(*c.Label4, 9, 97, 25, 8, 0);
  c.PicTimeService->hide();

  // This notice is also created after the columns, so it covers them across its rectangle from 40
  // to 129 and from 48 to 121.
  c.Pichakokisei = new PictureBox(tennai, QStringLiteral("Pichakokisei"), QColor(0xFF, 0xFF, 0x80),
                                  Border::kNone);
  l.PosSet(*c.Pichakokisei, 89, 73, 40, 48);
  c.Label3 = NewLabel(c.Pichakokisei->inside(), QStringLiteral("Label3"),
                      "組合の申し合せによりドル箱積上げは、　　までとなっています。",
                      DesignFont(Face::kG, 10), {});
  c.Label3->setWordWrap(true);
  l.PosFontSet(*c.Label3, 10, 81, 73, 0, 0);
  // Created after the wrapped text, the count label lies above it at (59, 26).
  c.Labelhakokiseisu = NewLabel(c.Pichakokisei->inside(), QStringLiteral("Labelhakokiseisu"),
                                "５箱", DesignFont(Face::kG, 10), {});
  l.PosFontSet(*c.Labelhakokiseisu, 10, 25, 17, 59, 26);
  c.Pichakokisei->hide();
}

// The premise panel is a white sheet inside a grey frame, with a caption over nine rows of labels
// and nine fields.
void BuildPremisePanel(QWidget& client, const Layout& l, MainControls& c) {
  c.piczentei = new PictureBox(&client, QStringLiteral("piczentei"), kGrey, Border::kSingle);
  l.PosSet(*c.piczentei, 160, 178, 463, 8);
  c.Picture3 =
      new PictureBox(c.piczentei->inside(), QStringLiteral("Picture3"), kWhite, Border::kNone);
  l.PosSet(*c.Picture3, 142, 161, 8, 8);
  QWidget* inside = c.Picture3->inside();

  const QFont g8 = DesignFont(Face::kG, 8);
  // The caption comes first, at the top, under index 9, after the row labels 0 to 8.
  c.zenteimei[9] =
      NewLabel(inside, Indexed("zenteimei", 9), "（前　　提）", g8, {kGrey, true, true});
  l.PosFontSet(*c.zenteimei[9], 8, 140, 16, 0, 0);
  for (int i = 0; i <= 8; ++i) {
    const auto n = static_cast<std::size_t>(i);
    // Labels 0 to 7 are white and label 8 is transparent; the rows fall at 16 + 16i, which gives
    // 144 for row 8.
    c.zenteimei[n] = NewLabel(inside, Indexed("zenteimei", i), kZenteimei[n], g8,
                              {i == 8 ? std::nullopt : std::optional<QColor>(kWhite)});
    l.PosFontSet(*c.zenteimei[n], 8, 81, 16, 0, 16 + 16 * i);
  }
  for (int i = 0; i <= 7; ++i) {
    auto* field = NewField(inside, Indexed("zentei", i));
    l.PosFontSet(*field, 8, 53, 16, 80, 16 + 16 * i);
    c.zentei[static_cast<std::size_t>(i)] = field;
  }
  // Field 8 starts at 32 instead of 80 and is 101 wide; created after label 8, it covers that
  // label from 32 on, leaving the label's first 32 pixels in view.
  c.zentei[8] = NewField(inside, Indexed("zentei", 8));
  l.PosFontSet(*c.zentei[8], 8, 101, 16, 32, 144);
}

// Today's results and the cumulative results share one 161 by 225 rectangle at (464, 192);
// picruikei is created second and lies above.
void BuildResultsPanels(QWidget& client, const Layout& l, MainControls& c) {
  const QFont g8 = DesignFont(Face::kG, 8);

  c.pichyouji = new PictureBox(&client, QStringLiteral("pichyouji"), kGrey, Border::kSingle);
  l.PosSet(*c.pichyouji, 161, 225, 464, 192);
  c.Picture4 =
      new PictureBox(c.pichyouji->inside(), QStringLiteral("Picture4"), kWhite, Border::kNone);
  l.PosSet(*c.Picture4, 142, 201, 8, 8);
  QWidget* today = c.Picture4->inside();
  c.hyoujimei[13] =
      NewLabel(today, Indexed("hyoujimei", 13), "（当日成績）", g8, {kGrey, true, true});
  l.PosFontSet(*c.hyoujimei[13], 8, 142, 15, 0, 0);
  // The rows are 17 high but only 16 apart, so each overlaps the next by one pixel; row 10 ends at
  // 16 + 160 + 17 = 193 inside the 201-high sheet.
  for (int i = 0; i <= 10; ++i) {
    const auto n = static_cast<std::size_t>(i);
    c.hyoujimei[n] = NewLabel(today, Indexed("hyoujimei", i), kHyoujimei[n], g8, {kWhite});
    l.PosFontSet(*c.hyoujimei[n], 8, 65, 17, 0, 16 + 16 * i);
  }
  for (int i = 0; i <= 10; ++i) {
    auto* field = NewField(today, Indexed("hyouji", i));
    l.PosFontSet(*field, 8, 70, 17, 64, 16 + 16 * i);
    c.hyouji[static_cast<std::size_t>(i)] = field;
  }

  c.picruikei = new PictureBox(&client, QStringLiteral("picruikei"), ButtonFace(), Border::kSingle);
  l.PosSet(*c.picruikei, 161, 225, 464, 192);
  c.Picture5 =
      new PictureBox(c.picruikei->inside(), QStringLiteral("Picture5"), kWhite, Border::kNone);
  l.PosSet(*c.Picture5, 142, 209, 8, 8);
  QWidget* total = c.Picture5->inside();
  c.rhyoujimei[14] = NewLabel(total, Indexed("rhyoujimei", 14), "（前日までの累計）",
                              DesignFont(Face::kPM, 8), {kGrey, true, true});
  l.PosFontSet(*c.rhyoujimei[14], 8, 140, 14, 0, 0);
  // Twelve rows here: row 11 ends at 16 + 176 + 17 = 209, the full height of Picture5.
  for (int i = 0; i <= 11; ++i) {
    const auto n = static_cast<std::size_t>(i);
    c.rhyoujimei[n] =
        NewLabel(total, Indexed("rhyoujimei", i), kCumulativeColumns[n].caption, g8, {kWhite});
    // For i = 1 the top is 32, which 16 + 16 x 1 gives anyway; only the widths differ. The label
    // is 65 wide instead of 57, and the field runs from 64 to 136 instead of from 56 to 136, so
    // both end at the same right edge.
    if (i == 1) {
      l.PosFontSet(*c.rhyoujimei[n], 8, 65, 17, 0, 32);
    } else {
      l.PosFontSet(*c.rhyoujimei[n], 8, 57, 17, 0, 16 + 16 * i);
    }
  }
  for (int i = 0; i <= 11; ++i) {
    auto* field = NewField(total, Indexed("rhyouji", i));
    if (i == 1) {
      l.PosFontSet(*field, 8, 72, 17, 64, 32);
    } else {
      l.PosFontSet(*field, 8, 80, 17, 56, 16 + 16 * i);
    }
    c.rhyouji[static_cast<std::size_t>(i)] = field;
  }
  SetForeground(*c.rhyoujimei[10], kBlue);
  SetForeground(*c.rhyouji[10], kBlue);
}

// The graph panel holds three captions on the left, two canvases in one place and a legend box.
void BuildGraphPanel(QWidget& client, const Layout& l, MainControls& c) {
  c.picgraph0 = new PictureBox(&client, QStringLiteral("picgraph(0)"), kGrey, Border::kSingle);
  l.PosSet(*c.picgraph0, 448, 226, 8, 193);
  QWidget* frame = c.picgraph0->inside();

  const QFont pm10 = DesignFont(Face::kPM, 10);
  c.graphmei[1] = NewLabel(frame, Indexed("graphmei", 1), "+10万円", pm10, {kCyan, true, false});
  l.PosFontSet(*c.graphmei[1], 10, 49, 17, 8, 8);
  c.graphmei[0] = NewLabel(frame, Indexed("graphmei", 0), "収支", pm10, {kCyan, true, true});
  // At 15 twips per pixel a canvas's zero line falls at 8 + 100 = 108 in the frame, within this
  // caption's 104 to 121.
  l.PosFontSet(*c.graphmei[0], 10, 49, 17, 8, 104);
  c.graphmei[2] = NewLabel(frame, Indexed("graphmei", 2), "-10万円", pm10, {kCyan, true, false});
  l.PosFontSet(*c.graphmei[2], 10, 49, 17, 8, 200);

  c.picgraph1 = new GraphCanvas(frame, QStringLiteral("picgraph(1)"), l);
  l.PosSet(*c.picgraph1, 353, 209, 80, 8);
  // The two canvases are opaque and share one place; picgraph2 is created second, so while both
  // are shown only it is seen.
  c.picgraph2 = new GraphCanvas(frame, QStringLiteral("picgraph(2)"), l);
  l.PosSet(*c.picgraph2, 353, 209, 80, 8);

  c.Picture6 = new PictureBox(frame, QStringLiteral("Picture6"), kWhite, Border::kNone);
  l.PosSet(*c.Picture6, 68, 47, 8, 133);
  const QFont pm9 = DesignFont(Face::kPM, 9);
  c.graphmei[5] = NewLabel(c.Picture6, Indexed("graphmei", 5), "青線…当日", pm9, {kWhite});
  SetForeground(*c.graphmei[5], kBlue);
  l.PosFontSet(*c.graphmei[5], 9, 70, 25, 0, 3);
  c.graphmei[6] = NewLabel(c.Picture6, Indexed("graphmei", 6), "赤線…日別", pm9, {kWhite});
  SetForeground(*c.graphmei[6], kRed);
  l.PosFontSet(*c.graphmei[6], 9, 70, 25, 0, 27);
}

}  // namespace

// The six groups take separate rectangles of the client area, so the order of these calls does not
// change what is seen; only the shared places inside each group depend on the order of creation.
void BuildMainControls(QWidget& client, const Layout& layout, MainControls& c) {
  BuildReelPanel(client, layout, c);
  BuildHistoryPanels(client, layout, c);
  BuildParlourPanel(client, layout, c);
  BuildPremisePanel(client, layout, c);
  BuildGraphPanel(client, layout, c);
  BuildResultsPanels(client, layout, c);
}

}  // namespace pokomaru
