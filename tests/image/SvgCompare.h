// Rendering an SVG document at 1x and comparing it with a raster surface.
#pragma once

#include "platform/Surface.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSvgRenderer>

#include <cstdlib>
#include <string>
#include <vector>

namespace causim::test {

// The SVG drawn with QSvgRenderer on white, the surface's size, RGB32.
inline QImage RenderSvg(const std::string &svg, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QSvgRenderer renderer(QByteArray::fromStdString(svg));
  QPainter painter(&image);
  renderer.render(&painter, QRectF(0, 0, width, height));
  return image;
}

inline TColor SvgPixel(const QImage &image, int x, int y) {
  const QRgb p = image.pixel(x, y);
  return RGB(unsigned(qRed(p)), unsigned(qGreen(p)), unsigned(qBlue(p)));
}

// Largest difference of one colour channel.
inline int ChannelDifference(TColor a, TColor b) {
  int most = 0;
  for (int shift : {0, 8, 16})
    most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return most;
}

// A pixel whose colour differs from one of its eight neighbours on the raster: where a
// smoothing renderer may blend.
inline bool NearEdge(const Surface &s, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= s.Width() || ny >= s.Height())
        continue;
      if (s.Pixel(nx, ny) != s.Pixel(x, y))
        return true;
    }
  return false;
}

} // namespace causim::test
