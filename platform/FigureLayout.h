// Where the surface puts a figure's box and a wide pen's pixels. The SVG recorder lays its
// elements out by the same rules, so the vector picture covers the raster's pixels.
#pragma once

#include <algorithm>

namespace causim {

// Pixels of a pen of this width around a 1-pixel position p: [p - below, p + above]. The
// band's centre lies at p + Centre().
struct PenBand {
  explicit PenBand(int width) : below(width / 2), above(width - 1 - width / 2), width(width) {}
  double Centre() const { return width % 2 ? 0.5 : 0.0; }
  int below;
  int above;
  int width;
};

// The box of a rectangle or ellipse: corners in either order; without an outline the figure
// is one column and one row smaller, drawn entirely with the brush. An ellipse two pixels
// thin or less has no inside and is drawn as a box.
struct FigureBox {
  FigureBox(bool oval, int left, int top, int right, int bottom, bool outline)
      : Left(std::min(left, right)), Top(std::min(top, bottom)),
        Width(static_cast<long long>(std::max(left, right)) - Left - (outline ? 0 : 1)),
        Height(static_cast<long long>(std::max(top, bottom)) - Top - (outline ? 0 : 1)),
        Oval(oval && Width > 2 && Height > 2) {}
  bool Empty() const { return Width <= 0 || Height <= 0; }

  long long Left, Top, Width, Height;
  bool Oval;
};

} // namespace causim
