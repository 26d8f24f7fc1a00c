// The surface's drawing calls laid out as vector shapes.
#include "platform/VectorRecorder.h"

#include "platform/FigureLayout.h"
#include "platform/FontEngine.h"
#include "platform/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace causim {

TVectorRecorder::TVectorRecorder(int width, int height)
    : TVectorRecorder(Rect{0, 0, std::max(width, 0), std::max(height, 0)}) {}

TVectorRecorder::TVectorRecorder(const Rect &box)
    : box_{box.Left, box.Top, std::max(box.Left, box.Right), std::max(box.Top, box.Bottom)},
      clip_(box_) {}

bool TVectorRecorder::Unseen(const Surface &surface, long long left, long long top, long long right,
                             long long bottom) const {
  if (!leaveOutUnseen_)
    return false;
  // Room for the widest pen and for the smoothing of slanted edges.
  const long long room = surface.PenWidth() + 2;
  const Rect clip = surface.ClipRect();
  return right + room <= clip.Left || left - room >= clip.Right || bottom + room <= clip.Top ||
         top - room >= clip.Bottom;
}

void TVectorRecorder::Clip(const Surface &surface) {
  const Rect clip = surface.ClipRect();
  if (clip == clip_)
    return;
  clip_ = clip;
  ClipTo(clip, clip == box_);
}

void TVectorRecorder::FilledBox(const Surface &s, double left, double top, double width,
                                double height, TColor color) {
  if (width <= 0 || height <= 0)
    return;
  Clip(s);
  Box(left, top, width, height, color);
}

void TVectorRecorder::Figure(const Surface &s, bool oval, int left, int top, int right,
                             int bottom) {
  if (s.GetPenMode() == PenMode::NotXor && !keepMarks_)
    return;
  const bool outline = s.GetPenStyle() != PenStyle::Clear;
  const bool brush = s.GetBrushStyle() == BrushStyle::Solid;
  const FigureBox figure(oval, left, top, right, bottom, outline);
  if (figure.Empty() ||
      Unseen(s, figure.Left, figure.Top, figure.Left + figure.Width, figure.Top + figure.Height))
    return;
  const long long l = figure.Left, t = figure.Top, width = figure.Width, height = figure.Height;
  oval = figure.Oval;

  if (!outline) {
    if (!brush)
      return;
    if (!oval)
      return FilledBox(s, l, t, width, height, s.BrushColor());
    Clip(s);
    Oval(l, t, width, height, s.BrushColor());
    return;
  }

  const PenBand band(s.PenWidth());
  const long long a = width - 1, bb = height - 1; // outline from column l to l + a, row t to t + bb
  if (a == 0 || bb == 0)
    return FilledBox(s, l - band.below, t - band.below, a + band.width, bb + band.width,
                     s.PenColor());
  if (!oval && s.GetPenStyle() == PenStyle::Solid) {
    // The outline as the band of pixels it covers, the inside filled strictly within it:
    // exact at the corners, where renderers smooth a thin stroke's joins.
    const TVectorBox outer{l - band.below, t - band.below, l + a + band.above + 1,
                           t + bb + band.above + 1};
    const TVectorBox inner{l + band.above + 1, t + band.above + 1, l + a - band.below,
                           t + bb - band.below};
    if (inner.Left >= inner.Right || inner.Top >= inner.Bottom)
      return FilledBox(s, outer.Left, outer.Top, outer.Right - outer.Left, outer.Bottom - outer.Top,
                       s.PenColor());
    if (brush)
      FilledBox(s, inner.Left, inner.Top, inner.Right - inner.Left, inner.Bottom - inner.Top,
                s.BrushColor());
    Clip(s);
    Band(outer, inner, s.PenColor());
    return;
  }
  const double x = l + band.Centre(), y = t + band.Centre();
  const std::optional<TColor> fill =
      brush ? std::optional<TColor>(s.BrushColor()) : std::optional<TColor>();
  Clip(s);
  if (s.GetPenStyle() != PenStyle::Dotted || band.width != 1) {
    Outline(oval, x, y, a, bb, fill, TVectorStroke{s.PenColor(), band.width});
    return;
  }
  // Dots of 3 pixels on and 3 off; under a solid brush the gaps take its colour.
  Outline(oval, x, y, a, bb, fill,
          brush ? std::optional<TVectorStroke>(TVectorStroke{s.BrushColor(), 1})
                : std::optional<TVectorStroke>());
  Outline(oval, x, y, a, bb, std::nullopt, TVectorStroke{s.PenColor(), 1, false, 3, 0.5});
}

void TVectorRecorder::Fill(const Surface &s, int left, int top, int right, int bottom) {
  const int l = std::min(left, right), r = std::max(left, right);
  const int t = std::min(top, bottom), b = std::max(top, bottom);
  if (Unseen(s, l, t, r, b))
    return;
  FilledBox(s, l, t, r - l, b - t, s.BrushColor());
}

void TVectorRecorder::Line(const Surface &s, int x0, int y0, int x1, int y1) {
  if (s.GetPenStyle() == PenStyle::Clear || (s.GetPenMode() == PenMode::NotXor && !keepMarks_))
    return;
  if (Unseen(s, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1LL, std::max(y0, y1) + 1LL))
    return;
  const double dx = double(x1) - x0, dy = double(y1) - y0;
  const double length = std::max(std::abs(dx), std::abs(dy)); // in steps of the major axis
  const PenBand band(s.PenWidth());

  if (band.width > 1) {
    // A square of the pen on every pixel of the path, both ends included.
    if (length == 0)
      return FilledBox(s, x0 - band.below, y0 - band.below, band.width, band.width, s.PenColor());
    const double c = band.Centre();
    Clip(s);
    Segment(x0 + c, y0 + c, x1 + c, y1 + c, TVectorStroke{s.PenColor(), band.width, true});
    return;
  }
  if (length == 0)
    return;
  // From the start pixel up to, not including, the end pixel: pixel centres moved back half
  // a step along the line, so the stroke's ends fall on the pixels' edges.
  const double ax = x0 + 0.5 - dx / length / 2, ay = y0 + 0.5 - dy / length / 2;
  const double bx = x1 + 0.5 - dx / length / 2, by = y1 + 0.5 - dy / length / 2;
  Clip(s);
  if (s.GetPenStyle() != PenStyle::Dotted)
    return Segment(ax, ay, bx, by, TVectorStroke{s.PenColor()});
  if (s.GetBrushStyle() == BrushStyle::Solid)
    Segment(ax, ay, bx, by, TVectorStroke{s.BrushColor()});
  // Each line starts the dots afresh; a step along the major axis is this long.
  Segment(ax, ay, bx, by, TVectorStroke{s.PenColor(), 1, false, 3 * std::hypot(dx, dy) / length});
}

void TVectorRecorder::Pixel(const Surface &s, int x, int y, TColor color) {
  if (Unseen(s, x, y, x + 1LL, y + 1LL))
    return;
  FilledBox(s, x, y, 1, 1, color);
}

void TVectorRecorder::Text(const Surface &s, int x, int y, std::string_view utf8) {
  FontEngine &font = FontEngine::Shared();
  if (Unseen(s, x, y, static_cast<long long>(x) + s.TextWidth(utf8),
             static_cast<long long>(y) + font.CellHeight()))
    return;
  if (s.GetBrushStyle() == BrushStyle::Solid)
    FilledBox(s, x, y, s.TextWidth(utf8), font.CellHeight(), s.BrushColor());
  Clip(s);
  Glyphs(x, y + font.Ascent(), s.FontColor(), utf8);
}

} // namespace causim
