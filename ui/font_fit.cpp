#include "ui/font_fit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QStyle>

#include "engine/history_line.h"
#include "engine/panels.h"
#include "engine/yugi.h"

namespace pokomaru {

namespace {

// Below this a face no longer reads as itself; no text of the windows needs
// half as much.
constexpr int kNarrowestStretch = 75;

double Width(const QFont& font, const QString& text) {
  return QFontMetricsF(font).horizontalAdvance(text);
}

// Trailing blanks pad the fixed-width texts and show nothing.
QString Visible(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == QLatin1Char(' ')) --end;
  return text.left(end);
}

}  // namespace

QFont CondensedToFit(const QFont& font, const QString& text, double width) {
  QFont fitted = font;
  // A face condensed before is measured afresh.
  if (fitted.stretch() != QFont::AnyStretch) fitted.setStretch(QFont::Unstretched);
  const double natural = Width(fitted, text);
  if (natural <= width) return fitted;
  // Glyph advances do not scale exactly with the stretch: start at the
  // proportion and narrow further until the text fits.
  int stretch = std::min(99, static_cast<int>(std::floor(100 * width / natural)));
  for (; stretch > kNarrowestStretch; --stretch) {
    fitted.setStretch(stretch);
    if (Width(fitted, text) <= width) return fitted;
  }
  fitted.setStretch(kNarrowestStretch);
  return fitted;
}

void FitCaption(QLabel& label) {
  if (label.wordWrap() || label.text().isEmpty()) return;
  double width = label.contentsRect().width() - 2 * label.margin();
  // A framed label with no indent of its own indents by half an x.
  int indent = label.indent();
  if (indent < 0 && label.frameWidth() > 0) {
    indent = QFontMetrics(label.font()).horizontalAdvance(QLatin1Char('x')) / 2;
  }
  const Qt::Alignment align = label.alignment();
  if (indent > 0 && (align & (Qt::AlignLeft | Qt::AlignRight))) width -= indent;
  label.setFont(CondensedToFit(label.font(), label.text(), width));
}

namespace {

// The width a list gives a line's text beside its scroll bar.
int LineRoom(const QListWidget& list) {
  const QStyle& style = *list.style();
  // The item view keeps a margin of the focus frame's and one pixel on either
  // side of a line's text.
  const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  return list.width() - 2 * list.frameWidth() -
         style.pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list) - 2 * margin;
}

}  // namespace

void FitReachList(QListWidget& list) {
  static const QStringList design = [] {
    Yugi y;
    for (auto& row : y.reachstat) row = {9999, 99999};
    QStringList lines;
    for (const std::string& line : ReachListLines(y)) lines << QString::fromStdString(line);
    return lines;
  }();
  QFont natural = list.font();
  natural.setStretch(QFont::Unstretched);
  const QFontMetricsF metrics(natural);
  QString widest;
  double widest_width = -1;
  const auto consider = [&](const QString& line) {
    const double width = metrics.horizontalAdvance(line);
    if (width > widest_width) {
      widest_width = width;
      widest = line;
    }
  };
  for (const QString& line : design) consider(line);
  for (int i = 0; i < list.count(); ++i) consider(list.item(i)->text());
  const QFont fitted = CondensedToFit(list.font(), widest, LineRoom(list));
  if (fitted != list.font()) list.setFont(fitted);
}

void FitHistoryList(QListWidget& list) {
  // Three-digit number, two-digit hour, four-digit spins (a fifth is cut by
  // the column) and a two-character symbol.
  const std::string widest = RirekiNoColumn(888) + RirekiHourColumn(14) + RirekiMinuteColumn(58) +
                             RirekiSpinsColumn(8888) + RirekiSymbolColumn(12);
  list.setFont(
      CondensedToFit(list.font(), Visible(QString::fromStdString(widest)), LineRoom(list)));
}

}  // namespace pokomaru
