// Helpers of the drawing-surface tests: pictures of pixels, snapshots and whole-figure checks.
#pragma once

#include "platform/Surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace causim::test {

constexpr TColor kGreen = RGB(0, 255, 0);
constexpr TColor kBlue = RGB(0, 0, 255);

using Pixels = std::vector<std::uint32_t>;
using PointSet = std::set<Point>;
using Draw = std::function<void(Surface &)>;

// One character per pixel, rows separated by newlines: '.' white, '#' black, 'o' green,
// 'r' red, 's' silver, '?' anything else.
inline std::string Picture(const Surface &s) {
  std::string out;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      const TColor c = s.Pixel(x, y);
      out += c == kWhite    ? '.'
             : c == kBlack  ? '#'
             : c == kGreen  ? 'o'
             : c == kRed    ? 'r'
             : c == kSilver ? 's'
                            : '?';
    }
    out += '\n';
  }
  return out;
}

// Joins picture rows as Picture() prints them.
inline std::string Rows(std::initializer_list<const char *> rows) {
  std::string out;
  for (const char *r : rows)
    (out += r) += '\n';
  return out;
}

inline PointSet PixelsOf(const Surface &s, TColor c) {
  PointSet set;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.Pixel(x, y) == c)
        set.insert({x, y});
  return set;
}

inline Pixels Snapshot(const Surface &s) {
  return Pixels(s.Bits(), s.Bits() + static_cast<std::size_t>(s.Width()) * s.Height());
}

// A background on which every pixel differs from its neighbours, so a misplaced or doubled
// write shows.
inline void PaintPattern(Surface &s) {
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      s.SetPixel(x, y, RGB(x * 37 + y * 11, x * 5 + y * 29, (x ^ y) * 23));
}

// Pixels that differ from the snapshot, and whether any lies outside the box.
inline ::testing::AssertionResult ChangedOnlyWithin(const Surface &s, const Pixels &before,
                                                    Rect box) {
  const Pixels now = Snapshot(s);
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * s.Width() + x;
      if (now[i] != before[i] && !box.Contains(x, y))
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") changed";
    }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Unchanged(const Surface &s, const Pixels &before) {
  return ChangedOnlyWithin(s, before, Rect{0, 0, 0, 0});
}

// A named drawing for tables of figures.
struct Figure {
  const char *name;
  Draw draw;
};
inline void PrintTo(const Figure &f, std::ostream *os) {
  *os << f.name;
}

// A closed figure in silver over a green brush, the pen and brush as given.
enum class Closed { Box, Oval };
inline Draw ClosedFigure(Closed shape, int width, PenStyle pen, BrushStyle brush, Rect r) {
  return [=](Surface &s) {
    s.SetPenColor(kSilver);
    s.SetPenWidth(width);
    s.SetPenStyle(pen);
    s.SetBrushColor(kGreen);
    s.SetBrushStyle(brush);
    if (shape == Closed::Box)
      s.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    else
      s.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
  };
}

// Not-xor twice over a patterned background restores every pixel, and once changes some.
inline void ExpectNotXorUndoesItself(const Figure &figure) {
  SCOPED_TRACE(figure.name);
  Surface s(40, 40);
  PaintPattern(s);
  const Pixels before = Snapshot(s);
  s.SetPenMode(PenMode::NotXor);
  figure.draw(s);
  EXPECT_NE(Snapshot(s), before) << "the figure drew nothing";
  figure.draw(s);
  EXPECT_TRUE(Unchanged(s, before));
}

// A clip rectangle smaller than the surface keeps every write inside it.
inline void ExpectStaysInsideClip(const Figure &figure) {
  SCOPED_TRACE(figure.name);
  Surface s(40, 40);
  PaintPattern(s);
  const Pixels before = Snapshot(s);
  s.SetClipRect({12, 10, 27, 24});
  figure.draw(s);
  EXPECT_TRUE(ChangedOnlyWithin(s, before, Rect{12, 10, 27, 24}));
}

} // namespace causim::test
