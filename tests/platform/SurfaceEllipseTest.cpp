// Ellipses of the drawing surface: the reference circle, shape properties, pens, clipping.
#include "SurfaceTestSupport.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <map>
#include <thread>
#include <utility>
#include <vector>

namespace causim::test {
namespace {

// Draws ellipses on small surfaces and checks the pixels against a reference picture, against
// geometric properties, or against a second drawing. One table of boxes runs through the property
// tests, where the one-pixel outline is the base from which wide-pen and no-outline results are
// derived. A second table of named figures goes through the shared NotXor and clipping checks.
// Boxes leave out their right and bottom edges, so a box from 10 to 31 covers pixels 10 to 30. The
// last test compares repeated drawing on one thread with drawing on new threads.
struct OutlineRun {
  int from, to;
};

TEST(EllipseTest, CircleOfBox10To31MatchesTheReferenceRowByRow) {
  // Outline runs of rows 10..20; rows 21..30 mirror rows 19..10.
  const std::map<int, std::vector<OutlineRun>> upper = {
      {10, {{17, 23}}},           {11, {{15, 16}, {24, 25}}}, {12, {{14, 14}, {26, 26}}},
      {13, {{13, 13}, {27, 27}}}, {14, {{12, 12}, {28, 28}}}, {15, {{11, 11}, {29, 29}}},
      {16, {{11, 11}, {29, 29}}}, {17, {{10, 10}, {30, 30}}}, {18, {{10, 10}, {30, 30}}},
      {19, {{10, 10}, {30, 30}}}, {20, {{10, 10}, {30, 30}}},
  };
  // Builds the picture from the upper half: row 30 looks up 40 - 30 = 10, while row 31 looks up 9,
  // finds nothing and stays blank. Only rows with two runs have an interior; row 12 has outline at
  // 14 and 26 and brush from 15 to 25. Row 10 is one run and gets no brush.
  std::string expected;
  for (int y = 0; y < 41; ++y) {
    std::string row(41, '.');
    const int mirrored = y > 20 ? 40 - y : y;
    if (auto found = upper.find(mirrored); found != upper.end()) {
      for (const OutlineRun &r : found->second)
        std::fill(row.begin() + r.from, row.begin() + r.to + 1, '#');
      if (found->second.size() == 2)
        std::fill(row.begin() + found->second[0].to + 1, row.begin() + found->second[1].from, 'o');
    }
    expected += row + '\n';
  }
  Surface s(41, 41);
  s.SetBrushColor(kGreen);
  s.Ellipse(10, 10, 31, 31);
  EXPECT_EQ(Picture(s), expected);
}

// Pixels reachable from the surface's border through 4-connected pixels of other colours
// than `wall`: whatever an 8-connected outline does not enclose.
PointSet Outside(const Surface &s, TColor wall) {
  // A flood fill from the border. It moves in four directions because an outline joined only by
  // corners would let a diagonal step slip through. A pixel enters `seen` when it is queued, so
  // corners seeded twice and pixels reached from several sides are queued once.
  PointSet seen;
  std::deque<Point> todo;
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= s.Width() || y >= s.Height())
      return;
    if (s.Pixel(x, y) == wall || !seen.insert({x, y}).second)
      return;
    todo.push_back({x, y});
  };
  for (int x = 0; x < s.Width(); ++x)
    visit(x, 0), visit(x, s.Height() - 1);
  for (int y = 0; y < s.Height(); ++y)
    visit(0, y), visit(s.Width() - 1, y);
  while (!todo.empty()) {
    auto [x, y] = todo.front();
    todo.pop_front();
    visit(x + 1, y), visit(x - 1, y), visit(x, y + 1), visit(x, y - 1);
  }
  return seen;
}

// Counts the set's pixels among the eight around p; p itself is skipped, so a lone pixel gives 0.
int Neighbours(const PointSet &set, Point p) {
  int n = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if ((dx || dy) && set.count({p.X + dx, p.Y + dy}))
        ++n;
  return n;
}

// Walks from one pixel of the set through its eight neighbours and compares the number reached
// with the size of the set. An empty set counts as not connected, so a drawing that left no
// outline cannot pass.
bool Connected(const PointSet &set) {
  if (set.empty())
    return false;
  PointSet seen{*set.begin()};
  std::vector<Point> todo{*set.begin()};
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (set.count({x + dx, y + dy}) && seen.insert({x + dx, y + dy}).second)
          todo.push_back({x + dx, y + dy});
  }
  return seen.size() == set.size();
}

// The boxes mix odd and even sizes, because an odd side has a middle pixel and an even one does
// not. Two of them are three pixels thin, and some lie close enough to the edge for wide pens to
// be cut off there.
const Rect kBoxes[] = {
    {3, 3, 24, 24}, {3, 3, 23, 23}, {2, 5, 37, 16}, {5, 2, 14, 38}, {2, 2, 33, 10}, {4, 4, 7, 30},
    {3, 6, 36, 9},  {1, 1, 39, 39}, {2, 2, 6, 6},   {3, 3, 8, 8},   {6, 3, 30, 38}, {1, 8, 40, 30},
};

class EllipseBoxes : public ::testing::TestWithParam<Rect> {};

// The mirror of x is Left + Right - 1 - x, as Right is exclusive: in a box from 3 to 24, column 3
// pairs with 23. The extremes found must give back the box itself, so the outline has to touch all
// four sides.
TEST_P(EllipseBoxes, OutlineFillsItsBoxSymmetricallyAsOneClosedCurve) {
  const Rect b = GetParam();
  Surface s(41, 41);
  s.SetBrushColor(kGreen);
  s.Ellipse(b.Left, b.Top, b.Right, b.Bottom);
  const PointSet outline = PixelsOf(s, kBlack);
  int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
  for (Point p : outline) {
    left = std::min(left, p.X), right = std::max(right, p.X);
    top = std::min(top, p.Y), bottom = std::max(bottom, p.Y);
    EXPECT_TRUE(outline.count({b.Left + b.Right - 1 - p.X, p.Y})) << "x mirror";
    EXPECT_TRUE(outline.count({p.X, b.Top + b.Bottom - 1 - p.Y})) << "y mirror";
    // Ellipses three pixels thin end in one-pixel spikes at their tips.
    if (b.Width() > 3 && b.Height() > 3) {
      // On a closed curve a pixel has one neighbour before it and one after it, so fewer than two
      // means the outline is broken there.
      EXPECT_GE(Neighbours(outline, p), 2) << "loose end at " << p.X << "," << p.Y;
    }
  }
  EXPECT_EQ((Rect{left, top, right + 1, bottom + 1}), b);
  EXPECT_TRUE(Connected(outline));

  // The brush covers exactly what the outline encloses.
  const PointSet outside = Outside(s, kBlack);
  // Each pixel off the outline must be white if the flood reached it and green if not, which
  // catches both gaps in the fill and brush colour spilled outside.
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      if (outline.count({x, y}))
        continue;
      EXPECT_EQ(s.Pixel(x, y), outside.count({x, y}) ? kWhite : kGreen) << x << "," << y;
    }
}

TEST_P(EllipseBoxes, WidePensCoverSquaresOnTheThinOutline) {
  const Rect b = GetParam();
  Surface thin(41, 41);
  thin.SetBrushColor(kGreen);
  thin.Ellipse(b.Left, b.Top, b.Right, b.Bottom);
  const PointSet outline = PixelsOf(thin, kBlack), inside = PixelsOf(thin, kGreen);
  for (int width : {2, 3, 4}) {
    SCOPED_TRACE(width);
    // An even width has no middle pixel, and the extra one goes to the left and top. Width 4
    // covers p - 2 to p + 1, width 3 covers p - 1 to p + 1, and width 2 covers p - 1 and p.
    const int below = width / 2, above = width - 1 - width / 2;
    PointSet band;
    for (auto [px, py] : outline)
      for (int y = py - below; y <= py + above; ++y)
        for (int x = px - below; x <= px + above; ++x)
          if (x >= 0 && y >= 0 && x < 41 && y < 41)
            band.insert({x, y});
    // The wide outline wins over the brush, so green remains only where the thin figure was green
    // and the band does not reach.
    PointSet fill;
    for (Point p : inside)
      if (!band.count(p))
        fill.insert(p);
    Surface s(41, 41);
    s.SetBrushColor(kGreen);
    s.SetPenWidth(width);
    s.Ellipse(b.Left, b.Top, b.Right, b.Bottom);
    EXPECT_EQ(PixelsOf(s, kBlack), band);
    EXPECT_EQ(PixelsOf(s, kGreen), fill);
  }
}

// With a clear pen the box loses its last column and row. The expected area is the outline and the
// inside of an ellipse drawn in that smaller box, all in brush colour.
TEST_P(EllipseBoxes, WithoutOutlineTheBrushCoversTheFigureOfTheBoxOneSmaller) {
  const Rect b = GetParam();
  Surface smaller(41, 41);
  smaller.SetBrushColor(kGreen);
  smaller.Ellipse(b.Left, b.Top, b.Right - 1, b.Bottom - 1);
  PointSet expected = PixelsOf(smaller, kGreen);
  for (Point p : PixelsOf(smaller, kBlack))
    expected.insert(p);
  Surface s(41, 41);
  s.SetPenStyle(PenStyle::Clear);
  s.SetBrushColor(kGreen);
  s.Ellipse(b.Left, b.Top, b.Right, b.Bottom);
  EXPECT_EQ(PixelsOf(s, kGreen), expected);
  EXPECT_EQ(PixelsOf(s, kBlack).size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, EllipseBoxes, ::testing::ValuesIn(kBoxes));

// The dotted walk starts at the top and runs counter-clockwise: ordering the outline by the
// angle seen from the centre gives the walk, and every third run of three pixels is on.
TEST(EllipseTest, DottedPatternRunsOnAroundTheOutlineFromTheTop) {
  const Rect boxes[] = {{3, 3, 24, 24}, {3, 3, 23, 23}, {2, 5, 37, 16}, {5, 2, 14, 38},
                        {1, 1, 40, 40}, {2, 8, 39, 30}, {7, 7, 33, 33}};
  for (const Rect &b : boxes) {
    SCOPED_TRACE(::testing::Message()
                 << b.Left << "," << b.Top << "," << b.Right << "," << b.Bottom);
    Surface solid(41, 41), dotted(41, 41);
    solid.SetBrushStyle(BrushStyle::Clear);
    solid.Ellipse(b.Left, b.Top, b.Right, b.Bottom);
    dotted.SetBrushStyle(BrushStyle::Clear);
    dotted.SetPenStyle(PenStyle::Dotted);
    dotted.Ellipse(b.Left, b.Top, b.Right, b.Bottom);

    // The centre is taken between the first and last pixel: 3 to 24 gives 13, while 3 to 23 gives
    // 12.5 and has no pixel exactly at the top.
    const double cx = (b.Left + b.Right - 1) / 2.0, cy = (b.Top + b.Bottom - 1) / 2.0;
    std::vector<std::pair<double, Point>> walk;
    for (Point p : PixelsOf(solid, kBlack)) {
      // Screen y grows downwards, so cy - p.Y makes angles grow counter-clockwise, and taking off
      // a quarter turn puts zero at the top. The small tolerance keeps a top pixel with a tiny
      // negative rounding error at the start of the walk instead of sending it to the end.
      double angle = std::atan2(cy - p.Y, p.X - cx) - M_PI / 2;
      if (angle < -1e-9)
        angle += 2 * M_PI;
      walk.push_back({angle, p});
    }
    std::sort(walk.begin(), walk.end());
    // Two pixels at the same angle would have no clear order, and the index used for the pattern
    // below would mean nothing.
    for (std::size_t i = 1; i < walk.size(); ++i)
      ASSERT_GT(walk[i].first - walk[i - 1].first, 1e-12) << "two pixels on one ray";
    for (std::size_t i = 0; i < walk.size(); ++i) {
      const Point p = walk[i].second;
      EXPECT_EQ(dotted.Pixel(p.X, p.Y), i % 6 < 3 ? kBlack : kWhite)
          << "walk index " << i << " at " << p.X << "," << p.Y;
    }
    // Counting the black pixels also catches any drawn off the outline. A walk of 64 pixels would
    // have ten full periods and four left over, giving 30 + 3 = 33.
    EXPECT_EQ(PixelsOf(dotted, kBlack).size(),
              (walk.size() / 6) * 3 + std::min<std::size_t>(walk.size() % 6, 3));
  }
}

TEST(EllipseTest, DottedGapsTakeTheSolidBrushColour) {
  Surface s(30, 30);
  s.SetPenStyle(PenStyle::Dotted);
  s.SetBrushColor(kGreen);
  s.Ellipse(3, 3, 27, 20);
  Surface solid(30, 30);
  solid.SetBrushColor(kGreen);
  solid.Ellipse(3, 3, 27, 20);
  // Black and green together must cover the same pixels as with a solid pen, while black alone
  // must cover fewer: the gaps change colour and leave no holes.
  PointSet figure = PixelsOf(s, kBlack);
  for (Point p : PixelsOf(s, kGreen))
    figure.insert(p);
  PointSet expected = PixelsOf(solid, kBlack);
  for (Point p : PixelsOf(solid, kGreen))
    expected.insert(p);
  EXPECT_EQ(figure, expected);
  EXPECT_LT(PixelsOf(s, kBlack).size(), PixelsOf(solid, kBlack).size());
}

TEST(EllipseTest, SymbolCircleLiesInTheTwentyPixelBox) {
  const int X = 20, Y = 15;
  Surface s(40, 40);
  s.SetBrushStyle(BrushStyle::Clear);
  s.Ellipse(X - 10, Y - 10, X + 10, Y + 10);
  const PointSet outline = PixelsOf(s, kBlack);
  int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
  for (auto [x, y] : outline) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  EXPECT_EQ((Rect{left, top, right + 1, bottom + 1}), (Rect{X - 10, Y - 10, X + 10, Y + 10}));
}

// Such boxes have no room for an interior, so no green may appear. The box from (4, 1) to (9, 3)
// becomes two full rows of five outline pixels.
TEST(EllipseTest, BoxesTwoPixelsThinOrLessAreFilledByTheOutline) {
  Surface s(10, 10);
  s.SetBrushColor(kGreen);
  s.Ellipse(2, 2, 3, 9); // one column
  s.Ellipse(4, 1, 9, 3); // two rows
  s.Ellipse(5, 5, 7, 8); // two columns
  s.Ellipse(8, 4, 8, 9); // no width
  s.Ellipse(0, 9, 9, 9); // no height
  EXPECT_EQ(Picture(s),
            Rows({"..........", "....#####.", "..#.#####.", "..#.......", "..#.......",
                  "..#..##...", "..#..##...", "..#..##...", "..#.......", ".........."}));
  for (int w = -2; w <= 4; ++w)
    for (int h = -2; h <= 4; ++h) {
      // Sizes from -2 to 4 include empty and reversed boxes. No pixels are compared here; the
      // calls only have to return.
      Surface tiny(6, 6);
      tiny.SetPenWidth(2);
      tiny.Ellipse(1, 1, 1 + w, 1 + h);
      tiny.SetPenStyle(PenStyle::Dotted);
      tiny.SetPenWidth(1);
      tiny.Ellipse(1, 1, 1 + w, 1 + h);
    }
}

// The width here is 2^32 - 1, more than an int can hold. The outline lies far away, so all 6 x 10
// = 60 pixels are brush.
TEST(EllipseTest, HugeEllipsesFillTheSurfaceAroundTheirCentre) {
  Surface s(6, 10);
  s.SetBrushColor(kGreen);
  s.SetPenStyle(PenStyle::Dotted);
  s.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(PixelsOf(s, kGreen).size(), 60u);

  Surface flat(6, 10);
  flat.SetBrushColor(kGreen);
  // The centre falls at x = -1, right beside the surface, where so wide a curve is flat: row 2 and
  // row 7 are solid outline across all six columns.
  flat.Ellipse(INT_MIN, 2, INT_MAX, 8); // its top and bottom pass over the surface
  EXPECT_EQ(Picture(flat), Rows({"......", "......", "######", "oooooo", "oooooo", "oooooo",
                                 "oooooo", "######", "......", "......"}));
}

Draw Oval(int width, PenStyle pen, BrushStyle brush, Rect r = {4, 6, 33, 27}) {
  return ClosedFigure(Closed::Oval, width, pen, brush, r);
}

const Figure kEllipses[] = {
    {"solid, brush", Oval(1, PenStyle::Solid, BrushStyle::Solid)},
    {"circle", Oval(1, PenStyle::Solid, BrushStyle::Solid, {5, 5, 26, 26})},
    {"solid, clear brush", Oval(1, PenStyle::Solid, BrushStyle::Clear)},
    {"dotted, brush", Oval(1, PenStyle::Dotted, BrushStyle::Solid)},
    {"dotted, clear brush", Oval(1, PenStyle::Dotted, BrushStyle::Clear, {3, 3, 23, 23})},
    {"width 2", Oval(2, PenStyle::Solid, BrushStyle::Solid)},
    {"width 3", Oval(3, PenStyle::Dotted, BrushStyle::Solid, {10, 10, 30, 30})},
    {"width 9", Oval(9, PenStyle::Solid, BrushStyle::Solid)},
    {"no outline", Oval(1, PenStyle::Clear, BrushStyle::Solid)},
    {"thin", Oval(2, PenStyle::Solid, BrushStyle::Solid, {8, 2, 11, 37})},
    {"outside the surface", Oval(3, PenStyle::Solid, BrushStyle::Solid, {-30, -9, 45, 50})},
    {"huge", Oval(2, PenStyle::Solid, BrushStyle::Solid, {INT_MIN, INT_MIN, INT_MAX, INT_MAX})},
    {"huge dotted", Oval(1, PenStyle::Dotted, BrushStyle::Solid, {INT_MIN, 3, INT_MAX, 33})},
    {"huge, tall", Oval(1, PenStyle::Dotted, BrushStyle::Clear, {10, INT_MIN, 30, INT_MAX})},
    {"huge pen", Oval(INT_MAX, PenStyle::Solid, BrushStyle::Solid)},
};

class EllipseFigures : public ::testing::TestWithParam<Figure> {};

TEST_P(EllipseFigures, NotXorTwiceRestoresEveryPixel) {
  ExpectNotXorUndoesItself(GetParam());
}
TEST_P(EllipseFigures, WritesStayInsideTheClip) {
  ExpectStaysInsideClip(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, EllipseFigures, ::testing::ValuesIn(kEllipses));

// An ellipse's outline depends on its size alone and is kept for the sizes drawn last: one
// drawn after many others of near sizes (same width, same height, swapped) must be the one
// a thread that drew nothing before draws, dotted walk included.
TEST(EllipseTest, EachSizeDrawsAsFreshAfterManyOthers) {
  // The largest sizes run past the 70-pixel surface, so outlines cut off at its edge are compared
  // too.
  auto draw = [](int w, int h) {
    Surface s(70, 70);
    s.SetBrushColor(kGreen);
    s.SetPenStyle(PenStyle::Dotted);
    s.Ellipse(2, 3, 2 + w, 3 + h);
    return Snapshot(s);
  };
  std::vector<std::pair<int, int>> sizes;
  for (int w = 3; w < 60; w += 7)
    for (int h : {w, w + 1, w + 12})
      sizes.push_back({w, h}), sizes.push_back({h, w});
  std::vector<Pixels> fresh;
  // Each thread is joined before the next starts, so `fresh` needs no lock and keeps the order of
  // `sizes`, which the comparison by index relies on.
  for (auto [w, h] : sizes)
    std::thread([&] { fresh.push_back(draw(w, h)); }).join();
  // The second pass draws each size again after the whole list has gone by on this thread.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < sizes.size(); ++i)
      EXPECT_EQ(draw(sizes[i].first, sizes[i].second), fresh[i])
          << sizes[i].first << " x " << sizes[i].second << ", pass " << pass;
}

} // namespace
} // namespace causim::test
