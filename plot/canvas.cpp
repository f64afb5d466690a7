/*
 * Draws one picture through Cairo and writes it as PNG or SVG, keeping the system's reason when
 * writing fails. The constructor picks the format from the file name. For SVG it opens the file at
 * once and streams through WriteOut; a PNG is drawn in memory and its file is opened and written
 * only in Finish. Output carries the FILE and the first errno across Open, WriteOut and Close, and
 * Fail prefers that errno to Cairo's status.
 */
#include "plot/canvas.h"

#include <cairo-svg.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <system_error>

namespace pokomaru::plot {
namespace {

constexpr const char* kFont = "IPAPGothic";

// Folds byte by byte, so ".PNG" matches ".png"; the cast to unsigned char keeps tolower defined
// for bytes above 127.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Cairo's own file writing says only "error while writing to output stream";
// writing through this keeps the reason.
cairo_status_t WriteOut(void* closure, const unsigned char* data, unsigned int length) {
  auto& out = *static_cast<Canvas::Output*>(closure);
  // After the first failure every later chunk is refused, so out.error keeps the first errno.
  if (out.error != 0) return CAIRO_STATUS_WRITE_ERROR;
  // errno is cleared so that a short write which sets none is reported as EIO rather than as a
  // stale value.
  errno = 0;
  if (std::fwrite(data, 1, length, out.file) != length) {
    out.error = errno != 0 ? errno : EIO;
    return CAIRO_STATUS_WRITE_ERROR;
  }
  return CAIRO_STATUS_SUCCESS;
}

void Open(Canvas::Output& out, const std::filesystem::path& file) {
  errno = 0;
  out.file = std::fopen(file.string().c_str(), "wb");
  if (out.file == nullptr) out.error = errno != 0 ? errno : EIO;
}

// Much of a write fails only when the buffer goes out, at the close.
void Close(Canvas::Output& out) {
  // A file never opened, such as a PNG before Finish or a failed open, has nothing to close.
  if (out.file == nullptr) return;
  errno = 0;
  // An fclose failure is recorded only when no earlier error is; the FILE is gone either way, so
  // it is cleared.
  if (std::fclose(out.file) != 0 && out.error == 0) out.error = errno != 0 ? errno : EIO;
  out.file = nullptr;
}

}  // namespace

double TextAdvance(std::string_view text, double px) {
  // A 1 × 1 surface exists only to hold a font context for measuring; the text is measured at px
  // as given, with no canvas scale.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, px);
  const std::string s(text);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return e.x_advance;
}

Format FormatOf(const std::filesystem::path& file) {
  const std::string ext = Lower(file.extension().string());
  if (ext == ".png") return Format::kPng;
  if (ext == ".svg") return Format::kSvg;
  throw std::invalid_argument("a plot is written as .png or .svg, not '" + file.string() + "'");
}

Colour Rgb(unsigned hex, double alpha) {
  return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

// The scale is clamped to 0.5..4: 1600 × 1000 gives 2, 1600 × 500 gives 1, and anything under 400
// wide stays at 0.5.
Canvas::Canvas(const std::filesystem::path& file, int width, int height)
    : file_(file),
      format_(FormatOf(file)),
      width_(width),
      height_(height),
      scale_(std::clamp(std::min(width / 800.0, height / 500.0), 0.5, 4.0)) {
  // SVG streams while it is drawn, so its file must open now; an open failure throws before any
  // Cairo object exists.
  if (format_ == Format::kSvg) {
    Open(output_, file);
    if (output_.error != 0) Fail("write", CAIRO_STATUS_WRITE_ERROR);
    surface_ = cairo_svg_surface_create_for_stream(WriteOut, &output_, width, height);
    cairo_svg_surface_set_document_unit(surface_, CAIRO_SVG_UNIT_PX);
  } else {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  }
  cr_ = cairo_create(surface_);
  // A throwing constructor never runs the destructor, so everything made so far is released here
  // by hand.
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
    const cairo_status_t status = cairo_status(cr_);
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
    Close(output_);
    Fail("draw", status);
  }
  cairo_select_font_face(cr_, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // The whole surface is painted white first, so a PNG has no transparent background.
  cairo_set_source_rgb(cr_, 1, 1, 1);
  cairo_paint(cr_);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
  Close(output_);
}

void Canvas::Fail(const std::string& what, cairo_status_t status) const {
  // The errno reason wins, since Cairo's status for a failed write only says that the write
  // failed.
  const std::string why = output_.error != 0 ? std::generic_category().message(output_.error)
                                             : cairo_status_to_string(status);
  throw std::runtime_error("cannot " + what + " '" + file_.string() + "': " + why);
}

void Canvas::SetColour(Colour c) {
  cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
}

double Canvas::TextWidth(std::string_view text, double px) {
  const std::string s(text);
  // The size is px times the canvas scale, so the width returned is in picture pixels.
  cairo_set_font_size(cr_, px * scale_);
  cairo_text_extents_t e;
  cairo_text_extents(cr_, s.c_str(), &e);
  return e.x_advance;
}

void Canvas::Text(std::string_view text, double x, double y, double px, double ax, double ay,
                  double degrees) {
  const std::string s(text);
  cairo_set_font_size(cr_, px * scale_);
  cairo_text_extents_t e;
  cairo_text_extents(cr_, s.c_str(), &e);
  cairo_font_extents_t f;
  cairo_font_extents(cr_, &f);
  // E.g. ay 0 puts the text's top at y and ay 1 its bottom, while ax 0.5 centres it on its
  // advance.
  cairo_save(cr_);
  cairo_translate(cr_, x, y);
  // Cairo's y axis points down, so a counter-clockwise turn on screen is a negative angle.
  cairo_rotate(cr_, -degrees * std::numbers::pi / 180);
  // Anchored on the advance and the font's ascent and descent, so that texts
  // with and without descenders line up.
  cairo_move_to(cr_, -ax * e.x_advance, -ay * (f.ascent + f.descent) + f.ascent);
  cairo_show_text(cr_, s.c_str());
  cairo_restore(cr_);
}

void Canvas::Finish() {
  // Only the first call writes; a second call returns without throwing, even after a failed first
  // one.
  if (finished_) return;
  finished_ = true;
  cairo_status_t status = CAIRO_STATUS_SUCCESS;
  if (format_ == Format::kPng) {
    // An open failure skips the write and is thrown below through output_.error.
    Open(output_, file_);
    if (output_.error == 0)
      status = cairo_surface_write_to_png_stream(surface_, WriteOut, &output_);
  } else {
    // Finishing flushes the rest of the SVG through WriteOut, and the surface status reports any
    // failure on the way.
    cairo_surface_finish(surface_);
    status = cairo_surface_status(surface_);
  }
  // The file is closed before the check, since a buffered write may fail only at fclose.
  Close(output_);
  if (status != CAIRO_STATUS_SUCCESS || output_.error != 0) Fail("write", status);
}

}  // namespace pokomaru::plot
