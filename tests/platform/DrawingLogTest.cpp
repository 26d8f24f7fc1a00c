// The drawing log against the raster: what it replays covers the same pixels as the drawing
// it kept, however long a strip chart runs, while it keeps only about one sweep of calls.
#include "platform/DrawingLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace causim::test {
namespace {

constexpr TColor kTeal = RGB(0, 128, 128), kOrange = RGB(255, 128, 0);

// One tick of a wrap-around strip chart as the graph panel draws it: the cursor's column
// wiped with the zero line mended, the cursor one column on (wrapping one beyond the last
// column), and a 2-pixel trace for each of two curves from the last column to it.
struct StripChart {
  int column = 0;
  int tick = 0;
  static int Value(int curve, int t) {
    return int(std::lround(std::sin(t * 0.05 + curve) * 20.0 * (curve + 1)));
  }
  void Tick(Surface &g) {
    const int zero = g.Height() / 2;
    g.SetPenWidth(1);
    g.SetPenColor(kWhite);
    g.MoveTo(column, 0);
    g.LineTo(column, g.Height());
    g.SetPixel(column, zero, kSilver);
    if (++column > g.Width())
      column = 0;
    g.SetPenColor(kBlack);
    g.MoveTo(column, 0);
    g.LineTo(column, g.Height());
    g.SetPenWidth(2);
    for (int curve = 0; curve < 2; ++curve) {
      g.SetPenColor(curve ? kOrange : kTeal);
      g.MoveTo(column - 1, zero - Value(curve, tick));
      g.LineTo(column, zero - Value(curve, tick + 1));
    }
    ++tick;
  }
};

void Reset(Surface &g) {
  g.SetPenWidth(1);
  g.SetPenColor(kWhite);
  g.SetBrushColor(kWhite);
  g.Rectangle(0, 0, g.Width(), g.Height());
  g.SetPenColor(kSilver);
  g.MoveTo(0, g.Height() / 2);
  g.LineTo(g.Width(), g.Height() / 2);
}

void Ticks(Surface &g, StripChart &chart, int n) {
  for (int i = 0; i < n; ++i)
    chart.Tick(g);
}

struct Case {
  const char *name;
  int width, height;
  std::function<void(Surface &)> draw;
};

const Case kCases[] = {
    {"figures, text and fills under clip rectangles", 90, 60,
     [](Surface &s) {
       s.SetPenColor(kTeal);
       s.SetPenWidth(3);
       s.SetBrushColor(kOrange);
       s.Rectangle(5, 5, 40, 30);
       s.SetClipRect({20, 10, 70, 50});
       s.SetPenStyle(PenStyle::Dotted);
       s.SetPenWidth(1);
       s.Ellipse(10, 8, 80, 55);
       s.SetBrushStyle(BrushStyle::Clear);
       s.SetFontColor(kTeal);
       s.TextOut(22, 30, "Preço");
       s.SetClipRect({0, 0, 90, 60});
       s.SetPenMode(PenMode::NotXor);
       s.SetPenStyle(PenStyle::Solid);
       s.Rectangle(2, 2, 60, 50); // drawn twice: gone again
       s.Rectangle(2, 2, 60, 50);
       s.SetPenMode(PenMode::Copy);
       s.SetBrushColor(kSilver);
       s.FillRect(60, 40, 88, 58);
     }},
    {"a strip chart through twelve sweeps", 120, 80,
     [](Surface &g) {
       StripChart chart;
       Reset(g);
       Ticks(g, chart, 12 * 121 + 37);
     }},
    {"wide lines reaching beside the columns covered after them", 80, 40,
     [](Surface &g) {
       for (int x = 0; x < 80; ++x) {
         g.SetPenColor(x % 3 ? kTeal : kOrange);
         g.SetPenWidth(3);
         g.MoveTo(x, 5);
         g.LineTo(x, 30);
         g.SetPenWidth(1);
         g.SetPenColor(kWhite);
         g.MoveTo(x, 0);
         g.LineTo(x, 40);
       }
       for (int i = 0; i < 9000; ++i) // enough calls for the log to look for hidden ones
         g.SetPixel(i % 80, 39, kSilver);
     }},
    {"a strip chart reset halfway", 120, 80,
     [](Surface &g) {
       StripChart chart;
       Reset(g);
       Ticks(g, chart, 300);
       Reset(g);
       chart.column = 0;
       Ticks(g, chart, 50);
     }},
};

class DrawingLogReplay : public ::testing::TestWithParam<Case> {};

TEST_P(DrawingLogReplay, CoversTheSamePixelsAsTheDrawing) {
  const Case &c = GetParam();
  Surface drawn(c.width, c.height);
  TDrawingLog log;
  drawn.SetRecorder(&log);
  c.draw(drawn);
  Surface replayed(c.width, c.height);
  log.Replay(replayed);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x)
      ASSERT_EQ(replayed.Pixel(x, y), drawn.Pixel(x, y)) << c.name << " (" << x << ", " << y << ")";
}

INSTANTIATE_TEST_SUITE_P(Drawings, DrawingLogReplay, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

// A chart that runs for as long as a lesson keeps about one sweep of calls, not every tick's.
TEST(DrawingLogTest, ALongStripChartKeepsAboutOneSweep) {
  Surface g(300, 100);
  TDrawingLog log;
  g.SetRecorder(&log);
  Reset(g);
  StripChart chart;
  constexpr int kCallsPerTick = 5;
  const std::size_t sweep = 301 * kCallsPerTick;
  std::size_t most = 0;
  for (int i = 0; i < 40 * 301; ++i) {
    chart.Tick(g);
    most = std::max(most, log.Size());
  }
  EXPECT_LE(most, 4 * sweep);
  EXPECT_GE(log.Size(), sweep); // the last sweep is all on view
  Surface replayed(300, 100);
  log.Replay(replayed);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 300; ++x)
      ASSERT_EQ(replayed.Pixel(x, y), g.Pixel(x, y)) << "(" << x << ", " << y << ")";
}

TEST(DrawingLogTest, AnOpaqueFillOfTheWholeSurfaceForgetsWhatWasUnderIt) {
  Surface g(40, 30);
  TDrawingLog log;
  g.SetRecorder(&log);
  StripChart chart;
  Ticks(g, chart, 20);
  g.SetClipRect({0, 0, 39, 30}); // not all of it: the drawing under it still shows
  g.SetBrushColor(kWhite);
  g.FillRect(0, 0, 40, 30);
  EXPECT_GT(log.Size(), 2u);
  g.SetClipRect({0, 0, 40, 30});
  g.SetBrushColor(kSilver);
  g.FillRect(0, 0, 40, 30);
  EXPECT_EQ(log.Size(), 1u);
}

// A surface without pixels of a size no memory holds: its calls reach the recorder alone.
TEST(DrawingLogTest, ASurfaceWithoutPixelsOfAnySizeRecordsItsCalls) {
  Surface huge = Surface::WithoutPixels(1000000, 1000000);
  TDrawingLog log;
  huge.SetRecorder(&log);
  huge.SetBrushColor(kTeal);
  huge.Rectangle(999000, 999000, 999990, 999990);
  huge.TextOut(999100, 999100, "Longe");
  EXPECT_EQ(log.Size(), 2u);
  EXPECT_EQ(huge.Pixel(999500, 999500), kWhite);
  Surface small(40, 30);
  log.Replay(small); // far outside it: clipped away
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(small.Pixel(x, y), kWhite);
}

// A copy of a surface draws on its own: the recorder stays with the surface it was given to.
TEST(DrawingLogTest, ACopyOfTheSurfaceIsNotRecorded) {
  Surface g(40, 30);
  TDrawingLog log;
  g.SetRecorder(&log);
  g.Rectangle(1, 1, 10, 10);
  Surface copy = g;
  copy.Rectangle(5, 5, 20, 20);
  EXPECT_EQ(log.Size(), 1u);
}

} // namespace
} // namespace causim::test
