// Rectangles, plain fills, raster modes and clipping of the drawing surface.
#include "SurfaceTestSupport.h"

#include <climits>

namespace causim::test {
namespace {

// Exercises the surface itself and then its rectangles, comparing small drawings with text
// pictures in which '.' is white, '#' black, 'o' green and 's' silver. The first tests fix the
// rules the others lean on: pixel format, clip, what a resize keeps, and how brush colour affects
// style. Rectangle tests then cover corner order, clear pens and brushes, thin boxes, wide bands
// and the dotted walk. The raster mode tests check NotXor values, and a table of named figures
// runs through the shared NotXor and clipping checks.
TEST(SurfaceTest, StartsWhiteWithTheWholeSurfaceAsClip) {
  Surface s(5, 3);
  EXPECT_EQ(Picture(s), Rows({".....", ".....", "....."}));
  EXPECT_EQ(s.ClipRect(), (Rect{0, 0, 5, 3}));
  EXPECT_EQ(s.Pixel(-1, 0), kWhite);
  EXPECT_EQ(s.Pixel(5, 2), kWhite);
}

// A pixel is one 32-bit value with 0xFF on top, then red, green and blue, so RGB(1, 2, 3) is
// stored as 0xFF010203. Two pixels of four bytes make a line of 8 bytes.
TEST(SurfaceTest, StoresPixelsAsRgb32) {
  Surface s(2, 1);
  s.SetPixel(0, 0, RGB(255, 0, 0));
  s.SetPixel(1, 0, RGB(1, 2, 3));
  EXPECT_EQ(s.Bits()[0], 0xFFFF0000u);
  EXPECT_EQ(s.Bits()[1], 0xFF010203u);
  EXPECT_EQ(s.BytesPerLine(), 8);
}

TEST(SurfaceTest, SetPixelCopiesWhateverThePenMode) {
  Surface s(2, 1);
  s.SetPenMode(PenMode::NotXor);
  s.SetPixel(0, 0, kSilver);
  // The second write shows the mode is ignored: under NotXor it would have turned the pixel white
  // again.
  s.SetPixel(0, 0, kSilver);
  EXPECT_EQ(s.Pixel(0, 0), kSilver);
  s.SetPixel(-1, 0, kBlack); // outside: ignored
  s.SetPixel(INT_MAX, INT_MIN, kBlack);
  EXPECT_EQ(Picture(s), Rows({"s."}));
}

// A clip that sticks out is cut to the surface: -5 to 50 becomes 0 to 10 across, while 2 to 6 down
// is kept. An inverted one becomes empty and is not turned round as a rectangle's corners are, so
// the fill afterwards leaves no pixel.
TEST(SurfaceTest, ClipRectIsKeptInsideTheSurface) {
  Surface s(10, 8);
  s.SetClipRect({-5, 2, 50, 6});
  EXPECT_EQ(s.ClipRect(), (Rect{0, 2, 10, 6}));
  s.SetClipRect({7, 5, 3, 1}); // inverted: empty
  EXPECT_EQ(s.ClipRect().Right, s.ClipRect().Left);
  s.SetBrushColor(kBlack);
  s.FillRect(0, 0, 10, 8);
  EXPECT_EQ(PixelsOf(s, kBlack).size(), 0u);
}

TEST(SurfaceTest, ResizeWhitensAndResetsTheClipButKeepsPenAndBrush) {
  Surface s(4, 4);
  s.SetPenColor(kRed);
  s.SetPenWidth(3);
  s.SetPenStyle(PenStyle::Dotted);
  s.SetPenMode(PenMode::NotXor);
  s.SetBrushColor(kGreen);
  s.SetFontColor(kBlue);
  // Painted green first, so that the white picture after the resize proves the pixels were
  // cleared.
  s.FillRect(0, 0, 4, 4);
  s.SetClipRect({1, 1, 2, 2});
  s.Resize(6, 3);
  EXPECT_EQ(Picture(s), Rows({"......", "......", "......"}));
  EXPECT_EQ(s.ClipRect(), (Rect{0, 0, 6, 3}));
  EXPECT_EQ(s.PenColor(), kRed);
  EXPECT_EQ(s.PenWidth(), 3);
  EXPECT_EQ(s.GetPenStyle(), PenStyle::Dotted);
  EXPECT_EQ(s.GetPenMode(), PenMode::NotXor);
  EXPECT_EQ(s.BrushColor(), kGreen);
  EXPECT_EQ(s.GetBrushStyle(), BrushStyle::Solid);
  EXPECT_EQ(s.FontColor(), kBlue);
  // A negative width counts as zero. Drawing on the resulting surface has no pixels to compare and
  // only has to return.
  s.Resize(-3, 2);
  EXPECT_EQ(s.Width(), 0);
  s.Rectangle(0, 0, 5, 5); // nothing to draw on
}

// Callers who want a clear brush must therefore set the style after the colour, as the tests below
// do.
TEST(SurfaceTest, SettingABrushColourMakesTheBrushSolid) {
  Surface s(1, 1);
  s.SetBrushStyle(BrushStyle::Clear);
  s.SetBrushColor(kSilver);
  EXPECT_EQ(s.GetBrushStyle(), BrushStyle::Solid);
}

// Each case draws the same box with its corners in a different order.
class RectangleCorners : public ::testing::TestWithParam<Rect> {};

// The box from (1, 1) to (6, 5) has its outline on columns 1 and 5 and rows 1 and 4. All four
// corner orders must give this picture, so the corners are sorted before the exclusive edges are
// applied.
TEST_P(RectangleCorners, OutlineAlongLeftAndTopAndOneInsideRightAndBottom) {
  Surface s(8, 7);
  s.SetBrushColor(kGreen);
  const Rect r = GetParam();
  s.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
  EXPECT_EQ(Picture(s), Rows({"........", //
                              ".#####..", //
                              ".#ooo#..", //
                              ".#ooo#..", //
                              ".#####..", //
                              "........", //
                              "........"}));
}

INSTANTIATE_TEST_SUITE_P(AnyOrder, RectangleCorners,
                         ::testing::Values(Rect{1, 1, 6, 5}, Rect{6, 5, 1, 1}, Rect{6, 1, 1, 5},
                                           Rect{1, 5, 6, 1}));

TEST(RectangleTest, ClearBrushDrawsOnlyTheOutline) {
  Surface s(8, 7);
  s.SetBrushStyle(BrushStyle::Clear);
  s.Rectangle(1, 1, 6, 5);
  EXPECT_EQ(Picture(s), Rows({"........", ".#####..", ".#...#..", ".#...#..", ".#####..",
                              "........", "........"}));
}

// Without an outline the box from (1, 1) to (6, 5) fills columns 1 to 4 and rows 1 to 3, one less
// each way than the outlined figure covers. The corners are given reversed to show that the lost
// column and row are still the right and bottom ones.
TEST(RectangleTest, ClearPenFillsOneColumnAndRowLess) {
  Surface s(8, 7);
  s.SetPenStyle(PenStyle::Clear);
  s.SetBrushColor(kGreen);
  s.Rectangle(6, 5, 1, 1);
  EXPECT_EQ(Picture(s), Rows({"........", ".oooo...", ".oooo...", ".oooo...", "........",
                              "........", "........"}));
  s.SetBrushColor(kRed);
  s.SetBrushStyle(BrushStyle::Clear);
  s.Rectangle(0, 0, 8, 7); // neither outline nor fill
  EXPECT_EQ(PixelsOf(s, kRed).size(), 0u);
}

// FillRect covers columns 1 to 5 and rows 1 to 4, the full box that Rectangle with a clear pen
// would fall short of. The black background makes the mode visible, since NotXor there would give
// the inverse of green.
TEST(RectangleTest, FillRectCoversTheBoxInCopyModeWhateverPenAndBrushStyle) {
  Surface s(8, 7);
  s.SetBrushColor(kBlack);
  s.FillRect(0, 0, 8, 7);
  s.SetPenMode(PenMode::NotXor);
  s.SetPenStyle(PenStyle::Clear);
  s.SetBrushColor(kGreen);
  s.SetBrushStyle(BrushStyle::Clear);
  s.FillRect(6, 5, 1, 1);
  EXPECT_EQ(Picture(s), Rows({"########", "#ooooo##", "#ooooo##", "#ooooo##", "#ooooo##",
                              "########", "########"}));
}

// When a box is one or two pixels thin, outline pixels take up all of it and no green shows. The
// reversed box (5, 5) to (3, 4) becomes columns 3 and 4 of row 4.
TEST(RectangleTest, OneColumnOrOneRowBoxesAreLinesAndEmptyBoxesNothing) {
  Surface s(8, 7);
  s.SetBrushColor(kGreen);
  s.Rectangle(1, 1, 2, 6); // one column
  s.Rectangle(3, 2, 8, 3); // one row
  s.Rectangle(5, 5, 3, 4); // two by one, corners reversed
  s.Rectangle(7, 0, 7, 6); // no width
  s.Rectangle(0, 6, 8, 6); // no height
  EXPECT_EQ(Picture(s), Rows({"........", ".#......", ".#.#####", ".#......", ".#.##...",
                              ".#......", "........"}));
}

// The picture is the whole 12 x 11 surface as text, one line for each row.
struct WidePen {
  int width;
  const char *picture;
};

class RectangleWidePen : public ::testing::TestWithParam<WidePen> {};

// The thin outline would lie on columns 3 and 8 and rows 3 and 7. Width 2 spreads it to columns 2
// to 3 and 7 to 8, leaving brush on columns 4 to 6. Width 3 spreads it by one on both sides,
// leaving only columns 5 and 6 of row 5.
TEST_P(RectangleWidePen, BandsAroundTheOutlineAndFillInside) {
  for (PenStyle style : {PenStyle::Solid, PenStyle::Dotted}) { // wide dotted pens are solid
    Surface s(12, 11);
    s.SetBrushColor(kGreen);
    s.SetPenWidth(GetParam().width);
    s.SetPenStyle(style);
    s.Rectangle(3, 3, 9, 8);
    EXPECT_EQ(Picture(s), GetParam().picture);
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, RectangleWidePen,
                         ::testing::Values(WidePen{2, "............\n"
                                                      "............\n"
                                                      "..#######...\n"
                                                      "..#######...\n"
                                                      "..##ooo##...\n"
                                                      "..##ooo##...\n"
                                                      "..#######...\n"
                                                      "..#######...\n"
                                                      "............\n"
                                                      "............\n"
                                                      "............\n"},
                                           WidePen{3, "............\n"
                                                      "............\n"
                                                      "..########..\n"
                                                      "..########..\n"
                                                      "..########..\n"
                                                      "..###oo###..\n"
                                                      "..########..\n"
                                                      "..########..\n"
                                                      "..########..\n"
                                                      "............\n"
                                                      "............\n"}));

TEST(RectangleTest, DottedOutlineStartsTopRightAndRunsCounterClockwiseThroughCorners) {
  Surface s(9, 7);
  s.SetPenStyle(PenStyle::Dotted);
  s.SetBrushStyle(BrushStyle::Clear);
  // The outline has 7 + 4 + 6 + 3 = 20 pixels, which is not a multiple of 6. Indices 18 and 19 are
  // therefore on and meet the first run, so five dark pixels in a row turn the top right corner.
  s.Rectangle(1, 1, 8, 6);
  // Walk: top row from x=7 leftward (indices 0..6), left side down (7..10), bottom row
  // rightward (11..16), right side up (17..19); on where index mod 6 < 3.
  EXPECT_EQ(Picture(s), Rows({".........", //
                              ".#...###.", //
                              ".#.....#.", //
                              ".#.....#.", //
                              ".........", //
                              "...###...", //
                              "........."}));
}

// The dots fall as with a clear brush, but the gaps are painted green, so the lower left corner
// joins the fill instead of showing the white surface.
TEST(RectangleTest, DottedGapsTakeTheSolidBrushColour) {
  Surface s(9, 7);
  s.SetPenStyle(PenStyle::Dotted);
  s.SetBrushColor(kGreen);
  s.Rectangle(1, 1, 8, 6);
  EXPECT_EQ(Picture(s), Rows({".........", //
                              ".#ooo###.", //
                              ".#ooooo#.", //
                              ".#ooooo#.", //
                              ".ooooooo.", //
                              ".oo###oo.", //
                              "........."}));
}

// NotXor inverts the exclusive-or of pen and pixel in each channel. Silver is 192: on white, 192 ^
// 255 = 63, inverted to 192; on black, 192 ^ 0 = 192, inverted to 63.
TEST(RasterModeTest, NotXorSilverShowsSilverOnWhiteAnd63OnBlack) {
  Surface s(4, 1);
  s.SetBrushColor(kBlack);
  s.FillRect(2, 0, 4, 1);
  s.SetPenColor(kSilver);
  s.SetPenMode(PenMode::NotXor);
  s.MoveTo(0, 0);
  s.LineTo(4, 0);
  EXPECT_EQ(s.Pixel(1, 0), kSilver);
  EXPECT_EQ(s.Pixel(2, 0), RGB(63, 63, 63));
}

// With 255 in every channel the two inversions cancel out and each pixel keeps its value. The pen
// is clear because an outline in another colour would change pixels.
TEST(RasterModeTest, NotXorFillWithWhiteBrushLeavesPixelsAlone) {
  Surface s(10, 10);
  PaintPattern(s);
  const Pixels before = Snapshot(s);
  s.SetPenStyle(PenStyle::Clear);
  s.SetPenMode(PenMode::NotXor);
  s.SetBrushColor(kWhite);
  s.Rectangle(1, 1, 9, 9);
  EXPECT_TRUE(Unchanged(s, before));
}

// Gives a drawing function for the tables; the default box lies well inside the surface and suits
// the rows that vary only pen and brush.
Draw Box(int width, PenStyle pen, BrushStyle brush, Rect r = {5, 6, 30, 27}) {
  return ClosedFigure(Closed::Box, width, pen, brush, r);
}

// The rows go from plain boxes to ones with sides longer than an int can hold and to a pen of
// INT_MAX, where adding half the pen width to a coordinate in plain int would overflow.
const Figure kRectangles[] = {
    {"solid, brush", Box(1, PenStyle::Solid, BrushStyle::Solid)},
    {"solid, clear brush", Box(1, PenStyle::Solid, BrushStyle::Clear)},
    {"dotted, brush", Box(1, PenStyle::Dotted, BrushStyle::Solid)},
    {"dotted, clear brush", Box(1, PenStyle::Dotted, BrushStyle::Clear)},
    {"width 2", Box(2, PenStyle::Solid, BrushStyle::Solid)},
    {"width 3, dotted", Box(3, PenStyle::Dotted, BrushStyle::Solid)},
    {"width 7", Box(7, PenStyle::Solid, BrushStyle::Solid)},
    {"no outline", Box(1, PenStyle::Clear, BrushStyle::Solid)},
    {"one column", Box(3, PenStyle::Solid, BrushStyle::Solid, {8, 2, 9, 30})},
    {"two by one", Box(1, PenStyle::Dotted, BrushStyle::Solid, {8, 2, 10, 3})},
    {"outside the surface", Box(3, PenStyle::Solid, BrushStyle::Solid, {-20, -9, 45, 50})},
    {"huge", Box(2, PenStyle::Solid, BrushStyle::Solid, {INT_MIN, INT_MIN, INT_MAX, INT_MAX})},
    {"huge dotted", Box(1, PenStyle::Dotted, BrushStyle::Solid, {INT_MIN, 3, INT_MAX, 33})},
    {"huge pen", Box(INT_MAX, PenStyle::Solid, BrushStyle::Solid)},
};

class RectangleFigures : public ::testing::TestWithParam<Figure> {};

TEST_P(RectangleFigures, NotXorTwiceRestoresEveryPixel) {
  ExpectNotXorUndoesItself(GetParam());
}
TEST_P(RectangleFigures, WritesStayInsideTheClip) {
  ExpectStaysInsideClip(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, RectangleFigures, ::testing::ValuesIn(kRectangles));

// The outline and its 3-pixel band lie far outside, so the clip sees only brush: columns 2 to 7
// and rows 3 to 6. The white frame around them shows that the clip held.
TEST(RectangleTest, HugeRectangleFillsTheClipAndNothingElse) {
  Surface s(10, 10);
  s.SetClipRect({2, 3, 8, 7});
  s.SetPenWidth(3);
  s.SetBrushColor(kGreen);
  s.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(Picture(s),
            Rows({"..........", "..........", "..........", "..oooooo..", "..oooooo..",
                  "..oooooo..", "..oooooo..", "..........", "..........", ".........."}));
}

} // namespace
} // namespace causim::test
