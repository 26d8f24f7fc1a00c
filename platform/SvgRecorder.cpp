// SVG elements for the surface's drawing calls.
#include "platform/SvgRecorder.h"

#include "platform/FigureLayout.h"
#include "platform/FontEngine.h"
#include "platform/XmlText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace causim {

namespace {

std::string Number(double v) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string Colour(TColor c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%06x", PixelFromColor(c) & 0xFFFFFFu);
  return buffer;
}

std::string Stroke(TColor color, int width) {
  return " stroke=\"" + Colour(color) + "\" stroke-width=\"" + std::to_string(width) +
         "\" stroke-linejoin=\"miter\"";
}

} // namespace

TSvgRecorder::TSvgRecorder(int width, int height)
    : TSvgRecorder(Rect{0, 0, std::max(width, 0), std::max(height, 0)}) {}

TSvgRecorder::TSvgRecorder(const Rect &box)
    : box_{box.Left, box.Top, std::max(box.Left, box.Right), std::max(box.Top, box.Bottom)},
      clip_(box_) {}

bool TSvgRecorder::Unseen(const Surface &surface, long long left, long long top, long long right,
                          long long bottom) const {
  if (!leaveOutUnseen_)
    return false;
  // Room for the widest pen and for the smoothing of slanted edges.
  const long long room = surface.PenWidth() + 2;
  const Rect clip = surface.ClipRect();
  return right + room <= clip.Left || left - room >= clip.Right || bottom + room <= clip.Top ||
         top - room >= clip.Bottom;
}

void TSvgRecorder::Clip(const Surface &surface) {
  const Rect clip = surface.ClipRect();
  if (clip == clip_)
    return;
  if (grouped_)
    body_ += "</g>\n";
  clip_ = clip;
  grouped_ = !(clip == box_);
  if (!grouped_)
    return;
  const std::string id = "c" + std::to_string(++clipCount_);
  defs_ += "<clipPath id=\"" + id + "\"><rect x=\"" + std::to_string(clip.Left) + "\" y=\"" +
           std::to_string(clip.Top) + "\" width=\"" + std::to_string(clip.Width()) +
           "\" height=\"" + std::to_string(clip.Height()) + "\"/></clipPath>\n";
  body_ += "<g clip-path=\"url(#" + id + ")\">\n";
}

void TSvgRecorder::Element(const Surface &surface, const std::string &element) {
  Clip(surface);
  body_ += element;
  body_ += '\n';
}

void TSvgRecorder::FilledBox(const Surface &surface, double left, double top, double width,
                             double height, TColor color) {
  if (width <= 0 || height <= 0)
    return;
  Element(surface, "<rect x=\"" + Number(left) + "\" y=\"" + Number(top) + "\" width=\"" +
                       Number(width) + "\" height=\"" + Number(height) + "\" fill=\"" +
                       Colour(color) + "\"/>");
}

void TSvgRecorder::Figure(const Surface &s, bool oval, int left, int top, int right, int bottom) {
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
    Element(s, "<ellipse cx=\"" + Number(l + width / 2.0) + "\" cy=\"" + Number(t + height / 2.0) +
                   "\" rx=\"" + Number(width / 2.0) + "\" ry=\"" + Number(height / 2.0) +
                   "\" fill=\"" + Colour(s.BrushColor()) + "\"/>");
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
    const long long outerL = l - band.below, outerT = t - band.below;
    const long long outerR = l + a + band.above + 1, outerB = t + bb + band.above + 1;
    const long long innerL = l + band.above + 1, innerT = t + band.above + 1;
    const long long innerR = l + a - band.below, innerB = t + bb - band.below;
    if (innerL >= innerR || innerT >= innerB)
      return FilledBox(s, outerL, outerT, outerR - outerL, outerB - outerT, s.PenColor());
    if (brush)
      FilledBox(s, innerL, innerT, innerR - innerL, innerB - innerT, s.BrushColor());
    auto box = [](long long left, long long top, long long right, long long bottom) {
      return "M" + std::to_string(left) + ' ' + std::to_string(top) + " H" + std::to_string(right) +
             " V" + std::to_string(bottom) + " H" + std::to_string(left) + " Z";
    };
    Element(s, "<path d=\"" + box(outerL, outerT, outerR, outerB) + ' ' +
                   box(innerL, innerT, innerR, innerB) + "\" fill-rule=\"evenodd\" fill=\"" +
                   Colour(s.PenColor()) + "\"/>");
    return;
  }
  const double x = l + band.Centre(), y = t + band.Centre();
  const std::string fill = brush ? Colour(s.BrushColor()) : std::string("none");
  const bool dotted = s.GetPenStyle() == PenStyle::Dotted && band.width == 1;
  std::string shape;
  if (oval)
    shape = "<ellipse cx=\"" + Number(x + a / 2.0) + "\" cy=\"" + Number(y + bb / 2.0) +
            "\" rx=\"" + Number(a / 2.0) + "\" ry=\"" + Number(bb / 2.0) + "\"";
  else // from the top-right corner counter-clockwise, the way the dots are counted
    shape = "<path d=\"M" + Number(x + a) + ' ' + Number(y) + " H" + Number(x) + " V" +
            Number(y + bb) + " H" + Number(x + a) + " Z\"";
  if (!dotted) {
    Element(s, shape + " fill=\"" + fill + "\"" + Stroke(s.PenColor(), band.width) + "/>");
    return;
  }
  // Dots of 3 pixels on and 3 off; under a solid brush the gaps take its colour.
  Element(s, shape + " fill=\"" + fill + "\"" +
                 (brush ? Stroke(s.BrushColor(), 1) : std::string(" stroke=\"none\"")) + "/>");
  Element(s, shape + " fill=\"none\"" + Stroke(s.PenColor(), 1) +
                 " stroke-dasharray=\"3 3\" stroke-dashoffset=\"0.5\"/>");
}

void TSvgRecorder::Fill(const Surface &s, int left, int top, int right, int bottom) {
  const int l = std::min(left, right), r = std::max(left, right);
  const int t = std::min(top, bottom), b = std::max(top, bottom);
  if (Unseen(s, l, t, r, b))
    return;
  FilledBox(s, l, t, r - l, b - t, s.BrushColor());
}

void TSvgRecorder::Line(const Surface &s, int x0, int y0, int x1, int y1) {
  if (s.GetPenStyle() == PenStyle::Clear || (s.GetPenMode() == PenMode::NotXor && !keepMarks_))
    return;
  if (Unseen(s, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1LL, std::max(y0, y1) + 1LL))
    return;
  const double dx = double(x1) - x0, dy = double(y1) - y0;
  const double length = std::max(std::abs(dx), std::abs(dy)); // in steps of the major axis
  const PenBand band(s.PenWidth());
  auto line = [&](double ax, double ay, double bx, double by, TColor color, int width,
                  const std::string &extra) {
    Element(s, "<line x1=\"" + Number(ax) + "\" y1=\"" + Number(ay) + "\" x2=\"" + Number(bx) +
                   "\" y2=\"" + Number(by) + "\"" + Stroke(color, width) + extra + "/>");
  };

  if (band.width > 1) {
    // A square of the pen on every pixel of the path, both ends included.
    if (length == 0)
      return FilledBox(s, x0 - band.below, y0 - band.below, band.width, band.width, s.PenColor());
    const double c = band.Centre();
    line(x0 + c, y0 + c, x1 + c, y1 + c, s.PenColor(), band.width, " stroke-linecap=\"square\"");
    return;
  }
  if (length == 0)
    return;
  // From the start pixel up to, not including, the end pixel: pixel centres moved back half
  // a step along the line, so the stroke's ends fall on the pixels' edges.
  const double ax = x0 + 0.5 - dx / length / 2, ay = y0 + 0.5 - dy / length / 2;
  const double bx = x1 + 0.5 - dx / length / 2, by = y1 + 0.5 - dy / length / 2;
  if (s.GetPenStyle() != PenStyle::Dotted)
    return line(ax, ay, bx, by, s.PenColor(), 1, "");
  if (s.GetBrushStyle() == BrushStyle::Solid)
    line(ax, ay, bx, by, s.BrushColor(), 1, "");
  // Each line starts the dots afresh; a step along the major axis is this long.
  const std::string dot = Number(3 * std::hypot(dx, dy) / length);
  line(ax, ay, bx, by, s.PenColor(), 1, " stroke-dasharray=\"" + dot + ' ' + dot + "\"");
}

void TSvgRecorder::Pixel(const Surface &s, int x, int y, TColor color) {
  if (Unseen(s, x, y, x + 1LL, y + 1LL))
    return;
  FilledBox(s, x, y, 1, 1, color);
}

void TSvgRecorder::Text(const Surface &s, int x, int y, std::string_view utf8) {
  FontEngine &font = FontEngine::Shared();
  if (Unseen(s, x, y, static_cast<long long>(x) + s.TextWidth(utf8),
             static_cast<long long>(y) + font.CellHeight()))
    return;
  if (s.GetBrushStyle() == BrushStyle::Solid)
    FilledBox(s, x, y, s.TextWidth(utf8), font.CellHeight(), s.BrushColor());
  Element(s, "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y + font.Ascent()) +
                 "\" font-family=\"Liberation Sans\" font-size=\"11\" fill=\"" +
                 Colour(s.FontColor()) + "\" xml:space=\"preserve\">" + XmlEscaped(utf8) +
                 "</text>");
}

std::string TSvgRecorder::Document() const {
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                    std::to_string(box_.Width()) + "\" height=\"" + std::to_string(box_.Height()) +
                    "\" viewBox=\"" + std::to_string(box_.Left) + ' ' + std::to_string(box_.Top) +
                    ' ' + std::to_string(box_.Width()) + ' ' + std::to_string(box_.Height()) +
                    "\">\n";
  if (!defs_.empty())
    svg += "<defs>\n" + defs_ + "</defs>\n";
  svg += body_;
  if (grouped_)
    svg += "</g>\n";
  return svg + "</svg>\n";
}

} // namespace causim
