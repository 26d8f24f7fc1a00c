// Keeping, forgetting and replaying a surface's drawing calls.
#include "platform/DrawingLog.h"

#include <algorithm>

namespace causim {

namespace {

// Calls kept before the first look for hidden ones; after it, twice what that look kept.
constexpr std::size_t kFirstLook = 4096;

// With a narrower clip, even a call whose coordinates span the whole surface leaves older pixels
// standing, so it may not count as covering them.
bool WholeClip(const Surface &s) {
  return s.ClipRect() == Rect{0, 0, s.Width(), s.Height()};
}

} // namespace

// Takes a snapshot of the surface's pen, brush, font and clip with the call, so Replay depends on
// no state set outside the log. Older calls that this one paints over are dropped or marked before
// it is appended, so it never removes itself.
void TDrawingLog::Keep(const Surface &s, Kind what, int a, int b, int c, int d, TColor colour,
                       std::string_view utf8) {
  Call call{what,
            a,
            b,
            c,
            d,
            colour,
            s.PenColor(),
            s.BrushColor(),
            s.FontColor(),
            s.PenWidth(),
            s.GetPenStyle(),
            s.GetPenMode(),
            s.GetBrushStyle(),
            s.ClipRect(),
            next_++,
            std::string(utf8)};
  const bool copy = s.GetPenMode() == PenMode::Copy;
  const bool brush = s.GetBrushStyle() == BrushStyle::Solid;
  // Corners may come in either order, so they are sorted first; 64 bits keep the subtraction of
  // shrink from overflowing.
  const long long left = std::min(a, c), right = std::max(a, c);
  const long long top = std::min(b, d), bottom = std::max(b, d);
  const bool opaqueBox = (what == Kind::Fill || (what == Kind::Rectangle && copy && brush &&
                                                 s.GetPenStyle() != PenStyle::Dotted)) &&
                         WholeClip(s);
  // Without an outline a rectangle is one column and one row smaller.
  const int shrink = what == Kind::Rectangle && s.GetPenStyle() == PenStyle::Clear ? 1 : 0;
  // On a 100 by 50 surface, a rectangle from (0, 0) to (100, 50) covers everything with a solid
  // outline, but without one it reaches only 99 by 49 and the older calls must stay.
  if (opaqueBox && left <= 0 && top <= 0 && right - shrink >= s.Width() &&
      bottom - shrink >= s.Height()) {
    calls_.clear();
    covered_.clear();
    keptAfterForgetting_ = 0;
  } else if (what == Kind::Line && copy && s.GetPenStyle() == PenStyle::Solid && a == c &&
             WholeClip(s) && a >= 0 && a < s.Width()) {
    // The end point is left out: down from the top row to the bottom row or beyond, or up.
    const bool whole = (b <= 0 && d >= s.Height()) || (d <= -1 && b >= s.Height() - 1);
    if (whole) {
      // With a height of 50, both 0 to 50 and 49 to -1 paint rows 0 to 49. The column then
      // remembers the latest such line; 0 stands for none.
      if (covered_.size() <= std::size_t(a))
        covered_.resize(std::size_t(a) + 1, 0);
      covered_[std::size_t(a)] = call.Order;
    }
  }
  calls_.push_back(std::move(call));
  // Each look tests every kept call, so the limit grows with what survived: after 5000 kept calls
  // the next look comes at 10001.
  if (calls_.size() > std::max(kFirstLook, 2 * keptAfterForgetting_))
    Forget();
}

// Gives the inclusive range of columns the call may touch. Too wide a range merely keeps a call
// longer, while too narrow a one would lose visible drawing, hence the full pen width on both
// sides.
void TDrawingLog::Columns(const Call &call, long long &first, long long &last) {
  const long long margin = call.What == Kind::Fill || call.What == Kind::Pixel ? 0 : call.PenWidth;
  switch (call.What) {
  case Kind::Pixel:
    first = last = call.A;
    break;
  case Kind::Text: // as wide as it may be
    first = call.A;
    last = call.Clip.Right;
    break;
  default:
    first = std::min(call.A, call.C) - margin;
    last = std::max(call.A, call.C) + margin;
  }
  first = std::max<long long>(first, call.Clip.Left);
  last = std::min<long long>(last, static_cast<long long>(call.Clip.Right) - 1);
}

// True when every column the call may touch was painted from top to bottom later. The covering
// line's own order equals the mark, so it stays. A call wholly outside its clip has an empty range
// and counts as hidden.
bool TDrawingLog::Hidden(const Call &call) const {
  long long first = 0, last = 0;
  Columns(call, first, last);
  for (long long x = first; x <= last; ++x)
    if (std::size_t(x) >= covered_.size() || covered_[std::size_t(x)] <= call.Order)
      return false;
  return true;
}

void TDrawingLog::Forget() {
  std::erase_if(calls_, [this](const Call &call) { return Hidden(call); });
  keptAfterForgetting_ = calls_.size();
}

// The order counter runs on; emptying the column marks is enough, as no old mark is left to
// compare with.
void TDrawingLog::Clear() {
  calls_.clear();
  covered_.clear();
  keptAfterForgetting_ = 0;
}

void TDrawingLog::Figure(const Surface &s, bool oval, int left, int top, int right, int bottom) {
  Keep(s, oval ? Kind::Ellipse : Kind::Rectangle, left, top, right, bottom);
}

void TDrawingLog::Fill(const Surface &s, int left, int top, int right, int bottom) {
  Keep(s, Kind::Fill, left, top, right, bottom);
}

void TDrawingLog::Line(const Surface &s, int x0, int y0, int x1, int y1) {
  Keep(s, Kind::Line, x0, y0, x1, y1);
}

void TDrawingLog::Pixel(const Surface &s, int x, int y, TColor color) {
  Keep(s, Kind::Pixel, x, y, x, y, color);
}

void TDrawingLog::Text(const Surface &s, int x, int y, std::string_view utf8) {
  Keep(s, Kind::Text, x, y, x, y, kBlack, utf8);
}

// Calls covered since the last Forget are still in the list, so each is tested again here. The
// target keeps the pen, brush, font colour and clip of the last call replayed.
void TDrawingLog::Replay(Surface &target) const {
  for (const Call &call : calls_) {
    if (Hidden(call))
      continue; // a renderer may leave a fringe of what is painted over
    target.SetPenColor(call.Pen);
    target.SetPenWidth(call.PenWidth);
    target.SetPenStyle(call.PenLook);
    target.SetPenMode(call.Mode);
    target.SetBrushColor(call.Brush);
    target.SetBrushStyle(call.BrushLook);
    target.SetFontColor(call.Font);
    target.SetClipRect(call.Clip);
    switch (call.What) {
    case Kind::Rectangle:
      target.Rectangle(call.A, call.B, call.C, call.D);
      break;
    case Kind::Ellipse:
      target.Ellipse(call.A, call.B, call.C, call.D);
      break;
    case Kind::Fill:
      target.FillRect(call.A, call.B, call.C, call.D);
      break;
    case Kind::Line:
      target.MoveTo(call.A, call.B);
      target.LineTo(call.C, call.D);
      break;
    case Kind::Pixel:
      target.SetPixel(call.A, call.B, call.Colour);
      break;
    case Kind::Text:
      target.TextOut(call.A, call.B, call.Utf8);
      break;
    }
  }
}

} // namespace causim
