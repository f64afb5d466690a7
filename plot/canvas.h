#pragma once

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace pokomaru::plot {

enum class Format { kPng, kSvg };

// The format a file name asks for: ".png" or ".svg", in any case; anything
// else is std::invalid_argument.
Format FormatOf(const std::filesystem::path& file);

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;
};
Colour Rgb(unsigned hex, double alpha = 1);

// How wide a text is drawn at `px` pixels, with no picture to draw on; what a
// chart's layout measures before its canvas exists.
double TextAdvance(std::string_view text, double px);

// One picture on a Cairo surface, written to its file by Finish. SVG keeps the
// text as glyph outlines, so the file shows the same without the IPA fonts.
class Canvas {
 public:
  Canvas(const std::filesystem::path& file, int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // How much larger than the 800 × 500 the sizes of text and lines are drawn.
  double scale() const { return scale_; }

  void SetColour(Colour c);
  // Text in the IPA P Gothic at `px` (before scaling), anchored at (x, y) by
  // the fractions of its width and height given (0 left/top, 1 right/bottom),
  // turned by `degrees` counter-clockwise about the anchor.
  void Text(std::string_view text, double x, double y, double px, double ax, double ay,
            double degrees = 0);
  double TextWidth(std::string_view text, double px);

  // Throws std::runtime_error, with the system's reason, when the file cannot
  // be written.
  void Finish();

  // The file as Cairo writes it, keeping the system's reason for a failure.
  struct Output {
    std::FILE* file = nullptr;
    int error = 0;  // the first errno of a failed open, write or close
  };

 private:
  void Fail(const std::string& what, cairo_status_t status) const;

  std::filesystem::path file_;
  Format format_;
  int width_, height_;
  double scale_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  bool finished_ = false;
  Output output_;
};

}  // namespace pokomaru::plot
