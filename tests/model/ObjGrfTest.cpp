// Tests of the diagram object base: pen set-ups, selection frame and drag protocol.
#include "model/uObjGrf.h"

#include "ModelTestSupport.h"

#include <optional>

namespace causim {
namespace {

using namespace test;

// The smallest diagram object: its figure is the outline of its nominal box.
class BoxObject : public TObjGrafico {
public:
  BoxObject(int halfWidth, int halfHeight) {
    HalfWidth = halfWidth;
    HalfHeight = halfHeight;
  }
  // Draws with whatever pen and brush the canvas holds, so the base class can use the same figure
  // for drawing, erasing and dragging. The far sides fall on R-1 and B-1: half width 10 at X 50
  // covers columns 40 to 59.
  void DrawBody() override {
    Canvas->Rectangle(X - HalfWidth, Y - HalfHeight, X + HalfWidth, Y + HalfHeight);
  }
};

// The canvas state expected after one set-up. Pen width has no field because a set-up must leave
// it alone.
struct PenSetUpCase {
  const char *Name;
  void (TObjGrafico::*SetUp)();
  TColor Pen;
  PenStyle Style;
  PenMode Mode;
  std::optional<TColor> Brush; // nullopt: unchanged
  BrushStyle BrushKind;
  std::optional<TColor> Font; // nullopt: unchanged
};

// The two NotXor rows are the marks that come and go over a picture: drawing the same figure twice
// in that mode gives the old pixels back.
const PenSetUpCase kPenSetUps[] = {
    {"normal", &TObjGrafico::UseNormalPen, kBlack, PenStyle::Solid, PenMode::Copy, std::nullopt,
     BrushStyle::Clear, kBlack},
    {"erase", &TObjGrafico::UseErasePen, kWhite, PenStyle::Solid, PenMode::Copy, kWhite,
     BrushStyle::Solid, kWhite},
    {"drag", &TObjGrafico::UseDragPen, kSilver, PenStyle::Solid, PenMode::NotXor, kWhite,
     BrushStyle::Clear, std::nullopt},
    {"selection", &TObjGrafico::UseSelectionPen, kRed, PenStyle::Dotted, PenMode::NotXor,
     std::nullopt, BrushStyle::Clear, std::nullopt},
    {"dimmed", &TObjGrafico::UseDimmedPen, kSilver, PenStyle::Solid, PenMode::Copy, kSilver,
     BrushStyle::Clear, kSilver},
};

// Each set-up is called through its member pointer on a fresh surface, so nothing carries over
// from the case before.
TEST(TObjGraficoTest, PenSetUpsSetExactlyTheirPropertiesAndNeverTheWidth) {
  const TColor startBrush = RGB(10, 20, 30);
  const TColor startFont = RGB(40, 50, 60);
  // Two starting states, so that every property a set-up sets differs from one of them.
  for (const bool alternate : {false, true}) {
    for (const PenSetUpCase &c : kPenSetUps) {
      SCOPED_TRACE(std::string(c.Name) + (alternate ? " from not-xor/clear" : " from copy/solid"));
      Surface s(10, 10);
      s.SetPenColor(RGB(1, 2, 3));
      s.SetPenWidth(4);
      s.SetPenStyle(PenStyle::Clear);
      // From a Copy start, a UseNormalPen that forgot to set the mode would still pass; the NotXor
      // start shows it up. For the drag and selection pens it is the other way round.
      s.SetPenMode(alternate ? PenMode::NotXor : PenMode::Copy);
      s.SetBrushColor(startBrush);
      s.SetBrushStyle(alternate ? BrushStyle::Clear : BrushStyle::Solid);
      s.SetFontColor(startFont);
      BoxObject o(1, 1);
      o.SetCanvas(&s);

      (o.*c.SetUp)();

      EXPECT_EQ(s.PenColor(), c.Pen);
      EXPECT_EQ(s.PenWidth(), 4);
      EXPECT_EQ(s.GetPenStyle(), c.Style);
      EXPECT_EQ(s.GetPenMode(), c.Mode);
      // For nullopt the starting colour is expected, which fails a set-up that touches a colour it
      // should leave.
      EXPECT_EQ(s.BrushColor(), c.Brush.value_or(startBrush));
      EXPECT_EQ(s.GetBrushStyle(), c.BrushKind);
      EXPECT_EQ(s.FontColor(), c.Font.value_or(startFont));
    }
  }
}

TEST(TObjGraficoTest, DrawUsesTheNormalPenAndEraseWipesTheFigure) {
  Surface s(100, 100);
  BoxObject o(10, 5);
  o.SetCanvas(&s);
  o.X = 50;
  o.Y = 50;
  // A leftover colour from another drawing: the outline must still come out black, so Draw has to
  // set its own pen.
  s.SetPenColor(kRed);
  o.Draw();
  EXPECT_TRUE(RegionIs(s, {40, 45, 60, 46}, kBlack)); // top side, [L, R-1]
  EXPECT_TRUE(RegionIs(s, {40, 54, 60, 55}, kBlack)); // bottom side, row B-1
  // Column 60 is the box's right edge itself, which lies just outside the figure.
  EXPECT_EQ(s.Pixel(60, 50), kWhite);
  o.Erase();
  EXPECT_EQ(CountColor(s, kWhite), 100 * 100);
}

struct FrameCase {
  int HalfWidth, HalfHeight, X, Y;
  Rect Expected; // columns and rows of the dotted frame
};

// Half extents 15x25 at (100, 100) give a figure on columns 85 to 114 and rows 75 to 124. The
// frame runs on columns 83 to 116 and rows 73 to 127: two pixels out on three sides, three below.
// Expected is half-open, hence 117 and 128.
TEST(TObjGraficoTest, SelectionFrameRunsOneRowFurtherBelow) {
  const FrameCase cases[] = {
      {0, 0, 50, 60, {48, 58, 52, 63}},
      {15, 25, 100, 100, {83, 73, 117, 128}},
  };
  for (const FrameCase &c : cases) {
    SCOPED_TRACE(::testing::Message() << "half extents " << c.HalfWidth << "x" << c.HalfHeight);
    Surface s(200, 200);
    BoxObject o(c.HalfWidth, c.HalfHeight);
    o.SetCanvas(&s);
    o.X = c.X;
    o.Y = c.Y;
    o.DrawSelectionMark();
    // Dots may leave gaps, so the bounds of the red pixels are compared and not a solid line.
    EXPECT_EQ(BoundsOf(s, kRed), c.Expected);
    EXPECT_TRUE(OnlyColors(s, {kRed}));
  }
}

// Selecting and deselecting must cancel out over colours other than white too, which a frame wiped
// with white would not do.
TEST(TObjGraficoTest, SelectThenDeselectLeavesEveryPixelAsBefore) {
  Surface s(300, 200);
  // A busy background under and around the frame: a variable and a filled block.
  auto v = MakeVariable<TVariableClass::Continuous>(s, 100, 100);
  v->Color = kRed;
  v->SetLevel(0.4);
  v->Draw();
  s.SetBrushColor(RGB(0, 128, 255));
  s.FillRect(110, 60, 140, 140);
  BoxObject box(20, 20);
  box.SetCanvas(&s);
  box.X = 120;
  box.Y = 90;
  box.Draw();
  const Pixels before = Snapshot(s);

  // Both objects are held to the same snapshot, so whatever the first left behind would fail the
  // second as well.
  for (TObjGrafico *o : std::initializer_list<TObjGrafico *>{v.get(), &box}) {
    o->Select();
    EXPECT_TRUE(o->Selected);
    // Without this, a Select that draws nothing would pass the comparison after Deselect.
    EXPECT_FALSE(Unchanged(s, before)) << "the frame must show while selected";
    o->Deselect();
    EXPECT_FALSE(o->Selected);
    EXPECT_TRUE(Unchanged(s, before));
  }
}

struct OffsetCase {
  int GrabDx, GrabDy;
  int ToX, ToY;
  int ExpectedX, ExpectedY;
};

// The centre is the mouse position less the grab offset: grabbed at (3, -4) and moved to (100,
// 100), it lands on (97, 104).
TEST(TObjGraficoTest, DragKeepsTheGrabPointUnderTheMouse) {
  const OffsetCase cases[] = {
      {0, 0, 100, 100, 100, 100},
      {3, -4, 100, 100, 97, 104},
      {-7, 9, 20, 30, 27, 21},
  };
  for (const OffsetCase &c : cases) {
    SCOPED_TRACE(::testing::Message() << "grab offset " << c.GrabDx << ", " << c.GrabDy);
    Surface s(200, 200);
    BoxObject o(5, 5);
    o.SetCanvas(&s);
    o.X = 50;
    o.Y = 60;
    o.BeginDrag(o.X + c.GrabDx, o.Y + c.GrabDy);
    EXPECT_EQ(o.DragOffsetX, c.GrabDx);
    EXPECT_EQ(o.DragOffsetY, c.GrabDy);
    o.DragTo(c.ToX, c.ToY);
    EXPECT_EQ(o.X, c.ExpectedX);
    EXPECT_EQ(o.Y, c.ExpectedY);
    o.EndDrag();
  }
}

// The object is not drawn before the snapshot, so once the drag ends even its outline must be
// gone, from the red block and the variable as well as from the white.
TEST(TObjGraficoTest, FullDragLeavesNoTraceAndShowsTheOutlineMeanwhile) {
  Surface s(300, 200);
  auto v = MakeVariable<TVariableClass::Continuous>(s, 80, 100);
  v->Draw();
  s.SetBrushColor(RGB(200, 30, 30));
  s.FillRect(50, 50, 70, 70);
  BoxObject o(10, 8);
  o.SetCanvas(&s);
  o.X = 60;
  o.Y = 60;
  const Pixels before = Snapshot(s);

  // Grabs at offset (2, 1), which the centres below all carry.
  o.BeginDrag(62, 61);
  o.DragTo(70, 70);
  o.DragTo(200, 150);
  // The outline at the new place is silver on white: centre (198, 149).
  EXPECT_EQ(s.Pixel(188, 141), kSilver);
  // The outline's far corner: 198 + 10 - 1 and 149 + 8 - 1.
  EXPECT_EQ(s.Pixel(207, 156), kSilver);
  // The same place twice: with a NotXor pen, one drawing too many or too few would hide the
  // outline or leave it behind.
  o.DragTo(65, 58);
  o.DragTo(65, 58);
  o.EndDrag();

  // 65 - 2 and 58 - 1, by the grab offset.
  EXPECT_EQ(o.X, 63);
  EXPECT_EQ(o.Y, 57);
  EXPECT_TRUE(Unchanged(s, before));
}

TEST(TObjGraficoTest, BaseHitTestAndPlacement) {
  Surface s(100, 100);
  BoxObject o(10, 10);
  o.SetCanvas(&s);
  o.SetPosition(-50, 1000); // the base class keeps nothing inside
  EXPECT_EQ(o.X, -50);
  EXPECT_EQ(o.Y, 1000);
  // The first point is the object's own centre and the last lies within its box, yet the base
  // class reports no hit.
  for (const auto &[x, y] : {std::pair{-50, 1000}, std::pair{0, 0}, std::pair{-45, 995}})
    EXPECT_FALSE(o.HitTest(x, y)) << x << ", " << y;
}

} // namespace
} // namespace causim
