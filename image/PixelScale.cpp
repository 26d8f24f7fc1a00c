// Pixel repetition.
#include "image/PixelScale.h"

#include <algorithm>
#include <cstdint>

namespace causim {

// Widens each source row once into the first of its output rows, then copies that finished row to
// the others.
QImage RepeatPixels(const QImage &image, int factor) {
  // Zero or a negative factor counts as 1.
  factor = std::max(factor, 1);
  // One pixel is now one 32-bit word, as the casts below need.
  const QImage source = image.convertToFormat(QImage::Format_RGB32);
  QImage scaled(source.width() * factor, source.height() * factor, QImage::Format_RGB32);
  for (int y = 0; y < source.height(); ++y) {
    const auto *in = reinterpret_cast<const std::uint32_t *>(source.constScanLine(y));
    auto *out = reinterpret_cast<std::uint32_t *>(scaled.scanLine(y * factor));
    for (int x = 0; x < source.width(); ++x)
      std::fill_n(out + x * factor, factor, in[x]);
    // With factor 3, source row 2 fills row 6 and is copied to 7 and 8.
    for (int repeat = 1; repeat < factor; ++repeat)
      std::copy_n(out, scaled.width(),
                  reinterpret_cast<std::uint32_t *>(scaled.scanLine(y * factor + repeat)));
  }
  return scaled;
}

} // namespace causim
