// TEditor's graph panel: a wrap-around strip chart of the plotted variables' values, one
// column per tick, with a silver zero line and a black cursor.
#include "editor/uEditor.h"

#include "platform/Rounding.h"

namespace causim {

namespace {

// The value drawn at the top edge (and its negative at the bottom): the limit 6 lies just
// beyond, clipped.
constexpr double kGraphValueRange = 5.8;

} // namespace

void TEditor::ResetGraph() {
  GraphColumn = 0;
  if (!graphImage_)
    return;
  Surface &g = *graphImage_;
  GraphZeroY = HalfTowardZero(g.Height());
  GraphScale = GraphZeroY / kGraphValueRange;
  g.SetPenColor(kWhite);
  g.SetBrushColor(kWhite);
  g.Rectangle(0, 0, g.Width(), g.Height());
  DrawGraphAxis();
}

void TEditor::DrawGraphAxis() {
  if (!graphImage_)
    return;
  Surface &g = *graphImage_;
  GraphZeroY = HalfTowardZero(g.Height());
  g.SetPenWidth(1);
  g.SetPenColor(kSilver);
  g.MoveTo(0, GraphZeroY);
  g.LineTo(g.Width(), GraphZeroY);
  g.SetPenWidth(2); // for the traces
}

void TEditor::PlotGraph() {
  if (!graphImage_)
    return;
  Surface &g = *graphImage_;
  // Wipe the cursor's column with the ends of the last segments, mending the zero line.
  g.SetPenWidth(1);
  g.SetPenColor(kWhite);
  g.MoveTo(GraphColumn, 0);
  g.LineTo(GraphColumn, g.Height());
  g.SetPixel(GraphColumn, GraphZeroY, kSilver);

  // The cursor may stand one column beyond the last visible one before it wraps.
  ++GraphColumn;
  if (GraphColumn > g.Width())
    GraphColumn = 0;
  g.SetPenColor(kBlack);
  g.MoveTo(GraphColumn, 0);
  g.LineTo(GraphColumn, g.Height());

  g.SetPenWidth(2);
  for (auto &v : Variables) {
    if (!v->PlotInGraph)
      continue;
    g.SetPenColor(v->Color);
    g.MoveTo(GraphColumn - 1, GraphZeroY - RoundHalfEven(v->PreviousValue * GraphScale));
    g.LineTo(GraphColumn, GraphZeroY - RoundHalfEven(v->Value * GraphScale));
  }
}

} // namespace causim
