// Lines of the drawing surface: end point left out, rounding, dotted and wide pens, clipping.
#include "SurfaceTestSupport.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <random>

namespace causim::test {
namespace {

// Draws lines and compares the pixels they leave with tables worked out by hand, with squares laid
// along a thinner line, or with an exact integer calculation. The hand-made table is used in both
// directions, shifted away from the surface's edge so that stray pixels would show. Thin lines
// leave out their end point, and wide ones include it; many expected sets depend on that
// difference. Named figures go through the shared NotXor and clipping checks, and a seeded random
// run covers far-off end points.
PointSet Shifted(PointSet points, int dx, int dy) {
  PointSet out;
  for (auto [x, y] : points)
    out.insert({x + dx, y + dy});
  return out;
}

// Each call uses a new surface, so the returned set holds this one line. Expected pixels outside
// `size` can never match, so callers must keep the line inside it.
PointSet DrawLine(Point from, Point to, int width = 1, int size = 14) {
  Surface s(size, size);
  s.SetPenWidth(width);
  s.MoveTo(from.X, from.Y);
  s.LineTo(to.X, to.Y);
  return PixelsOf(s, kBlack);
}

// In the 8 by 3 line the exact height at x = 4 is 1.5, and the tie goes to 1. The 8 by -3 line
// also meets 1.5 there and again takes 1, so ties do not depend on the direction of the slope.
struct LineCase {
  const char *name;
  Point from, to;
  PointSet pixels; // start point included, end point left out
};

// Worked out by hand from the exact line, rounding to nearest with ties to the smaller
// coordinate.
const LineCase kLines[] = {
    {"7 by 3", {0, 0}, {7, 3}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}}},
    {"8 by 3 (a tie at x 4)",
     {0, 0},
     {8, 3},
     {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 3}}},
    {"8 by -3 (the tie again goes up)",
     {0, 3},
     {8, 0},
     {{0, 3}, {1, 3}, {2, 2}, {3, 2}, {4, 1}, {5, 1}, {6, 1}, {7, 0}}},
    {"steep 3 by 8",
     {0, 0},
     {3, 8},
     {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}, {3, 7}}},
    {"steep -3 by 8",
     {3, 0},
     {0, 8},
     {{3, 0}, {3, 1}, {2, 2}, {2, 3}, {1, 4}, {1, 5}, {1, 6}, {0, 7}}},
    {"diagonal", {0, 0}, {4, 4}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
    {"horizontal", {0, 2}, {5, 2}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
    {"vertical", {4, 0}, {4, 3}, {{4, 0}, {4, 1}, {4, 2}}},
    {"one step", {0, 0}, {1, 0}, {{0, 0}}},
    {"no length", {2, 2}, {2, 2}, {}},
};

class Lines : public ::testing::TestWithParam<LineCase> {};

TEST_P(Lines, DrawTheStartPointAndLeaveOutTheEnd) {
  const LineCase &c = GetParam();
  const Point from{c.from.X + 2, c.from.Y + 2}, to{c.to.X + 2, c.to.Y + 2};
  EXPECT_EQ(DrawLine(from, to), Shifted(c.pixels, 2, 2));
}

// Only the ends trade places: 7 by 3 drawn backwards loses (0, 0) and gains (7, 3). The pixels
// between stay the same because ties go to the smaller coordinate and not to the one met first.
TEST_P(Lines, GiveTheSamePixelsBackwardsApartFromTheEndPoints) {
  const LineCase &c = GetParam();
  PointSet expected = c.pixels;
  // A line of no length draws nothing either way, so adding its end point would expect a pixel too
  // many.
  if (c.from != c.to) {
    expected.erase(c.from);
    expected.insert(c.to);
  }
  const Point from{c.from.X + 2, c.from.Y + 2}, to{c.to.X + 2, c.to.Y + 2};
  EXPECT_EQ(DrawLine(to, from), Shifted(expected, 2, 2));
}

INSTANTIATE_TEST_SUITE_P(Table, Lines, ::testing::ValuesIn(kLines));

TEST(LineTest, LineToMovesThePenEvenWhenNothingIsDrawn) {
  Surface s(6, 6);
  s.MoveTo(1, 2);
  EXPECT_EQ(s.PenX(), 1);
  EXPECT_EQ(s.PenY(), 2);
  s.SetPenStyle(PenStyle::Clear);
  s.LineTo(5, 4);
  EXPECT_EQ(s.PenX(), 5);
  EXPECT_EQ(s.PenY(), 4);
  s.SetPenStyle(PenStyle::Solid);
  s.LineTo(5, 0); // from (5, 4), where the clear line ended
  EXPECT_EQ(PixelsOf(s, kBlack), (PointSet{{5, 4}, {5, 3}, {5, 2}, {5, 1}}));
}

// NotXor shows a corner drawn twice, since the second write would bring back white. Each line
// leaves out its end and the next one starts there, so all three corners stay silver.
TEST(LineTest, ConnectedLinesDrawEachCornerOnce) {
  Surface s(6, 6);
  s.SetPenColor(kSilver);
  s.SetPenMode(PenMode::NotXor);
  s.MoveTo(1, 1);
  s.LineTo(4, 1);
  s.LineTo(4, 4);
  s.LineTo(1, 1);
  EXPECT_EQ(Picture(s), Rows({"......", ".ssss.", "..s.s.", "...ss.", "....s.", "......"}));
}

// Both lines are on for steps 0 to 2 and 6 to 7. The second starts its own count at (8, 0), giving
// rows 0 to 2 and then 6 and 7 in column 8.
TEST(LineTest, EachLineRestartsTheDottedPattern) {
  Surface s(10, 10);
  s.SetPenStyle(PenStyle::Dotted);
  s.SetBrushStyle(BrushStyle::Clear);
  s.MoveTo(0, 0);
  s.LineTo(8, 0);
  s.LineTo(8, 8);
  EXPECT_EQ(Picture(s),
            Rows({"###...###.", "........#.", "........#.", "..........", "..........",
                  "..........", "........#.", "........#.", "..........", ".........."}));
}

TEST(LineTest, DottedGapsTakeTheSolidBrushColour) {
  Surface s(10, 2);
  s.SetPenStyle(PenStyle::Dotted);
  s.SetBrushColor(kGreen);
  // Drawn leftward, the count starts at x = 9: 9 to 7 are on, 6 to 4 take the brush, 3 to 1 are
  // on, and the end at 0 stays white.
  s.MoveTo(9, 0);
  s.LineTo(0, 0);
  EXPECT_EQ(Picture(s), Rows({".###ooo###", ".........."}));
}

TEST(LineTest, WidePensCoverBandsAndIncludeTheEndPoint) {
  const struct {
    const char *name;
    int width;
    Point from, to;
    // Unlike the half-open boxes elsewhere, Right and Bottom are covered here. For width 4 from x
    // = 3 to 7, the band runs from 3 - 2 = 1 to 7 + 1 = 8.
    Rect covered; // inclusive
  } cases[] = {
      {"2, rightward", 2, {2, 5}, {8, 5}, {1, 4, 8, 5}},
      {"2, leftward", 2, {8, 5}, {2, 5}, {1, 4, 8, 5}},
      {"3, rightward", 3, {2, 5}, {8, 5}, {1, 4, 9, 6}},
      {"2, downward", 2, {5, 2}, {5, 8}, {4, 1, 5, 8}},
      {"3, upward", 3, {5, 8}, {5, 2}, {4, 1, 6, 9}},
      {"3, no length", 3, {5, 5}, {5, 5}, {4, 4, 6, 6}},
      {"4, rightward", 4, {3, 6}, {7, 6}, {1, 4, 8, 7}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // A dotted pen wider than one pixel must give the same unbroken band as a solid one.
    for (PenStyle style : {PenStyle::Solid, PenStyle::Dotted}) {
      Surface s(12, 12);
      s.SetPenWidth(c.width);
      s.SetPenStyle(style);
      s.MoveTo(c.from.X, c.from.Y);
      s.LineTo(c.to.X, c.to.Y);
      PointSet expected;
      for (int y = c.covered.Top; y <= c.covered.Bottom; ++y)
        for (int x = c.covered.Left; x <= c.covered.Right; ++x)
          expected.insert({x, y});
      EXPECT_EQ(PixelsOf(s, kBlack), expected);
    }
  }
}

TEST(LineTest, WideSlantedLinesAreSquaresOnThePathAndEndPoint) {
  // Every coordinate lies between 2 and 17, so even width 5 stays within 0 to 19 and the expected
  // squares need no clipping.
  const Point ends[][2] = {
      {{3, 3}, {17, 9}}, {{17, 9}, {3, 3}}, {{4, 16}, {9, 2}}, {{2, 2}, {15, 15}}};
  for (int width : {2, 3, 5}) {
    for (const auto &end : ends) {
      SCOPED_TRACE(::testing::Message()
                   << "width " << width << " from " << end[0].X << "," << end[0].Y);
      PointSet path = DrawLine(end[0], end[1], 1, 20);
      // The thin line left its end out, but the wide pen puts a square there too.
      path.insert(end[1]);
      PointSet expected;
      const int below = width / 2, above = width - 1 - width / 2;
      for (auto [px, py] : path)
        for (int y = py - below; y <= py + above; ++y)
          for (int x = px - below; x <= px + above; ++x)
            expected.insert({x, y});
      EXPECT_EQ(DrawLine(end[0], end[1], width, 20), expected);
    }
  }
}

// The distance between these ends is 2^32 - 1, which does not fit in an int. The flat line rises
// by 2 over that length, so near x = 0 it is about halfway, at row 1.
TEST(LineTest, HugeLinesKeepTheirSlopeAcrossTheSurface) {
  Surface s(6, 6);
  s.MoveTo(INT_MIN, INT_MIN);
  s.LineTo(INT_MAX, INT_MAX);
  EXPECT_EQ(PixelsOf(s, kBlack), (PointSet{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}));

  Surface flat(6, 3);
  flat.MoveTo(INT_MIN, 0);
  flat.LineTo(INT_MAX, 2); // crosses row 1 around x = 0
  EXPECT_EQ(Picture(flat), Rows({"......", "######", "......"}));
}

// The settings are captured by value, so the returned function can sit in a static table after the
// arguments are gone.
Draw Line(int width, PenStyle style, BrushStyle brush, Point from, Point to) {
  return [=](Surface &s) {
    s.SetPenColor(kSilver);
    s.SetPenWidth(width);
    s.SetPenStyle(style);
    // The colour must come before the style: setting a brush colour makes the brush solid and
    // would undo a clear style.
    s.SetBrushColor(kGreen);
    s.SetBrushStyle(brush);
    s.MoveTo(from.X, from.Y);
    s.LineTo(to.X, to.Y);
  };
}

const Figure kLineFigures[] = {
    {"shallow", Line(1, PenStyle::Solid, BrushStyle::Solid, {2, 3}, {37, 20})},
    {"steep", Line(1, PenStyle::Solid, BrushStyle::Solid, {30, 39}, {21, 0})},
    {"dotted, brush", Line(1, PenStyle::Dotted, BrushStyle::Solid, {2, 30}, {38, 9})},
    {"dotted, clear brush", Line(1, PenStyle::Dotted, BrushStyle::Clear, {0, 0}, {39, 39})},
    {"width 2", Line(2, PenStyle::Solid, BrushStyle::Solid, {3, 35}, {36, 14})},
    {"width 3", Line(3, PenStyle::Solid, BrushStyle::Solid, {20, 2}, {11, 37})},
    {"width 6 dotted", Line(6, PenStyle::Dotted, BrushStyle::Solid, {5, 5}, {34, 30})},
    {"across the surface", Line(1, PenStyle::Solid, BrushStyle::Solid, {-50, 7}, {90, 33})},
    {"huge", Line(1, PenStyle::Solid, BrushStyle::Solid, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX})},
    {"huge dotted", Line(1, PenStyle::Dotted, BrushStyle::Solid, {INT_MAX, 12}, {INT_MIN, 20})},
    {"huge wide", Line(3, PenStyle::Solid, BrushStyle::Solid, {15, INT_MIN}, {18, INT_MAX})},
    {"huge pen", Line(INT_MAX, PenStyle::Solid, BrushStyle::Solid, {15, 20}, {19, 22})},
};

class LineFigures : public ::testing::TestWithParam<Figure> {};

TEST_P(LineFigures, NotXorTwiceRestoresEveryPixel) {
  ExpectNotXorUndoesItself(GetParam());
}
TEST_P(LineFigures, WritesStayInsideTheClip) {
  ExpectStaysInsideClip(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, LineFigures, ::testing::ValuesIn(kLineFigures));

// The pixels a 1-pixel line from `from` to `to` leaves inside `clip`: at each step k along
// the major axis (end point left out), the nearest integer to the exact minor coordinate,
// the smaller one on a tie; worked out by comparing remainders.
PointSet ExactLine(Point from, Point to, Rect clip) {
  using i128 = __int128;
  // Widened before subtracting, because the difference between two ints can reach 2^32 - 1.
  const long long dx = static_cast<long long>(to.X) - from.X;
  const long long dy = static_cast<long long>(to.Y) - from.Y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  // `length` is made positive, while `rise` keeps its sign, so the slope's direction is carried by
  // `rise` alone. Equal distances count as x-major.
  const long long length = std::llabs(xMajor ? dx : dy), rise = xMajor ? dy : dx;
  const long long major0 = xMajor ? from.X : from.Y;
  const long long minor0 = xMajor ? from.Y : from.X;
  const long long step = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const long long lo = xMajor ? clip.Left : clip.Top, hi = xMajor ? clip.Right : clip.Bottom;
  PointSet pixels;
  for (long long major = lo; major < hi; ++major) {
    // k counts steps from the start in the drawing direction, so positions before the start are
    // negative. A line of no length skips every k, which also keeps the divisions below from
    // dividing by zero.
    const long long k = (major - major0) * step;
    if (k < 0 || k >= length)
      continue;
    // Both factors can come near 2^32, so the product, doubled further down, does not fit in 64
    // bits.
    const i128 exact = static_cast<i128>(rise) * k; // the minor offset is exact / length
    // Division drops the fraction toward zero, so a negative result needs one step down to be the
    // floor. With rise -3, length 8 and k = 1, exact is -3 and below goes from 0 to -1; twice the
    // rest is 10, over 8, so the minor offset becomes 0.
    i128 below = exact / length;
    if (below * length > exact)
      --below;
    const i128 twiceRest = 2 * (exact - below * length);
    // The strict comparison sends ties down: rise 3, length 8 and k = 4 leave a rest of 4, and 8 >
    // 8 is false, so the offset stays 1.
    const long long minor = minor0 + static_cast<long long>(twiceRest > length ? below + 1 : below);
    const long long x = xMajor ? major : minor, y = xMajor ? minor : major;
    if (x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom)
      pixels.insert({static_cast<int>(x), static_cast<int>(y)});
  }
  return pixels;
}

// Lines from far outside, most of them crossing the surface, with and without a clip: the
// pixels inside stay on the exact line all the way, however far its start lies.
TEST(LineTest, LinesFromFarAwayStayOnTheExactLineInsideTheClip) {
  // The fixed seed makes every run draw the same 400 lines, so a failure can be repeated.
  std::mt19937 rnd(7);
  // A quarter of the values lie within 4 of the ends of int, a quarter within a million of zero,
  // and the rest within 200.
  auto far = [&rnd]() -> int {
    switch (rnd() % 4) {
    case 0:
      return rnd() % 2 ? INT_MAX - static_cast<int>(rnd() % 5)
                       : INT_MIN + static_cast<int>(rnd() % 5);
    case 1:
      return static_cast<int>(rnd() % 2000001) - 1000000;
    default:
      return static_cast<int>(rnd() % 401) - 200;
    }
  };
  for (int i = 0; i < 400; ++i) {
    Surface s(64, 48);
    if (i % 2)
      s.SetClipRect({static_cast<int>(rnd() % 20), static_cast<int>(rnd() % 20),
                     40 + static_cast<int>(rnd() % 30), 30 + static_cast<int>(rnd() % 20)});
    // Through a point of the surface: the far end mirrored about it, where int allows.
    const Point from{far(), far()};
    const Point centre{static_cast<int>(rnd() % 64), static_cast<int>(rnd() % 48)};
    // Reflects a about c: -200 about 30 gives 260. The sum is done in 64 bits and clamped, since
    // reflecting INT_MIN would pass INT_MAX.
    auto mirrored = [](int a, int c) {
      return static_cast<int>(std::clamp<long long>(2LL * c - a, INT_MIN, INT_MAX));
    };
    const Point to = i % 3 == 0 ? Point{far(), far()}
                                : Point{mirrored(from.X, centre.X), mirrored(from.Y, centre.Y)};
    s.MoveTo(from.X, from.Y);
    s.LineTo(to.X, to.Y);
    // The clip is read back from the surface because the requested one may reach past its 64 x 48
    // pixels.
    EXPECT_EQ(PixelsOf(s, kBlack), ExactLine(from, to, s.ClipRect()))
        << "from (" << from.X << ", " << from.Y << ") to (" << to.X << ", " << to.Y << ")";
  }
}

} // namespace
} // namespace causim::test
