// The graph panel: zero line and scale, one column per tick, the cursor wrapping around,
// the axis redrawn after a height change, and which traces are drawn.
#include "EditorFixture.h"

#include "tests/model/ModelTestSupport.h"

namespace causim::test {
namespace {

constexpr TColor kBlue = RGB(0, 0, 255);
constexpr TColor kGreen = RGB(0, 128, 0);

class GraphTest : public EditorTest {
protected:
  TVariavel &Plotted(TColor color, Extended previous, Extended value) {
    auto &v = AddVariable<TVariableClass::ContinuousAnyValue>(
        Editor, 100 + 50 * int(Editor.Variables.size()), 150);
    v.PlotInGraph = true;
    v.Color = color;
    v.PreviousValue = previous;
    v.Value = value;
    return v;
  }

  // Rows of colour c in column x, as (top, bottom); top > bottom when there are none.
  std::pair<int, int> RowsIn(int x, TColor c) const {
    Rect b = BoundsOf(Graph, c, Rect{x, 0, x + 1, Graph.Height()});
    return {b.Top, b.Bottom - 1};
  }
};

TEST_F(GraphTest, ResetBlanksAndDrawsTheZeroLineAtHalfTheHeight) {
  for (int height : {100, 101}) {
    SCOPED_TRACE(height);
    Graph.Resize(200, height);
    Graph.SetPenColor(kBlue);
    Graph.MoveTo(0, 10);
    Graph.LineTo(150, 90);
    Editor.GraphColumn = 77;
    Editor.ResetGraph();
    EXPECT_EQ(Editor.GraphZeroY, 50);
    EXPECT_EQ(Editor.GraphColumn, 0);
    EXPECT_NEAR(Editor.GraphScale, 8.6207, 1e-4);
    EXPECT_TRUE(RegionIs(Graph, {0, 50, 200, 51}, kSilver));
    EXPECT_EQ(CountColor(Graph, kWhite), 200 * (height - 1));
  }
}

// Value v is drawn at row zero - round(v * 50 / 5.8); the 2-pixel pen covers that row and
// the one above.
TEST_F(GraphTest, ValuesAreDrawnAtTheirRows) {
  struct Case {
    Extended Value;
    int Row;
  };
  for (Case c :
       {Case{1, 41}, Case{-1, 59}, Case{0, 50}, Case{5.8L, 0}, Case{2.9L, 25}, Case{-3, 76}}) {
    SCOPED_TRACE(double(c.Value));
    Editor.Clear();
    Editor.ResetGraph();
    Plotted(kBlue, c.Value, c.Value);
    Editor.PlotGraph();
    EXPECT_EQ(Editor.GraphColumn, 1);
    EXPECT_EQ(RowsIn(1, kBlue), std::make_pair(std::max(c.Row - 1, 0), c.Row));
    EXPECT_EQ(RowsIn(0, kBlue), std::make_pair(std::max(c.Row - 1, 0), c.Row));
  }
}

TEST_F(GraphTest, TickWipesTheCursorColumnAndMovesTheCursor) {
  Plotted(kBlue, 1, 1);
  Editor.PlotGraph();
  EXPECT_TRUE(RegionIs(Graph, {1, 0, 2, 40}, kBlack));
  Editor.PlotGraph();
  EXPECT_EQ(Editor.GraphColumn, 2);
  // The cursor stands in column 2 but where the trace is drawn over it.
  EXPECT_TRUE(RegionIs(Graph, {2, 0, 3, 40}, kBlack));
  EXPECT_TRUE(RegionIs(Graph, {2, 42, 3, 100}, kBlack));
  EXPECT_EQ(RowsIn(2, kBlue), std::make_pair(40, 41));
  // The old cursor column is white again with its zero-line pixel mended, under the trace.
  EXPECT_TRUE(RegionIs(Graph, {1, 0, 2, 40}, kWhite));
  EXPECT_TRUE(RegionIs(Graph, {1, 42, 2, 50}, kWhite));
  EXPECT_EQ(Graph.Pixel(1, 50), kSilver);
  EXPECT_TRUE(RegionIs(Graph, {1, 51, 2, 100}, kWhite));
  EXPECT_EQ(RowsIn(1, kBlue), std::make_pair(40, 41));
}

TEST_F(GraphTest, NoPlottedVariableLeavesTheGraphUntouched) {
  auto &v = AddVariable(Editor, 100, 100);
  v.Level = 0.5L;
  v.SelfChangeRate = 0.1;
  Editor.Run.Resume();
  Editor.GraphColumn = 40;
  const auto before = Snapshot(Graph);
  Ticks(5);
  EXPECT_EQ(Editor.GraphColumn, 40);
  EXPECT_TRUE(Unchanged(Graph, before));
}

TEST_F(GraphTest, CursorWrapsAfterTheColumnBeyondTheLastOne) {
  Plotted(kBlue, 1, 1);
  for (int i = 0; i < 200; ++i)
    Editor.PlotGraph();
  EXPECT_EQ(Editor.GraphColumn, 200); // one beyond the last visible column
  Editor.PlotGraph();
  EXPECT_EQ(Editor.GraphColumn, 0);
  // The segment from x = -1 to 0 shows only in column 0, over the cursor.
  EXPECT_EQ(RowsIn(0, kBlue), std::make_pair(40, 41));
  EXPECT_TRUE(RegionIs(Graph, {0, 0, 1, 40}, kBlack));
  EXPECT_TRUE(RegionIs(Graph, {0, 42, 1, 100}, kBlack));
  // The older trace to the right stays until the cursor passes.
  EXPECT_EQ(RowsIn(100, kBlue), std::make_pair(40, 41));
}

TEST_F(GraphTest, AxisAfterAHeightChangeKeepsTraceCursorAndScale) {
  Plotted(kBlue, 2, 2);
  for (int i = 0; i < 30; ++i)
    Editor.PlotGraph();
  const double scale = Editor.GraphScale;
  // The picture grows to 120 rows keeping what it showed, as the window's picture does.
  Surface taller(200, 120);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      taller.SetPixel(x, y, Graph.Pixel(x, y));
  const auto before = Snapshot(taller);
  Editor.PointGraphAt(&taller);
  Editor.DrawGraphAxis();

  EXPECT_EQ(Editor.GraphZeroY, 60);
  EXPECT_EQ(Editor.GraphScale, scale);
  EXPECT_EQ(Editor.GraphColumn, 30);
  EXPECT_TRUE(RegionIs(taller, {0, 60, 200, 61}, kSilver));
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200 && y != 60; ++x)
      ASSERT_EQ(taller.Pixel(x, y), ColorFromPixel(before[y * 200 + x])) << x << "," << y;
  EXPECT_EQ(taller.Pixel(10, 50), kSilver); // the old zero line stays too
}

TEST_F(GraphTest, LaterVariablesAreDrawnOnTop) {
  Plotted(kBlue, 1, 1);
  Plotted(kGreen, 1, 1);
  Editor.PlotGraph();
  EXPECT_EQ(CountColor(Graph, kBlue), 0);
  EXPECT_EQ(RowsIn(1, kGreen), std::make_pair(40, 41));
}

TEST_F(GraphTest, AsleepPlottedVariableDrawsTheSegmentItKept) {
  auto &kept = Plotted(kBlue, 2, 2);
  kept.Awake = false;
  auto &never = Plotted(kGreen, 0, 0);
  never.Awake = false;
  never.Level = 0.75L; // an asleep variable's value is not taken from its level
  Editor.Run.Resume();
  Ticks(3);
  EXPECT_EQ(Editor.GraphColumn, 3);
  EXPECT_EQ(kept.Value, 2);
  EXPECT_EQ(kept.PreviousValue, 2);
  for (int x = 1; x <= 3; ++x) {
    EXPECT_EQ(RowsIn(x, kBlue), std::make_pair(32, 33)) << x; // 50 - round(17.24)
    EXPECT_EQ(RowsIn(x, kGreen), std::make_pair(49, 50)) << x;
  }
}

TEST_F(GraphTest, WithoutAnImageNothingIsDrawn) {
  Plotted(kBlue, 1, 1);
  Editor.PointGraphAt(nullptr);
  const auto before = Snapshot(Graph);
  Editor.ResetGraph();
  Editor.DrawGraphAxis();
  Editor.PlotGraph();
  EXPECT_TRUE(Unchanged(Graph, before));
}

} // namespace
} // namespace causim::test
