#pragma once

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace pokomaru {

class GraphCanvas;
class ImageControl;
class PictureBox;
class ReelWindow;
struct Layout;

// The controls of the main window's client area, by their own names. Each
// widget carries its name as object name too ("hyouji(3)"), arrays with the
// index in parentheses. Unused indices of an array stay null.
struct MainControls {
  // Reels, reach label and reach statistics.
  PictureBox* PictureDigi = nullptr;
  ReelWindow* PictureWaku = nullptr;
  std::array<ImageControl*, 4> ImageLucky{};
  std::array<ImageControl*, 2> ImageSuper{};
  ImageControl* ImageKakuhen = nullptr;
  QLabel* LabelSerifu = nullptr;
  QLabel* LabelReach = nullptr;
  QListWidget* ListReach = nullptr;

  // Today's history with the day and clock line.
  PictureBox* picrireki = nullptr;
  PictureBox* picjikan0 = nullptr;  // picjikan(0)
  std::array<QLineEdit*, 3> jikan{};
  std::array<QLabel*, 3> jikanmei{};  // 0 and 2
  QLabel* rirekimei = nullptr;
  QListWidget* rireki = nullptr;

  // The history of a chosen day.
  PictureBox* PicRireki2 = nullptr;
  QLabel* labelhizuke7 = nullptr;  // labelhizuke(7)
  QComboBox* ComboRireki = nullptr;
  QPushButton* Command_Disp = nullptr;
  QLabel* rirekimei2 = nullptr;
  QListWidget* rireki2 = nullptr;

  // Balls and boxes, lucky time service, box regulation.
  PictureBox* pictennai = nullptr;
  QLabel* Label2 = nullptr;
  std::array<ImageControl*, 2> fuda{};
  std::array<PictureBox*, 4> picdorubako{};
  std::array<ImageControl*, 41> imgdorubako{};  // 1..40
  PictureBox* PicTimeService = nullptr;
  QLabel* Label4 = nullptr;
  PictureBox* Pichakokisei = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Labelhakokiseisu = nullptr;

  // The premises in force.
  PictureBox* piczentei = nullptr;
  PictureBox* Picture3 = nullptr;
  std::array<QLabel*, 10> zenteimei{};
  std::array<QLineEdit*, 9> zentei{};

  // Today's results.
  PictureBox* pichyouji = nullptr;
  PictureBox* Picture4 = nullptr;
  std::array<QLabel*, 14> hyoujimei{};  // 0..10 and 13
  std::array<QLineEdit*, 11> hyouji{};

  // Results up to the previous day.
  PictureBox* picruikei = nullptr;
  PictureBox* Picture5 = nullptr;
  std::array<QLabel*, 15> rhyoujimei{};  // 0..11 and 14
  std::array<QLineEdit*, 12> rhyouji{};

  // The balance graph: picgraph(0) is the frame, (1) today's box, (2) the
  // replayed day's.
  PictureBox* picgraph0 = nullptr;
  GraphCanvas* picgraph1 = nullptr;
  GraphCanvas* picgraph2 = nullptr;
  std::array<QLabel*, 7> graphmei{};  // 0, 1, 2, 5, 6
  PictureBox* Picture6 = nullptr;
};

// Creates every control on `client` with its design-time look and places it
// with the layout operations at the pixel place of the layout tables.
void BuildMainControls(QWidget& client, const Layout& layout, MainControls& c);

}  // namespace pokomaru
