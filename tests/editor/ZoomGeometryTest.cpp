// The zoom steps, the scroll that keeps a point in place, and fitting the model into a view,
// against values worked out by hand.
#include "editor/ZoomGeometry.h"

#include "EditorFixture.h"
#include "editor/KeyboardEditing.h"

#include <gtest/gtest.h>

namespace causim {
namespace {

TEST(ZoomGeometryTest, StepsWalkTheRangeAndStopAtItsEnds) {
  struct Case {
    int from, in, out;
  };
  for (const Case &c : {Case{100, 125, 75}, Case{25, 50, 25}, Case{400, 400, 300},
                        Case{110, 125, 100}, Case{40, 50, 25}, Case{350, 400, 300}}) {
    EXPECT_EQ(ZoomInStep(c.from), c.in) << c.from;
    EXPECT_EQ(ZoomOutStep(c.from), c.out) << c.from;
  }
  int zoom = 100, steps = 0;
  while (zoom != kMinZoom && steps < 20)
    zoom = ZoomOutStep(zoom), ++steps;
  EXPECT_EQ(steps, 3); // 75, 50, 25
  EXPECT_EQ(ClampZoom(10), 25);
  EXPECT_EQ(ClampZoom(1000), 400);
}

TEST(ZoomGeometryTest, AnchoredScrollKeepsTheModelPointUnderTheAnchor) {
  struct Case {
    double scroll, at, from, to, expected;
  };
  // Model point (scroll + at) / from must stay at `at`: expected = model * to - at.
  for (const Case &c : {Case{100, 50, 1.0, 2.0, 250},  // model 150 -> 300 - 50
                        Case{0, 400, 1.0, 4.0, 1200},  // model 400 -> 1600 - 400
                        Case{600, 200, 2.0, 1.0, 200}, // model 400 -> 400 - 200
                        Case{0, 300, 1.0, 0.25, -225}, // the view cannot scroll there
                        Case{30, 0, 1.25, 1.5, 36}}) { // model 24 -> 36
    const double scroll = AnchoredScroll(c.scroll, c.at, c.from, c.to);
    EXPECT_DOUBLE_EQ(scroll, c.expected);
    EXPECT_DOUBLE_EQ((scroll + c.at) / c.to, (c.scroll + c.at) / c.from);
  }
}

TEST(ZoomGeometryTest, FitShowsTheWholeBoxInTheMiddle) {
  struct Case {
    Rect box;
    int width, height;
    double base;
    int zoom;
    double scrollX, scrollY;
  };
  for (const Case &c : {
           // 200 x 100 in 800 x 400: four times each way.
           Case{{0, 0, 200, 100}, 800, 400, 1.0, 400, 0, 0},
           // 2000 x 1000 far out in 800 x 600: 0.4 across, 0.6 down; the middle (2000, 1100)
           // at 40 % is (800, 440), less half the view.
           Case{{1000, 600, 3000, 1600}, 800, 600, 1.0, 40, 400, 140},
           // Wider than 25 % shows: the smallest zoom, the middle as near as it goes.
           Case{{0, 0, 10000, 100}, 800, 600, 1.0, 25, 850, 0},
           // On a screen of two device pixels per pixel the view's pixels count double.
           Case{{0, 0, 200, 100}, 800, 400, 2.0, 200, 0, 0},
           // 300 x 300 in 1000 x 700: 7/3 down, rounded down to whole percents; the middle
           // (200, 200) at 2.33 is 466 down, less 350.
           Case{{50, 50, 350, 350}, 1000, 700, 1.0, 233, 0, 116},
       }) {
    const TZoomFit fit = FitZoom(c.box, c.width, c.height, c.base);
    EXPECT_EQ(fit.Zoom, c.zoom);
    EXPECT_NEAR(fit.ScrollX, c.scrollX, 1e-9);
    EXPECT_NEAR(fit.ScrollY, c.scrollY, 1e-9);
    if (fit.Zoom > kMinZoom) {
      // Every corner of the box lands inside the view.
      const double scale = c.base * fit.Zoom / 100.0;
      EXPECT_GE(c.box.Left * scale - fit.ScrollX, -1e-9);
      EXPECT_LE(c.box.Right * scale - fit.ScrollX, c.width + 1e-9);
      EXPECT_GE(c.box.Top * scale - fit.ScrollY, -1e-9);
      EXPECT_LE(c.box.Bottom * scale - fit.ScrollY, c.height + 1e-9);
    }
  }
  const TZoomFit empty = FitZoom(Rect{}, 800, 600);
  EXPECT_EQ(empty.Zoom, 100);
  EXPECT_EQ(empty.ScrollX, 0);
}

TEST(ZoomGeometryTest, ExtentCoversEveryObjectAndItsSelectionMark) {
  TPlainEditorHost host;
  TEditor editor(host);
  Surface area(1400, 800);
  editor.AttachCanvas(&area);
  EXPECT_EQ(ModelBounds(editor), Rect{});
  TVariavel &near = test::AddVariable(editor, 40, 60);
  TVariavel &far = test::AddVariable(editor, 1200, 600, "Um nome mais largo que a caixa");
  test::AddRelationship(editor, near, far, 1);
  const Rect extent = ModelBounds(editor, 10);
  for (const auto *o :
       {static_cast<const TObjGrafico *>(&near), static_cast<const TObjGrafico *>(&far),
        static_cast<const TObjGrafico *>(editor.Relationships.front().get())}) {
    const Rect box = ObjectBox(*o, 13);
    EXPECT_LE(extent.Left, box.Left);
    EXPECT_LE(extent.Top, box.Top);
    EXPECT_GE(extent.Right, box.Right);
    EXPECT_GE(extent.Bottom, box.Bottom);
  }
  // The far name, wider than its box, and the near name over its box are inside too.
  ASSERT_GT(far.HalfNameWidth, far.HalfWidth + 3);
  EXPECT_EQ(extent.Right, far.X + far.HalfNameWidth + 10 + 1);
  EXPECT_EQ(extent.Top, near.Y - near.HalfHeight - near.NameHeight - 10);
  EXPECT_EQ(extent.Left, ObjectBox(near, 13).Left);
}

} // namespace
} // namespace causim
