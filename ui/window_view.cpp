#include "ui/window_view.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include "display/digital_display.h"
#include "engine/leading_number.h"
#include "engine/panels.h"
#include "engine/simulation.h"
#include "ui/font_fit.h"
#include "ui/graph_canvas.h"
#include "ui/image_control.h"
#include "ui/picture_box.h"
#include "ui/reel_stage.h"
#include "ui/reel_window.h"

namespace pokomaru {

namespace {

// Panels are rewritten after every spin; a box whose text stays the same is
// left alone so that it is not repainted.
void SetText(QLineEdit& box, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (box.text() != shown) box.setText(shown);
}

// No line selected nor current. Set through the view, the empty choice also
// stands when the list next takes the focus (after a menu, say), which would
// otherwise make its first line current and draw the focus on it.
void NoCurrentLine(QListWidget& list) {
  list.setCurrentIndex(QModelIndex());
}

GraphCanvas& Canvas(const MainControls& c, GraphBox box) {
  return box == GraphBox::kReplay ? *c.picgraph2 : *c.picgraph1;
}

}  // namespace

void WindowView::RefreshToday() {
  const auto today = TodayPanelTexts(sim_->yugi);
  for (std::size_t i = 0; i < today.size(); ++i) SetText(*c_.hyouji[i], today[i]);
  const auto clock = ClockTexts(sim_->yugi);
  for (std::size_t i = 0; i < clock.size(); ++i) SetText(*c_.jikan[i], clock[i]);
}

void WindowView::RefreshCumulative() {
  const auto total = CumulativePanelTexts(sim_->yugi);
  for (std::size_t i = 0; i < total.size(); ++i) SetText(*c_.rhyouji[i], total[i]);
}

void WindowView::ColourJikyu() {
  const QColor colour = JikyuIsRed(sim_->yugi) ? QColor(0xFF, 0, 0) : QColor(0, 0, 0xFF);
  SetForeground(*c_.rhyoujimei[10], colour);
  SetForeground(*c_.rhyouji[10], colour);
}

void WindowView::RefreshPremisePanel() {
  const PremisePanel panel = PremisePanelTexts(sim_->zentei());
  for (std::size_t i = 0; i < panel.figures.size(); ++i) SetText(*c_.zentei[i], panel.figures[i]);
  if (panel.eigyo) SetText(*c_.zentei[8], *panel.eigyo);
}

void WindowView::ShowHakokisei(bool visible, const std::string& caption) {
  if (!caption.empty()) c_.Labelhakokiseisu->setText(QString::fromStdString(caption));
  c_.Pichakokisei->setVisible(visible);
}

void WindowView::ShowTimeService(bool visible) {
  if (c_.PicTimeService->isHidden() == visible) c_.PicTimeService->setVisible(visible);
}

void WindowView::ShowTags(bool fuda0, bool fuda1) {
  c_.fuda[0]->setVisible(fuda0);
  c_.fuda[1]->setVisible(fuda1);
}

void WindowView::ShowBoxes(int count) {
  for (int n = 1; n <= 40; ++n) {
    ImageControl& box = *c_.imgdorubako[static_cast<std::size_t>(n)];
    const bool shown = n <= count;
    if (box.isHidden() == shown) box.setVisible(shown);
  }
}

void WindowView::AddTodayLine(const std::string& line) {
  QListWidget& list = *c_.rireki;
  list.addItem(QString::fromStdString(line));
  // Selecting the new line scrolls it into view; then nothing stays selected.
  list.setCurrentRow(list.count() - 1);
  list.scrollToItem(list.item(list.count() - 1));
  NoCurrentLine(list);
}

void WindowView::ClearTodayList() {
  c_.rireki->clear();
}

void WindowView::RefreshReachList(int selected) {
  const auto lines = ReachListLines(sim_->yugi);
  QListWidget& list = *c_.ListReach;
  // The player may have scrolled, or made a line current, since the last
  // refresh: the refresh keeps both.
  const int top = list.verticalScrollBar()->value();
  const bool players_line = list.currentRow() >= 0 && list.currentRow() != reach_selected_;
  if (list.count() != static_cast<int>(lines.size())) {
    list.clear();
    for (const auto& line : lines) list.addItem(QString::fromStdString(line));
  } else {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      QListWidgetItem& item = *list.item(static_cast<int>(i));
      const QString text = QString::fromStdString(lines[i]);
      if (item.text() != text) item.setText(text);
    }
  }
  FitReachList(list);
  list.verticalScrollBar()->setValue(top);
  // A line the refresh selects is scrolled into view. Otherwise nothing is
  // selected, and a line the player made current stays so.
  if (selected >= 0) {
    list.setCurrentRow(selected);
    list.scrollToItem(list.item(selected));
  } else if (players_line) {
    list.clearSelection();
  } else {
    NoCurrentLine(list);
  }
  reach_selected_ = selected;
}

void WindowView::ClearGraph(GraphBox box) {
  Canvas(c_, box).Clear();
}

void WindowView::DrawLine(GraphBox box, Pen pen, double x0, double y0, double x1, double y1) {
  const QColor colour = pen == Pen::kRed ? QColor(0xFF, 0, 0) : QColor(0, 0, 0xFF);
  Canvas(c_, box).Line(colour, x0, y0, x1, y1);
}

void WindowView::RefreshDayList() {
  QComboBox& combo = *c_.ComboRireki;
  // The day end refills the list under a day the player has chosen or typed;
  // it stays as long as the table holds that day.
  const QString kept = combo.currentText();
  const int cursor = combo.lineEdit()->cursorPosition();
  const double day = ReadLeadingNumber(kept.toStdString());
  const bool held = day != 0 && !sim_->rireki.DayRecords(day).empty();
  combo.clear();
  combo.clearEditText();
  for (const auto& text : sim_->ListRirekiDays()) combo.addItem(QString::fromStdString(text));
  // Filling the list chooses nothing: the typed text stays empty.
  combo.setCurrentIndex(-1);
  combo.clearEditText();
  if (!held) return;
  const int index = combo.findText(kept, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0) {
    combo.setCurrentIndex(index);
  } else {
    combo.setEditText(kept);
  }
  combo.lineEdit()->setCursorPosition(cursor);
}

void WindowView::HideSecondStrips() {
  display_->HideSecondStrips();
  ShowStage(c_, display_->stage);
}

void WindowView::NormalStripOnReels() {
  display_->NormalStripOnReels();
  ShowStage(c_, display_->stage);
}

}  // namespace pokomaru
