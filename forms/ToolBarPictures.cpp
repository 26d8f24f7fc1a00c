// Drawing of the tool pictures on an 18 x 18 grid (one unit is one pixel at 1x).
#include "forms/ToolBarPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace causim {

namespace {

const QColor kOutline(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kFolder(224, 192, 64);
const QColor kFolderDark(160, 128, 32);
const QColor kDisk(32, 64, 160);
const QColor kSilverGrey(192, 192, 192);
const QColor kDarkGrey(96, 96, 96);
const QColor kGreen(0, 144, 0);
const QColor kRedMark(200, 0, 0);
const QColor kBlueMark(0, 0, 200);

// Pixel-aligned outline box: cells [l, r] x [t, b] of the grid.
void Box(QPainter &p, int l, int t, int r, int b, const QColor &fill) {
  // The half-unit shift centres the 1-unit pen on cells, so both ends are included: Box(p, 2, 2,
  // 15, 15, ...) draws a rectangle from 2.5 to 15.5, whose outline fills cells 2 and 15 and leaves
  // 3 to 14 to the fill. The pen and brush stay set on the painter afterwards.
  p.setPen(QPen(kOutline, 1));
  p.setBrush(fill);
  p.drawRect(QRectF(l + 0.5, t + 0.5, r - l, b - t));
}

// Both ends are included, hence the + 1: HLine(p, 6, 11, 13, c) fills the six cells 6 to 11 of row
// 13. Like VLine, it leaves the painter's pen and brush as they were.
void HLine(QPainter &p, int x0, int x1, int y, const QColor &c) {
  p.fillRect(QRectF(x0, y, x1 - x0 + 1, 1), c);
}

void VLine(QPainter &p, int x, int y0, int y1, const QColor &c) {
  p.fillRect(QRectF(x, y0, 1, y1 - y0 + 1), c);
}

void DrawNew(QPainter &p) {
  QPolygonF page({{3.5, 1.5}, {11.5, 1.5}, {14.5, 4.5}, {14.5, 16.5}, {3.5, 16.5}});
  p.setPen(QPen(kOutline, 1));
  p.setBrush(kPaper);
  p.drawPolygon(page);
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({{11.5, 1.5}, {11.5, 4.5}, {14.5, 4.5}}));
}

void DrawOpen(QPainter &p) {
  p.setPen(QPen(kOutline, 1));
  p.setBrush(kFolderDark);
  p.drawPolygon(
      QPolygonF({{1.5, 4.5}, {5.5, 4.5}, {6.5, 5.5}, {12.5, 5.5}, {12.5, 14.5}, {1.5, 14.5}}));
  // The front is drawn after the dark back and covers its lower part, which makes the folder look
  // open.
  p.setBrush(kFolder);
  p.drawPolygon(QPolygonF({{1.5, 14.5}, {4.5, 8.5}, {16.5, 8.5}, {13.5, 14.5}}));
}

void DrawSave(QPainter &p) {
  Box(p, 2, 2, 15, 15, kDisk);
  p.fillRect(QRectF(5, 3, 8, 5), kPaper);       // label
  p.fillRect(QRectF(5, 11, 8, 4), kSilverGrey); // shutter
  VLine(p, 10, 12, 14, kDarkGrey);
}

void DrawPrint(QPainter &p) {
  // The order matters, as later boxes cover earlier ones: the body hides the paper's bottom row 7,
  // and the printed sheet then lies over the body from row 11 down.
  Box(p, 5, 1, 12, 7, kPaper);       // paper
  Box(p, 1, 7, 16, 13, kSilverGrey); // body
  Box(p, 4, 11, 13, 16, kPaper);     // printed sheet
  HLine(p, 6, 11, 13, kDarkGrey);
  p.fillRect(QRectF(13, 9, 2, 1), kGreen); // power light
}

void DrawSelection(QPainter &p) {
  p.setPen(QPen(kOutline, 1));
  p.setBrush(kPaper);
  p.drawPolygon(QPolygonF({{5.5, 1.5},
                           {5.5, 14.5},
                           {8.5, 11.5},
                           {10.5, 16.5},
                           {12.5, 15.5},
                           {10.5, 10.5},
                           {14.5, 10.5}}));
}

// A variable's box with its level mark.
void DrawContinuous(QPainter &p) {
  Box(p, 4, 1, 13, 16, kPaper);
  p.fillRect(QRectF(6, 9, 6, 2), kRedMark);
}

void DrawOnOff(QPainter &p) {
  Box(p, 2, 1, 15, 16, kPaper);
  VLine(p, 6, 1, 16, kOutline);
  // The grey fills rows 2 to 8 and the threshold line then takes row 8, so rows 2 to 7 stay grey.
  // In the other order the line would be painted over.
  p.fillRect(QRectF(3, 2, 3, 7), kSilverGrey); // on-region of the switch strip
  HLine(p, 3, 5, 8, kOutline);                 // threshold
  p.fillRect(QRectF(8, 11, 6, 2), kRedMark);
}

// An arrow from lower left to upper right with the relationship's symbol in its middle.
void DrawRelationship(QPainter &p, bool rate) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kOutline, 1.2));
  // The line stops at (15, 3), inside the head, so its blunt end does not thicken the point at
  // (16.5, 1.5). It passes through the centre (9, 9), where the symbol is painted over it.
  p.drawLine(QPointF(1.5, 16.5), QPointF(15.0, 3.0));
  p.setBrush(kOutline);
  p.drawPolygon(QPolygonF({{16.5, 1.5}, {11.0, 3.5}, {14.5, 7.0}}));
  // Only the circle needs smoothing; the square's edges already lie on whole cells.
  p.setRenderHint(QPainter::Antialiasing, rate);
  p.setPen(QPen(kOutline, 1));
  p.setBrush(kPaper);
  if (rate)
    p.drawEllipse(QRectF(5.0, 5.0, 8.0, 8.0));
  else
    p.drawRect(QRectF(5.5, 5.5, 7, 7));
}

void DrawPlay(QPainter &p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kOutline, 1));
  p.setBrush(kGreen);
  p.drawPolygon(QPolygonF({{5.5, 2.5}, {14.5, 9.0}, {5.5, 15.5}}));
}

void DrawPause(QPainter &p) {
  Box(p, 4, 3, 7, 14, kBlueMark);
  Box(p, 10, 3, 13, 14, kBlueMark);
}

// A curved arrow turning back: the values as they were before the animation.
void DrawRestore(QPainter &p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kBlueMark, 2.0, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  // Qt measures arcs in sixteenths of a degree, counter-clockwise from 3 o'clock: starting at -30
  // and spanning 250 degrees, this one ends at 220. The arrow head below uses that end angle, so
  // the two must change together.
  p.drawArc(QRectF(4.0, 4.0, 10.0, 10.0), -30 * 16, 250 * 16);
  // Without a pen the head keeps its exact size; the 2-unit pen of the arc would fatten it.
  p.setPen(Qt::NoPen);
  p.setBrush(kBlueMark);
  // Arrow head at the arc's end (angle 220 degrees, counter-clockwise from 3 o'clock).
  const double a = 220.0 * M_PI / 180.0;
  // The arc's centre is (9, 9) and its radius 5. The sine is subtracted because y grows downwards,
  // which gives about (5.2, 12.2). The triangle is laid around this spot, with its point 4 units
  // further down.
  const QPointF tip(9.0 + 5.0 * std::cos(a), 9.0 - 5.0 * std::sin(a));
  p.drawPolygon(
      QPolygonF({tip + QPointF(-3.5, -1.0), tip + QPointF(2.5, -1.5), tip + QPointF(-0.5, 4.0)}));
}

// A box whose level mark sits at the bottom, beside a zero.
void DrawZero(QPainter &p) {
  Box(p, 1, 1, 8, 16, kPaper);
  p.fillRect(QRectF(3, 13, 4, 2), kRedMark);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kOutline, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(10.5, 4.5, 5.5, 10.0));
}

void DrawClock(QPainter &p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kOutline, 1.2));
  p.setBrush(kPaper);
  p.drawEllipse(QRectF(1.5, 1.5, 15.0, 15.0));
  p.setPen(QPen(kOutline, 1.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(9.0, 9.0), QPointF(9.0, 4.0));
  p.drawLine(QPointF(9.0, 9.0), QPointF(12.5, 10.5));
  // The hub is drawn last, over the joint of the two hands, and without a pen so that its radius
  // stays 1.2.
  p.setPen(Qt::NoPen);
  p.setBrush(kRedMark);
  p.drawEllipse(QPointF(9.0, 9.0), 1.2, 1.2);
}

void DrawPicture(QPainter &p, TToolPicture picture) {
  // There is no default case, so a compiler that checks switches over enumerations can report a
  // picture added without a drawing.
  switch (picture) {
  case TToolPicture::New:
    return DrawNew(p);
  case TToolPicture::Open:
    return DrawOpen(p);
  case TToolPicture::Save:
    return DrawSave(p);
  case TToolPicture::Print:
    return DrawPrint(p);
  case TToolPicture::Selection:
    return DrawSelection(p);
  case TToolPicture::ContinuousVariable:
    return DrawContinuous(p);
  case TToolPicture::OnOffVariable:
    return DrawOnOff(p);
  case TToolPicture::RateRelationship:
    return DrawRelationship(p, true);
  case TToolPicture::ProportionRelationship:
    return DrawRelationship(p, false);
  case TToolPicture::Play:
    return DrawPlay(p);
  case TToolPicture::Pause:
    return DrawPause(p);
  case TToolPicture::Restore:
    return DrawRestore(p);
  case TToolPicture::Zero:
    return DrawZero(p);
  case TToolPicture::Clock:
    return DrawClock(p);
  }
}

// Runs `draw` with a painter whose units are independent of the density: side 18 at ratio 2 gives
// 36 x 36 pixels, two per unit. The ratio must be set before the painter is opened on the image,
// and the image filled first, since a new QImage holds undefined pixels.
template <class Draw> QPixmap Render(int side, qreal ratio, Draw draw) {
  QImage image(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(ratio);
  QPainter painter(&image);
  draw(painter);
  painter.end();
  return QPixmap::fromImage(image);
}

} // namespace

QIcon ToolPictureIcon(TToolPicture picture) {
  QIcon icon;
  // Each density is drawn from the shapes rather than scaled from the other; QIcon picks the
  // pixmap that suits the screen.
  for (qreal ratio : {1.0, 2.0})
    icon.addPixmap(Render(kToolPictureSize, ratio, [&](QPainter &p) { DrawPicture(p, picture); }));
  return icon;
}

QPixmap ProgramPicture(qreal devicePixelRatio) {
  return Render(32, devicePixelRatio, [](QPainter &p) {
    p.fillRect(QRectF(0, 0, 32, 32), kPaper);
    // The paper is laid before this scaling, so it covers all 32 units. The target box, shifted by
    // 14, reaches y = 31 in its own units, which becomes 2 + 0.9 * 31 = 29.9 and still fits.
    p.translate(1, 2);
    p.scale(0.9, 0.9);
    p.save();
    DrawContinuous(p); // source box at the left
    p.restore();
    p.save();
    p.translate(14, 14);
    DrawContinuous(p); // target box at the lower right
    p.restore();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kOutline, 1.2));
    p.drawLine(QPointF(13.5, 9.0), QPointF(18.0, 20.0));
    p.setBrush(kPaper);
    p.drawEllipse(QRectF(13.0, 11.0, 6.0, 6.0));
  });
}

} // namespace causim
