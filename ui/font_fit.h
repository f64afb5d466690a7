#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QListWidget;

namespace pokomaru {

// The IPA faces stand in for families whose Latin letters, digits and some
// kana are narrower, so a few texts drawn to fit the designed boxes run a
// few pixels over. Such a text gets its face condensed just enough to fit:
// nothing moves or shrinks in height, and a text that fits keeps its face.

// `font` condensed as little as needed for `text` to take at most `width`
// pixels; `font` itself when the text fits.
QFont CondensedToFit(const QFont& font, const QString& text, double width);

// A one-line caption shown whole within its label's border and indent.
void FitCaption(QLabel& label);

// The widest line a history list can be given fits beside the scroll bar.
void FitHistoryList(QListWidget& list);

// The reach statistics' counts grow without end: the list's face is fitted
// beside the scroll bar to the widest of its lines and of counts of four
// digits of hits to five of reaches, so that it changes only in long runs.
void FitReachList(QListWidget& list);

}  // namespace pokomaru
