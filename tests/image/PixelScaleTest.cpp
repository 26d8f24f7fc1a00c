// Pixel repetition: each pixel becomes a block, nothing is blended.
#include "image/PixelScale.h"

#include <gtest/gtest.h>

namespace causim::test {
namespace {

TEST(PixelScaleTest, EveryPixelBecomesABlockOfItsColour) {
  QImage image(3, 2, QImage::Format_RGB32);
  // Six different colours, indexed row first, so swapped axes or a shifted block cannot pass.
  const QRgb colours[2][3] = {{0xFF112233, 0xFFFFFFFF, 0xFF000000},
                              {0xFF0000FF, 0xFF00FF00, 0xFFFF0000}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      image.setPixel(x, y, colours[y][x]);
  // Factor 1 must give the image back unchanged.
  for (int factor : {1, 2, 4}) {
    const QImage scaled = RepeatPixels(image, factor);
    ASSERT_EQ(scaled.size(), QSize(3 * factor, 2 * factor));
    // Integer division leads back to the source pixel: at factor 4, x = 7 belongs to column 1.
    for (int y = 0; y < scaled.height(); ++y)
      for (int x = 0; x < scaled.width(); ++x)
        ASSERT_EQ(scaled.pixel(x, y), colours[y / factor][x / factor])
            << factor << "x at (" << x << ", " << y << ")";
  }
}

} // namespace
} // namespace causim::test
