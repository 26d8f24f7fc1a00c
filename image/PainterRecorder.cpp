// Vector shapes of the surface's drawing calls on a painter.
#include "image/PainterRecorder.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace causim {

namespace {

// Turns the surface's drawing calls into fills, paths, lines and text on a QPainter that the
// caller owns. Small converters map the recorder's colours, strokes and boxes to Qt types, and the
// drawing methods hand the results to the painter. The painter's save stack is shared state: the
// constructor pushes two levels, a clip change pops and renews the upper one, and the destructor
// pops both, so other saves must stay balanced between calls.
QColor Colour(TColor c) {
  return QColor::fromRgb(PixelFromColor(c));
}

QPen Pen(const TVectorStroke &stroke) {
  QPen pen(Colour(stroke.Color), stroke.Width, Qt::SolidLine,
           stroke.SquareCap ? Qt::SquareCap : Qt::FlatCap, Qt::MiterJoin);
  if (stroke.Dash > 0) {
    // Qt counts the pattern in pen widths.
    const qreal dash = stroke.Dash / stroke.Width;
    // A Dash of 6 at Width 2 becomes {3, 3}, and an offset of 4 becomes 2. Width must not be zero
    // when there is a dash.
    pen.setDashPattern({dash, dash});
    pen.setDashOffset(stroke.DashOffset / stroke.Width);
  }
  return pen;
}

QRectF Box(const TVectorBox &b) {
  return QRectF(QPointF(qreal(b.Left), qreal(b.Top)), QPointF(qreal(b.Right), qreal(b.Bottom)));
}

} // namespace

TPainterRecorder::TPainterRecorder(QPainter &painter, int width, int height)
    : TPainterRecorder(painter, Rect{0, 0, width, height}) {}

TPainterRecorder::TPainterRecorder(QPainter &painter, const Rect &box)
    : TVectorRecorder(box), painter_(painter) {
  font_.setFamily(QStringLiteral("Liberation Sans"));
  font_.setPixelSize(11);
  font_.setStyleStrategy(QFont::PreferOutline);
  // The state as given, which each clip change goes back to and the end restores.
  painter_.save();
  painter_.save();
}

TPainterRecorder::~TPainterRecorder() {
  painter_.restore();
  painter_.restore();
}

void TPainterRecorder::ClipTo(const Rect &clip, bool whole) {
  // Clips on a painter accumulate, so the last one is dropped by going back to the saved state,
  // which is saved again for the next change. Pen, brush and font go back too, so the drawing
  // methods set those they use on every call.
  painter_.restore();
  painter_.save();
  // When the painter came with a clip of its own, the rectangle narrows it and cannot reveal more
  // than the caller allowed.
  if (!whole)
    painter_.setClipRect(QRectF(clip.Left, clip.Top, qreal(clip.Width()), qreal(clip.Height())),
                         painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void TPainterRecorder::Box(double left, double top, double width, double height, TColor fill) {
  painter_.fillRect(QRectF(left, top, width, height), Colour(fill));
}

void TPainterRecorder::Band(const TVectorBox &outer, const TVectorBox &inner, TColor fill) {
  QPainterPath band;
  // A point in the inner box lies in both rectangles, an even count, so it stays unfilled and
  // whatever is below shows through.
  band.setFillRule(Qt::OddEvenFill);
  band.addRect(causim::Box(outer));
  band.addRect(causim::Box(inner));
  painter_.fillPath(band, Colour(fill));
}

void TPainterRecorder::Oval(double left, double top, double width, double height, TColor fill) {
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(Colour(fill));
  painter_.drawEllipse(QRectF(left, top, width, height));
}

void TPainterRecorder::Outline(bool oval, double x, double y, double a, double b,
                               std::optional<TColor> fill,
                               const std::optional<TVectorStroke> &stroke) {
  if (!fill && !stroke)
    return;
  painter_.setPen(stroke ? Pen(*stroke) : QPen(Qt::NoPen));
  painter_.setBrush(fill ? QBrush(Colour(*fill)) : QBrush(Qt::NoBrush));
  if (oval) {
    painter_.drawEllipse(QRectF(x, y, a, b));
    return;
  }
  // The corners run from top right to top left, bottom left and bottom right, which decides where
  // a dash pattern starts. With x = 0, y = 0, a = 10, b = 5 they are (10,0), (0,0), (0,5), (10,5).
  QPainterPath path(QPointF(x + a, y));
  path.lineTo(x, y);
  path.lineTo(x, y + b);
  path.lineTo(x + a, y + b);
  path.closeSubpath();
  painter_.drawPath(path);
}

void TPainterRecorder::Segment(double x0, double y0, double x1, double y1,
                               const TVectorStroke &stroke) {
  painter_.setPen(Pen(stroke));
  painter_.drawLine(QPointF(x0, y0), QPointF(x1, y1));
}

void TPainterRecorder::Glyphs(int x, int baseline, TColor color, std::string_view utf8) {
  painter_.setFont(font_);
  painter_.setPen(Colour(color));
  painter_.drawText(QPointF(x, baseline),
                    QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

} // namespace causim
