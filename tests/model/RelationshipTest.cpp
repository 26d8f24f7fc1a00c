// Tests of TRelacionamento: joining and attachment, arrow geometry, placement, hit
// testing, the drawn figure, selection and drag, and the evaluation of its effect.
#include "model/uRel.h"
#include "model/uVar.h"

#include "ModelTestSupport.h"

#include <climits>
#include <cmath>
#include <numbers>
#include <set>

namespace causim {
namespace {

using namespace test;

TEST(TRelacionamentoTest, ConstructionDefaults) {
  TRelacionamento r;
  EXPECT_EQ(r.HalfWidth, 10);
  EXPECT_EQ(r.HalfHeight, 10);
  // Kind is compared as a number because the tables below also set it by number: 1 gives the
  // circle and 2 the square.
  EXPECT_EQ(static_cast<int>(r.Kind), 2);
  EXPECT_TRUE(r.SameDirection);
  EXPECT_TRUE(r.Awake);
  EXPECT_EQ(r.Strength, 1.0);
  EXPECT_FALSE(r.Active);
  EXPECT_EQ(r.Effect, 0);
  EXPECT_EQ(r.Source, nullptr);
  EXPECT_EQ(r.Target, nullptr);
}

// --- Geometry ----------------------------------------------------------------------------

struct JoinCase {
  // Source and Target are the centres of the two variables. The other points are what Join must
  // derive from them, with Barb1 belonging to the positive angle offset and Barb2 to the negative
  // one.
  Point Source, Target;
  Point SourceAttach, TargetAttach, Symbol, Barb1, Barb2;
};

// Join picks the attachments first, puts the symbol halfway between them and only then keeps it
// inside. In the third row the source attaches at 300 - 25 - 16 = 259, above its name strip, and
// the target at 100 + 25 = 125, so the symbol lands on row (259 + 125) / 2 = 192. In the last row
// the halfway column 5 is moved to 10, while both attachments stay on column 5.
TEST(TRelacionamentoTest, JoinPlacesSymbolBetweenAttachmentsAndTheBarbs) {
  const JoinCase cases[] = {
      {{100, 100}, {300, 100}, {115, 100}, {285, 100}, {200, 100}, {271, 105}, {271, 95}},
      {{300, 100}, {100, 100}, {285, 100}, {115, 100}, {200, 100}, {129, 95}, {129, 105}},
      {{100, 300}, {100, 100}, {100, 259}, {100, 125}, {100, 192}, {105, 139}, {95, 139}},
      {{100, 100}, {300, 250}, {115, 100}, {285, 250}, {200, 175}, {272, 245}, {278, 237}},
      // Symbol kept inside after the attachments were chosen; they are not chosen again.
      {{5, 100}, {5, 300}, {5, 125}, {5, 259}, {10, 192}, {1, 245}, {11, 246}},
  };
  for (const JoinCase &c : cases) {
    SCOPED_TRACE(::testing::Message() << "source (" << c.Source.X << ", " << c.Source.Y
                                      << "), target (" << c.Target.X << ", " << c.Target.Y << ")");
    Surface s(500, 400);
    auto source = MakeVariable<TVariableClass::Continuous>(s, c.Source.X, c.Source.Y);
    auto target = MakeVariable<TVariableClass::Continuous>(s, c.Target.X, c.Target.Y);
    TRelacionamento r;
    r.SetCanvas(&s);
    r.Join(source.get(), target.get());
    EXPECT_EQ(r.Source, source.get());
    EXPECT_EQ(r.Target, target.get());
    EXPECT_EQ((Point{r.SourceAttachX, r.SourceAttachY}), c.SourceAttach);
    EXPECT_EQ((Point{r.TargetAttachX, r.TargetAttachY}), c.TargetAttach);
    EXPECT_EQ((Point{r.X, r.Y}), c.Symbol);
    // The offset is pi / 9 to either side of the line from symbol to tip, and a barb is 15 pixels
    // long. For the tip (285, 100) and a horizontal line, that goes back about 14.1 columns and
    // 5.1 rows, giving (271, 105) here and (271, 95) for the opposite sign.
    EXPECT_EQ(r.ArrowBarbPoint(+0.3490658503988659), c.Barb1);
    EXPECT_EQ(r.ArrowBarbPoint(-0.3490658503988659), c.Barb2);
  }
}

// With symbol and tip on the same pixel there is no direction to follow. DirectionAngle then
// answers pi / 2, which is straight down on the screen, so both barbs lie above the tip: 14 rows
// up and 5 columns to either side.
TEST(TRelacionamentoTest, SymbolOnTheTipGetsBarbsPointingUp) {
  TRelacionamento r;
  r.X = r.TargetAttachX = 200;
  r.Y = r.TargetAttachY = 100;
  EXPECT_EQ(r.ArrowBarbPoint(+0.3490658503988659), (Point{195, 86}));
  EXPECT_EQ(r.ArrowBarbPoint(-0.3490658503988659), (Point{205, 86}));
}

// Rows grow downwards, so (0, 5) points down and gives pi / 2. The result is not normalised to one
// turn: a negative Dx adds pi, so (-1, -1) gives 5 pi / 4, while (1, -1) gives -pi / 4. Only a Dx
// of exactly 0 takes the vertical case, which is why (0, -1) gives 3 pi / 2 and (1e-300, -1) gives
// -pi / 2, a full turn apart.
TEST(TRelacionamentoTest, DirectionAngleInScreenCoordinates) {
  using std::numbers::pi;
  const struct {
    double Dx, Dy, Angle;
  } cases[] = {
      {0, -1, 3 * pi / 2}, {0, 5, pi / 2},        {0, 0, pi / 2},       {1, 0, 0},
      {-1, 0, pi},         {2, 2, pi / 4},        {-1, -1, 5 * pi / 4}, {-1, 1, 3 * pi / 4},
      {1, -1, -pi / 4},    {1e-300, -1, -pi / 2},
  };
  for (const auto &c : cases)
    EXPECT_NEAR(TRelacionamento::DirectionAngle(c.Dx, c.Dy), c.Angle, 1e-15)
        << c.Dx << ", " << c.Dy;
}

struct AttachCase {
  // Px and Py are the point being faced, in practice the symbol's centre, and may lie anywhere,
  // even inside the box.
  int Px, Py;
  Point Expected;
};

// The two diagonals run through the box's corners and split the plane into four sectors, each
// owning the middle of one side. A point on a diagonal counts as below it, so top needs a point
// strictly above both. The centre lies on both diagonals, counts as below both and gives the
// bottom side. The top point is 100 - 25 - 16 = 59, which leaves room for the name.
TEST(TRelacionamentoTest, AttachPointFacesTheSymbolAndDiagonalsCountAsBelow) {
  Surface s(10, 10);
  auto v = MakeVariable<TVariableClass::Continuous>(s, 100, 100); // corners (85, 75) and (115, 125)
  const AttachCase cases[] = {
      {70, 50, {85, 100}},   // on diagonal 1, above diagonal 2: left
      {70, 49, {100, 59}},   // just above both: top, above the name strip
      {130, 50, {115, 100}}, // on diagonal 2: right
      {130, 49, {100, 59}},  {100, 200, {100, 125}}, {100, 100, {100, 125}}, {85, 75, {85, 100}},
      {115, 75, {115, 100}}, {0, 100, {85, 100}},    {400, 101, {115, 100}},
  };
  for (const AttachCase &c : cases)
    EXPECT_EQ(AttachPoint(*v, c.Px, c.Py), c.Expected) << c.Px << ", " << c.Py;

  // The diagonals follow the box of the variable itself. With half sizes 20 and 25 the point (60,
  // 50) is 40 left and 50 up, exactly on a diagonal, so it still gives the left side. One row
  // higher it gives the top.
  auto onOff = MakeVariable<TVariableClass::OnOff>(s, 100, 100); // corners (80, 75), (120, 125)
  EXPECT_EQ(AttachPoint(*onOff, 60, 50), (Point{80, 100}));
  EXPECT_EQ(AttachPoint(*onOff, 60, 49), (Point{100, 59}));
}

struct PlaceCase {
  int X, Y;
  int ExpectedX, ExpectedY;
};

// The relationship has no Source or Target here, so SetPosition must also work before Join. The
// clip is smaller than the surface, which shows that the clip sets the limits: columns 10 to 400 -
// 10 = 390 and rows 10 to 300 - 10 = 290. The INT_MAX and INT_MIN rows must give the same limits,
// so the checks must not overflow when the half size is added or subtracted.
TEST(TRelacionamentoTest, SetPositionKeepsTheSymbolInsideTheClip) {
  const PlaceCase cases[] = {
      {395, 2, 390, 10},    {5, 295, 10, 290},           {-100, 150, 10, 150},
      {200, 150, 200, 150}, {INT_MAX, INT_MIN, 390, 10}, {INT_MIN, INT_MAX, 10, 290},
      {390, 290, 390, 290},
  };
  for (const PlaceCase &c : cases) {
    Surface s(500, 400);
    s.SetClipRect({0, 0, 400, 300});
    TRelacionamento r;
    r.SetCanvas(&s);
    r.SetPosition(c.X, c.Y);
    EXPECT_EQ(r.X, c.ExpectedX) << c.X << ", " << c.Y;
    EXPECT_EQ(r.Y, c.ExpectedY) << c.X << ", " << c.Y;
  }
}

// Unlike Join, which leaves the attachments alone after moving the symbol inside, SetPosition
// derives them from the final place of the symbol.
TEST(TRelacionamentoTest, SetPositionChoosesTheSidesAgain) {
  Surface s(500, 400);
  auto source = MakeVariable<TVariableClass::Continuous>(s, 100, 100);
  auto target = MakeVariable<TVariableClass::Continuous>(s, 300, 100);
  TRelacionamento r;
  r.SetCanvas(&s);
  r.Join(source.get(), target.get());
  // Seen from the source the symbol is now 100 columns right and 200 rows down. In half sizes that
  // is 100 / 15 = 6.7 across against 200 / 25 = 8 down, so the bottom side wins. By symmetry the
  // same holds for the target.
  r.SetPosition(200, 300);
  EXPECT_EQ((Point{r.SourceAttachX, r.SourceAttachY}), (Point{100, 125}));
  EXPECT_EQ((Point{r.TargetAttachX, r.TargetAttachY}), (Point{300, 125}));
  r.SetPosition(200, 0); // kept inside first, then the sides
  EXPECT_EQ(r.Y, 10);
  EXPECT_EQ((Point{r.SourceAttachX, r.SourceAttachY}), (Point{115, 100}));
  EXPECT_EQ((Point{r.TargetAttachX, r.TargetAttachY}), (Point{285, 100}));
}

// All four edges of the square count as hits, columns 190 to 210 and rows 90 to 110. That is one
// column and one row more than a thin outline covers, since it ends at 209 and 109. The points
// (150, 100) and (250, 100) lie on the drawn lines and must still miss.
TEST(TRelacionamentoTest, OnlyTheSymbolSquareIsSensitive) {
  Surface s(500, 400);
  auto source = MakeVariable<TVariableClass::Continuous>(s, 100, 100);
  auto target = MakeVariable<TVariableClass::Continuous>(s, 300, 100);
  TRelacionamento r;
  r.SetCanvas(&s);
  r.Join(source.get(), target.get()); // symbol (200, 100)
  const struct {
    int X, Y;
    bool Hit;
  } cases[] = {{210, 90, true},   {190, 110, true},  {200, 100, true},
               {211, 100, false}, {200, 89, false},  {189, 100, false},
               {200, 111, false}, {150, 100, false}, {250, 100, false}};
  for (const auto &c : cases)
    EXPECT_EQ(r.HitTest(c.X, c.Y), c.Hit) << c.X << ", " << c.Y;
}

// --- Drawing -----------------------------------------------------------------------------

// Two variables at (100, 100) and (300, 100) and the relationship between them, its symbol
// at (200, 100), on a 500 x 400 surface.
struct Pair {
  // S has to stay the first member. The variables are built on it and the relationship keeps its
  // address, and members are destroyed in reverse order, so the surface outlives everything that
  // points to it.
  Surface S{500, 400};
  std::unique_ptr<TVariavel> Source =
      MakeVariable<TVariableClass::Continuous>(S, 100, 100, "Chuva");
  std::unique_ptr<TVariavel> Target = MakeVariable<TVariableClass::Continuous>(S, 300, 100, "Rio");
  TRelacionamento R;
  // Join sets the ends of the relationship, and AddRelationship makes it known to each variable.
  // The variables then hold the address of R, so a Pair must stay where it was built; moving it
  // would leave them pointing at the old member.
  Pair() {
    R.SetCanvas(&S);
    R.Join(Source.get(), Target.get());
    Source->AddRelationship(&R);
    Target->AddRelationship(&R);
  }
  // The relationship goes first, so that where its line ends meet a box the variable's pixels are
  // the last ones drawn.
  void DrawAll() {
    R.Draw();
    Source->Draw();
    Target->Draw();
  }
};

// Pixels of colour c in a row (or column) window, as a set of columns (or rows).
std::set<int> ColumnsOf(const Surface &s, TColor c, int row, int from, int to) {
  // Both ends of the window are included, unlike the Rects given to RegionIs, which leave Right
  // and Bottom out.
  std::set<int> out;
  for (int x = from; x <= to; ++x)
    if (s.Pixel(x, row) == c)
      out.insert(x);
  return out;
}
std::set<int> RowsOf(const Surface &s, TColor c, int column, int from, int to) {
  std::set<int> out;
  for (int y = from; y <= to; ++y)
    if (s.Pixel(column, y) == c)
      out.insert(y);
  return out;
}

struct BandCase {
  // A Strength of 0.5, 1 or 2 gives an outline 1, 2 or 3 pixels wide.
  double Strength;
  int PresetWidth; // pen width on the surface before drawing
  int Band;        // expected outline width
};

const BandCase kBands[] = {{0.5, 1, 1}, {1.0, 1, 2}, {2.0, 1, 3}, {0.5, 3, 1}, {0.7, 3, 3}};

// The square outline of a symbol centred at (cx, cy) at the given band width: left and right
// sides seen along row cy + 5, bottom side along column cx - 5 (away from lines and glyph).
void ExpectSquareBand(const Surface &s, int cx, int cy, int band, TColor c) {
  // The offsets are indexed by band width, so the empty entry 0 is only a filler. An even width
  // leans to the left and top: for a centre column of 200 and width 2 the left side covers 189 and
  // 190, the right side 208 and 209. The right and bottom sides start from +9 because the
  // rectangle leaves its far edge out.
  const std::set<int> bands[] = {{}, {0}, {-1, 0}, {-1, 0, 1}};
  std::set<int> left, right, bottom;
  for (const int d : bands[band]) {
    left.insert(cx - 10 + d);
    right.insert(cx + 9 + d);
    bottom.insert(cy + 9 + d);
  }
  // Comparing the whole set of columns in the window catches an outline that is too wide or
  // misplaced as well as one that is absent.
  EXPECT_EQ(ColumnsOf(s, c, cy + 5, cx - 14, cx - 7), left) << "left side";
  EXPECT_EQ(ColumnsOf(s, c, cy + 5, cx + 6, cx + 13), right) << "right side";
  EXPECT_EQ(RowsOf(s, c, cx - 5, cy + 4, cy + 13), bottom) << "bottom side";
}

// The order of drawing matters: the line from the source comes before the pen is changed and so
// takes the preset width, then the outline takes its width from Strength, and the remaining parts
// are thin.
TEST(TRelacionamentoTest, OutlineWidthFollowsStrengthAndEverythingElseIsThin) {
  for (const BandCase &c : kBands) {
    SCOPED_TRACE(::testing::Message()
                 << "strength " << c.Strength << ", preset width " << c.PresetWidth);
    Pair p;
    p.R.Strength = c.Strength;
    p.S.SetPenWidth(c.PresetWidth);
    p.R.Draw();
    ExpectSquareBand(p.S, 200, 100, c.Band, kBlack);
    // Draw leaves the pen at width 1, so a wide outline does not carry over to whatever is drawn
    // next on the same surface.
    EXPECT_EQ(p.S.PenWidth(), 1);
    // The glyph is one pixel wide whatever the strength.
    EXPECT_EQ(ColumnsOf(p.S, kBlack, 103, 194, 205), (std::set<int>{198, 201}));
    // The line before the symbol has the preset width: one row, or three with width 3.
    EXPECT_EQ(RowsOf(p.S, kBlack, 150, 95, 105),
              (c.PresetWidth == 1 ? std::set<int>{100} : std::set<int>{99, 100, 101}));
  }
}

// The glyph is two vertical strokes, rows 94 to 106. The left one has its barb at the top in both
// cases, while the right one has it at the top for the same direction and at the bottom for the
// opposite.
TEST(TRelacionamentoTest, GlyphShowsTheDirection) {
  for (const bool same : {true, false}) {
    SCOPED_TRACE(same ? "same direction" : "opposite direction");
    Pair p;
    p.R.Strength = 0.5;
    p.R.SameDirection = same;
    p.R.Draw();
    EXPECT_TRUE(RegionIs(p.S, {198, 94, 199, 107}, kBlack)); // left stroke
    EXPECT_TRUE(RegionIs(p.S, {201, 94, 202, 107}, kBlack)); // right stroke
    for (const auto &[x, y] : {std::pair{197, 95}, std::pair{196, 96}, std::pair{195, 97}})
      EXPECT_EQ(p.S.Pixel(x, y), kBlack) << "left barb " << x << ", " << y;
    // For i = 1 to 3 the upper barb goes through (202, 95), (203, 96) and (204, 97), and the lower
    // one through (202, 105), (203, 104) and (204, 103). Testing both places also shows that the
    // other barb is absent.
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(p.S.Pixel(201 + i, 94 + i), same ? kBlack : kWhite) << "upper right barb";
      EXPECT_EQ(p.S.Pixel(201 + i, 106 - i), same ? kWhite : kBlack) << "lower right barb";
    }
  }
}

TEST(TRelacionamentoTest, KindChoosesCircleOrSquare) {
  for (const int kind : {1, 2}) {
    Pair p;
    p.R.Kind = static_cast<TRelationshipKind>(kind);
    // At this strength the outline is one pixel wide, so its top side lies on row 90 alone.
    p.R.Strength = 0.5;
    p.R.Draw();
    // The corner belongs to the square only. The pixel at the middle of the top side is touched by
    // both shapes and shows that something was drawn.
    EXPECT_EQ(p.S.Pixel(190, 90), kind == 1 ? kWhite : kBlack) << "kind " << kind;
    EXPECT_EQ(p.S.Pixel(199, 90), kBlack) << "kind " << kind;
  }
}

// The arrow head is one stroke from the first barb to the tip and on to the second barb. A stroke
// leaves out its last pixel, so the tip is painted as an inner point, while the end of the second
// barb at (271, 95) stays white.
TEST(TRelacionamentoTest, LinesAndArrowHead) {
  Pair p;
  p.R.Draw();
  EXPECT_TRUE(RegionIs(p.S, {115, 100, 189, 101}, kBlack)); // source to symbol
  EXPECT_TRUE(RegionIs(p.S, {211, 100, 286, 101}, kBlack)); // symbol to tip, tip included
  EXPECT_EQ(p.S.Pixel(271, 105), kBlack);                   // first barb's start
  EXPECT_EQ(p.S.Pixel(272, 95), kBlack);                    // second barb, end left out
  EXPECT_EQ(p.S.Pixel(271, 95), kWhite);
  EXPECT_EQ(p.S.Pixel(286, 100), kWhite);
}

// Draw does not choose a brush itself, so a caller that wants another fill must set the brush
// colour beforehand. The pixel checked is inside the outline and clear of the glyph.
TEST(TRelacionamentoTest, SymbolFillUsesTheSurfaceBrushColour) {
  Pair p;
  p.S.SetBrushColor(kLightGrey); // as left behind by a switch strip
  p.R.Draw();
  EXPECT_EQ(p.S.Pixel(195, 93), kLightGrey);
}

// The three pixels sampled are on the line, the outline and the arrow head. Drawing again when
// awake must cover the silver in place, with no erasing in between.
TEST(TRelacionamentoTest, AsleepRelationshipIsDrawnInSilver) {
  Pair p;
  p.R.Awake = false;
  p.R.Draw();
  EXPECT_TRUE(OnlyColors(p.S, {kSilver}));
  EXPECT_EQ(p.S.Pixel(150, 100), kSilver);
  EXPECT_EQ(p.S.Pixel(190, 95), kSilver);
  EXPECT_EQ(p.S.Pixel(271, 105), kSilver);
  p.R.Awake = true;
  p.R.Draw();
  EXPECT_EQ(p.S.Pixel(150, 100), kBlack);
  EXPECT_EQ(p.S.Pixel(190, 95), kBlack);
  EXPECT_EQ(p.S.Pixel(271, 105), kBlack);
}

// The mark starts at column 187, outside even the widest outline, whose first column is 189. It
// still crosses the line on row 100, so Deselect has to bring back the black pixels there and
// cannot simply paint white.
TEST(TRelacionamentoTest, SelectionMarkSurroundsTheSymbolAndGoesAwayWhenDrawnAgain) {
  for (const int kind : {1, 2}) {
    SCOPED_TRACE(::testing::Message() << "kind " << kind);
    Pair p;
    p.R.Kind = static_cast<TRelationshipKind>(kind);
    p.DrawAll();
    const Pixels before = Snapshot(p.S);
    p.R.Select();
    EXPECT_GT(CountColor(p.S, kRed), 0);
    const Rect red = BoundsOf(p.S, kRed);
    EXPECT_GE(red.Left, 187);
    EXPECT_GE(red.Top, 87);
    EXPECT_LE(red.Right, 212);
    EXPECT_LE(red.Bottom, 112);
    if (kind == 2) {
      EXPECT_EQ(red, (Rect{187, 87, 212, 112}));
    } else {
      EXPECT_NE(p.S.Pixel(187, 87), kRed) << "an ellipse leaves the corner out";
    }
    p.R.Deselect();
    EXPECT_TRUE(Unchanged(p.S, before));
  }
}

// The pointer keeps its distance from the centre: pressed at (205, 95) on a symbol at (200, 100),
// it moves the symbol to pointer plus (-5, 5). EndDrag removes the outline but draws nothing at
// the new place, so the surface equals the picture from before the drag, and repainting is up to
// the caller.
TEST(TRelacionamentoTest, SymbolDragShowsTheOutlineAndLeavesNoTrace) {
  for (const int kind : {1, 2}) {
    // Only the rows with a preset width of 1 fit here, because this test leaves the surface's pen
    // alone.
    for (const BandCase &c : {kBands[0], kBands[1], kBands[2]}) {
      SCOPED_TRACE(::testing::Message() << "kind " << kind << ", strength " << c.Strength);
      Pair p;
      p.R.Kind = static_cast<TRelationshipKind>(kind);
      p.R.Strength = c.Strength;
      p.DrawAll();
      const Pixels before = Snapshot(p.S);

      ASSERT_TRUE(p.R.HitTest(205, 95));
      p.R.BeginDrag(205, 95);
      p.R.DragTo(150, 200);
      p.R.DragTo(205, 305); // symbol at (200, 310)
      EXPECT_EQ((Point{p.R.X, p.R.Y}), (Point{200, 310}));
      if (kind == 2)
        ExpectSquareBand(p.S, 200, 310, c.Band, kSilver);
      // The pointer asks for (595, -45), which is limited. Going back must give (200, 310) again,
      // so the limiting must not alter the distance kept from the pointer.
      p.R.DragTo(600, -50); // kept inside: (490, 10)
      p.R.DragTo(205, 305);
      p.R.EndDrag();

      EXPECT_TRUE(Unchanged(p.S, before));
      EXPECT_EQ((Point{p.R.SourceAttachX, p.R.SourceAttachY}), (Point{100, 125}));
      EXPECT_EQ((Point{p.R.TargetAttachX, p.R.TargetAttachY}), (Point{300, 125}));
    }
  }
}

TEST(TRelacionamentoTest, ObjectsOffTheAreaDrawNothing) {
  Surface s(200, 200);
  auto source = MakeVariable<TVariableClass::Continuous>(s, -1000, -500);
  auto target = MakeVariable<TVariableClass::Continuous>(s, -3000, 4000);
  TRelacionamento r;
  r.SetCanvas(&s);
  // The members are set directly because Join would bring the symbol back inside.
  // UpdateAttachPoints then has to be called by hand before Draw, which uses the attachments. All
  // the points have negative columns, so no line between them crosses the surface.
  r.Source = source.get();
  r.Target = target.get();
  r.X = -2000;
  r.Y = 1000;
  r.UpdateAttachPoints();
  r.Draw();
  r.DrawSelectionMark();
  EXPECT_EQ(CountColor(s, kWhite), 200 * 200);
}

// --- Evaluation --------------------------------------------------------------------------

enum class Src { Continuous, AnyValue, OnOff };

struct EffectCase {
  const char *Name;
  Src Source;
  Extended Value;
  bool SourceAwake, Awake, Same;
  int Mode;
  double Strength;
  // Sets the threshold below or above a fixed level.
  bool On;          // on-off sources only
  // With 1 the source gives its Value, with 2 it gives 0.2 and with 3 it gives 1, before Strength
  // is applied.
  int EffectWhenOn; // on-off sources only
  bool Active;
  Extended Effect; // kUntouched when not active
};

// 123.25 is exact in binary, so it survives the conversion to double, and no row expects it as a
// real result.
constexpr Extended kUntouched = 123.25L;

// The basis is source output times Strength. Opposite direction negates it for sum and mean, 1.2 *
// 0.5 becoming -0.6, but takes the reciprocal for product, so 0.5 gives 2 and 0.2 gives 5. Too
// close to zero the reciprocal is replaced by 6 or -6 by sign, with 0 counting as positive and
// Strength 2 not changing the 6. At exactly 1e-16 the division is still done. If either end of the
// chain sleeps, or an on-off source is off, the relationship is inactive and Effect keeps its old
// value.
const EffectCase kEffects[] = {
    {"same, sum", Src::Continuous, 1.2L, true, true, true, 1, 1.0, false, 1, true, 1.2L},
    {"same, strength 2", Src::Continuous, 1.2L, true, true, true, 1, 2.0, false, 1, true, 2.4L},
    {"same, product", Src::Continuous, 0.5L, true, true, true, 2, 1.0, false, 1, true, 0.5L},
    {"opposite, sum", Src::Continuous, 1.2L, true, true, false, 1, 0.5, false, 1, true, -0.6L},
    {"opposite, mean", Src::Continuous, 1.2L, true, true, false, 3, 0.5, false, 1, true, -0.6L},
    {"opposite, product", Src::Continuous, 0.5L, true, true, false, 2, 1.0, false, 1, true, 2},
    {"opposite, product of 0", Src::Continuous, 0, true, true, false, 2, 1.0, false, 1, true, 6},
    {"opposite, product of tiny negative", Src::AnyValue, -1e-17L, true, true, false, 2, 1.0, false,
     1, true, -6},
    {"opposite, product of tiny positive", Src::AnyValue, 1e-17L, true, true, false, 2, 2.0, false,
     1, true, 6},
    {"opposite, product of -0.25", Src::AnyValue, -0.25L, true, true, false, 2, 1.0, false, 1, true,
     -4},
    {"opposite, product at +1e-16", Src::AnyValue, 1e-16L, true, true, false, 2, 1.0, false, 1,
     true, 1e16L},
    {"opposite, product at -1e-16", Src::AnyValue, -1e-16L, true, true, false, 2, 1.0, false, 1,
     true, -1e16L},
    {"relationship asleep", Src::Continuous, 1.2L, true, false, true, 1, 1.0, false, 1, false,
     kUntouched},
    {"source asleep", Src::Continuous, 1.2L, false, true, true, 1, 1.0, false, 1, false,
     kUntouched},
    {"on-off on, Fraco", Src::OnOff, 3, true, true, true, 1, 2.0, true, 2, true, 0.4L},
    {"on-off on, Forte", Src::OnOff, 3, true, true, true, 1, 0.5, true, 3, true, 0.5L},
    {"on-off on, Igual a", Src::OnOff, 2, true, true, true, 1, 1.0, true, 1, true, 2},
    {"on-off off", Src::OnOff, 2, true, true, true, 1, 1.0, false, 1, false, kUntouched},
    {"on-off on, Fraco, opposite product", Src::OnOff, 3, true, true, false, 2, 1.0, true, 2, true,
     5},
    {"on-off on but asleep", Src::OnOff, 2, false, true, true, 1, 1.0, true, 3, false, kUntouched},
};

std::unique_ptr<TVariavel> MakeSource(const EffectCase &c) {
  switch (c.Source) {
  case Src::Continuous:
    return std::make_unique<TVariavel>(TVariableClass::Continuous);
  case Src::AnyValue:
    return std::make_unique<TVariavel>(TVariableClass::ContinuousAnyValue);
  case Src::OnOff: {
    auto v = std::make_unique<TVariavel>(TVariableClass::OnOff);
    // The level is the same for both states; a threshold of 0.2 lies below it and switches the
    // source on, and 0.8 lies above it and switches it off.
    v->Level = 0.5L;
    v->Threshold = c.On ? 0.2L : 0.8L;
    v->EffectWhenOn = static_cast<TOnOffOutput>(c.EffectWhenOn);
    return v;
  }
  }
  // Reached only for a value outside the three enumerators.
  return nullptr;
}

TEST(TRelacionamentoTest, EvaluateEffect) {
  for (const EffectCase &c : kEffects) {
    SCOPED_TRACE(c.Name);
    auto source = MakeSource(c);
    source->Value = c.Value;
    source->Awake = c.SourceAwake;
    TVariavel target{TVariableClass::ContinuousAnyValue};
    target.CombinationMode = static_cast<TCombination>(c.Mode);
    TRelacionamento r;
    r.Source = source.get();
    r.Target = &target;
    r.Awake = c.Awake;
    r.SameDirection = c.Same;
    r.Strength = c.Strength;
    // Active starts as the opposite of what is expected, so a call that fails to write it cannot
    // pass.
    r.Active = !c.Active;
    r.Effect = kUntouched;
    r.EvaluateEffect();
    EXPECT_EQ(r.Active, c.Active);
    // The tolerance is relative for effects above 1 and absolute below, so the 1e16 rows may
    // differ by 10, which a fixed 1e-15 would not allow.
    const double tolerance = 1e-15 * std::max(1.0L, std::fabs(c.Effect));
    EXPECT_NEAR(double(r.Effect), double(c.Effect), tolerance);
  }
}

TEST(TRelacionamentoTest, EffectIsComputedInExtendedPrecision) {
  TVariavel source, target;
  // The sum needs 61 significant bits. A double has 53, so any step through double would turn it
  // into exactly 1 and the two comparisons below would fail.
  const Extended fine = 1 + std::ldexp(1.0L, -60); // not representable as a double
  source.Value = fine;
  TRelacionamento r;
  r.Source = &source;
  r.Target = &target;
  r.Strength = 0.5;
  r.EvaluateEffect();
  EXPECT_EQ(r.Effect, fine / 2);
  r.SameDirection = false;
  target.CombinationMode = TCombination::Product;
  r.EvaluateEffect();
  // With Strength 0.5 the reciprocal is 1 / (fine / 2). Halving is exact, so both sides are
  // rounded once and can be compared for equality.
  EXPECT_EQ(r.Effect, 2 / fine);
}

} // namespace
} // namespace causim
