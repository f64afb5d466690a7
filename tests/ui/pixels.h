#pragma once

#include <QImage>

namespace pokomaru::test {

// Pixels of one colour in an image.
inline int CountPixels(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    }
  }
  return n;
}

}  // namespace pokomaru::test
