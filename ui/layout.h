#pragma once

#include <cstdint>

#include <QFont>

class QComboBox;
class QRect;
class QScreen;
class QWidget;

namespace pokomaru {

// Twips per pixel for a screen of the given dots per inch, halves to even:
// 15 at 96 dpi, 12 at 120 dpi.
int16_t TwipsPerPixel(double dots_per_inch);

// The point size a nominal size becomes on a screen of `tppx` twips per
// pixel, so that text keeps its size in pixels: Int(size x tppx / 15).
int ScaledFontSize(double size, int16_t tppx);

// The font faces the windows were designed with, by the letters of the
// layout tables: G proportional gothic, MG fixed gothic, PM proportional
// mincho, M fixed mincho. Each maps to the IPA face of the same metrics.
enum class Face { kDefault, kG, kMG, kPM, kM };

// A face at its designed size; the layout operations scale the size later.
QFont DesignFont(Face face, double size, bool bold = false);

// The screen's twips per pixel and the operations that place every control
// of every window in pixels.
struct Layout {
  int16_t tppx = 15;
  int16_t tppy = 15;

  static Layout FromScreen(const QScreen& screen);

  void PosSet(QWidget& control, int width, int height, int left, int top) const;
  // A label's caption is then fitted to its box (font_fit.h).
  void PosFontSet(QWidget& control, double size, int width, int height, int left, int top) const;
  // The height follows the font, so the font is set before the box is placed.
  void ComboPosSet(QComboBox& control, double size, int width, int left, int top) const;
  // A client area of width x height pixels (a main window's menu bar counts
  // as frame), the outer frame centred on the window's screen.
  void WinPosSet(QWidget& window, int width, int height) const;
};

// Centres a window's outer frame, title bar included, on `area`: now as far
// as the frame is known, and again once the window manager has framed it.
void CentreFrame(QWidget& window, const QRect& area);

}  // namespace pokomaru
