// What a drawing surface tells a recorder attached to it: each drawing call with its
// arguments, before the surface rasterises it. The recorder reads the pen, brush, font
// colour and clip rectangle in force from the surface.
#pragma once

#include "platform/Color.h"

#include <string_view>

namespace causim {

class Surface;

class TSurfaceRecorder {
public:
  virtual ~TSurfaceRecorder() = default;

  // Rectangle (oval false) or Ellipse (oval true), corners as given.
  virtual void Figure(const Surface &surface, bool oval, int left, int top, int right,
                      int bottom) = 0;
  virtual void Fill(const Surface &surface, int left, int top, int right, int bottom) = 0;
  // LineTo from the pen position (x0, y0).
  virtual void Line(const Surface &surface, int x0, int y0, int x1, int y1) = 0;
  virtual void Pixel(const Surface &surface, int x, int y, TColor color) = 0;
  virtual void Text(const Surface &surface, int x, int y, std::string_view utf8) = 0;
};

} // namespace causim
