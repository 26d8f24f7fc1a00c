// Points, sizes and rectangles in pixels, as the drawing surface and everything drawn on it
// pass them around.
#pragma once

#include <algorithm>
#include <compare>

namespace causim {

struct Point {
  int X = 0;
  int Y = 0;
  friend auto operator<=>(const Point &, const Point &) = default;
};

struct Size {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const Size &, const Size &) = default;
};

// Left/top inclusive, right/bottom exclusive: the pixels x in [Left, Right), y in [Top,
// Bottom). A rectangle whose right is not past its left (or bottom past its top) holds no
// pixel. Widths are computed in 64 bits where a side may be anywhere in the int range.
struct Rect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  static constexpr Rect FromSize(Point topLeft, Size size) {
    return {topLeft.X, topLeft.Y, topLeft.X + size.Width, topLeft.Y + size.Height};
  }

  constexpr long long Width() const { return static_cast<long long>(Right) - Left; }
  constexpr long long Height() const { return static_cast<long long>(Bottom) - Top; }
  constexpr bool Empty() const { return Right <= Left || Bottom <= Top; }
  constexpr bool Contains(int x, int y) const {
    return x >= Left && x < Right && y >= Top && y < Bottom;
  }
  constexpr bool Contains(Point p) const { return Contains(p.X, p.Y); }
  // Whether the two share a pixel (an empty rectangle shares none).
  constexpr bool Intersects(const Rect &o) const { return !Intersected(o).Empty(); }
  // The pixels of both; empty (possibly with right before left) when they share none.
  constexpr Rect Intersected(const Rect &o) const {
    return {std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right),
            std::min(Bottom, o.Bottom)};
  }
  // The smallest rectangle holding both; an empty one adds nothing.
  constexpr Rect United(const Rect &o) const {
    if (o.Empty())
      return *this;
    if (Empty())
      return o;
    return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right),
            std::max(Bottom, o.Bottom)};
  }

  friend bool operator==(const Rect &, const Rect &) = default;
};

} // namespace causim
