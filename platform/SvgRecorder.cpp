// SVG elements for the surface's drawing calls.
#include "platform/SvgRecorder.h"

#include "platform/XmlText.h"

#include <charconv>
#include <cstdio>

namespace causim {

namespace {

std::string Number(double v) {
  char buffer[32];
  // to_chars gives the shortest text that reads back as the same double and ignores the locale, so
  // the decimal sign is a point: 2.5 gives "2.5", 3.0 gives "3". It writes no terminating null,
  // hence the string built from the range up to end.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string Colour(TColor c) {
  char buffer[8];
  // The mask keeps the low 24 bits, so the text is seven characters and fills the buffer exactly
  // with its null.
  std::snprintf(buffer, sizeof buffer, "#%06x", PixelFromColor(c) & 0xFFFFFFu);
  return buffer;
}

std::string Stroke(const TVectorStroke &stroke) {
  std::string attributes = " stroke=\"" + Colour(stroke.Color) + "\" stroke-width=\"" +
                           std::to_string(stroke.Width) + "\" stroke-linejoin=\"miter\"";
  if (stroke.SquareCap)
    attributes += " stroke-linecap=\"square\"";
  // A Dash of 0 means a solid line. Otherwise dashes and gaps have the same length.
  if (stroke.Dash > 0) {
    attributes += " stroke-dasharray=\"" + Number(stroke.Dash) + ' ' + Number(stroke.Dash) + "\"";
    if (stroke.DashOffset != 0)
      attributes += " stroke-dashoffset=\"" + Number(stroke.DashOffset) + "\"";
  }
  return attributes;
}

} // namespace

// At most one clip group is open at a time. The old one is closed first, since nested groups would
// clip to the intersection of both rectangles. A clip to the whole surface needs no group, so
// later elements go straight into the body.
void TSvgRecorder::ClipTo(const Rect &clip, bool whole) {
  if (grouped_)
    body_ += "</g>\n";
  grouped_ = !whole;
  if (!grouped_)
    return;
  // The counter is never reset, so each id stays unique within the document, even when the same
  // rectangle comes back.
  const std::string id = "c" + std::to_string(++clipCount_);
  defs_ += "<clipPath id=\"" + id + "\"><rect x=\"" + std::to_string(clip.Left) + "\" y=\"" +
           std::to_string(clip.Top) + "\" width=\"" + std::to_string(clip.Width()) +
           "\" height=\"" + std::to_string(clip.Height()) + "\"/></clipPath>\n";
  body_ += "<g clip-path=\"url(#" + id + ")\">\n";
}

void TSvgRecorder::Element(const std::string &element) {
  body_ += element;
  body_ += '\n';
}

void TSvgRecorder::Box(double left, double top, double width, double height, TColor fill) {
  Element("<rect x=\"" + Number(left) + "\" y=\"" + Number(top) + "\" width=\"" + Number(width) +
          "\" height=\"" + Number(height) + "\" fill=\"" + Colour(fill) + "\"/>");
}

// Both boxes go into one path. Under the even-odd rule the inner box becomes a hole: outer
// 0,0,10,10 with inner 1,1,9,9 paints a frame one unit wide.
void TSvgRecorder::Band(const TVectorBox &outer, const TVectorBox &inner, TColor fill) {
  auto box = [](const TVectorBox &b) {
    return "M" + std::to_string(b.Left) + ' ' + std::to_string(b.Top) + " H" +
           std::to_string(b.Right) + " V" + std::to_string(b.Bottom) + " H" +
           std::to_string(b.Left) + " Z";
  };
  Element("<path d=\"" + box(outer) + ' ' + box(inner) + "\" fill-rule=\"evenodd\" fill=\"" +
          Colour(fill) + "\"/>");
}

void TSvgRecorder::Oval(double left, double top, double width, double height, TColor fill) {
  Element("<ellipse cx=\"" + Number(left + width / 2.0) + "\" cy=\"" + Number(top + height / 2.0) +
          "\" rx=\"" + Number(width / 2.0) + "\" ry=\"" + Number(height / 2.0) + "\" fill=\"" +
          Colour(fill) + "\"/>");
}

void TSvgRecorder::Outline(bool oval, double x, double y, double a, double b,
                           std::optional<TColor> fill, const std::optional<TVectorStroke> &stroke) {
  std::string shape;
  // SVG wants a centre and radii: x 0 and a 5 give cx 2.5 and rx 2.5. The box is a path from its
  // top right corner, going left, down, right and back up; a dash pattern starts at that corner
  // and runs in that direction.
  if (oval)
    shape = "<ellipse cx=\"" + Number(x + a / 2.0) + "\" cy=\"" + Number(y + b / 2.0) + "\" rx=\"" +
            Number(a / 2.0) + "\" ry=\"" + Number(b / 2.0) + "\"";
  else
    shape = "<path d=\"M" + Number(x + a) + ' ' + Number(y) + " H" + Number(x) + " V" +
            Number(y + b) + " H" + Number(x + a) + " Z\"";
  // The "none" must be written out, because SVG fills a shape black by default.
  Element(shape + " fill=\"" + (fill ? Colour(*fill) : std::string("none")) + "\"" +
          (stroke ? Stroke(*stroke) : std::string(" stroke=\"none\"")) + "/>");
}

void TSvgRecorder::Segment(double x0, double y0, double x1, double y1,
                           const TVectorStroke &stroke) {
  Element("<line x1=\"" + Number(x0) + "\" y1=\"" + Number(y0) + "\" x2=\"" + Number(x1) +
          "\" y2=\"" + Number(y1) + "\"" + Stroke(stroke) + "/>");
}

void TSvgRecorder::Glyphs(int x, int baseline, TColor color, std::string_view utf8) {
  // In SVG, y places the baseline, not the top of the text. Without xml:space, runs of blanks
  // would collapse.
  Element("<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(baseline) +
          "\" font-family=\"Liberation Sans\" font-size=\"11\" fill=\"" + Colour(color) +
          "\" xml:space=\"preserve\">" + XmlEscaped(utf8) + "</text>");
}

std::string TSvgRecorder::Document() const {
  const Rect &box = PictureBox();
  const std::string width = std::to_string(box.Width());
  const std::string height = std::to_string(box.Height());
  // The viewBox starts at the picture's own corner, so elements keep their plane coordinates
  // unshifted.
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                    width + "\" height=\"" + height + "\" viewBox=\"" + std::to_string(box.Left) +
                    ' ' + std::to_string(box.Top) + ' ' + width + ' ' + height + "\">\n";
  if (!defs_.empty())
    svg += "<defs>\n" + defs_ + "</defs>\n";
  svg += body_;
  // An open group is closed only in the returned text. body_ stays as it is, so recording can go
  // on and the document can be asked for again.
  if (grouped_)
    svg += "</g>\n";
  return svg + "</svg>\n";
}

} // namespace causim
