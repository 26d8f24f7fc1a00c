// A widget that shows one of our drawing surfaces as its back buffer: painting blits the
// surface, so its content survives exposes. On high-density screens each surface pixel is
// shown as an integer block of device pixels (no smoothing), so diagrams stay crisp. At a
// zoom other than 100 % a view may draw its picture afresh at the zoom instead. The widget's
// top-left corner shows the surface's origin, which may lie anywhere in the plane.
#pragma once

#include "platform/Surface.h"

#include <QWidget>

namespace causim {

class TSurfaceView : public QWidget {
  Q_OBJECT
public:
  explicit TSurfaceView(QWidget *parent = nullptr);

  Surface &Picture() { return picture_; }

  // Device pixels per surface pixel at 100 %: floor(devicePixelRatio), at least 1.
  int Factor() const;
  // Magnification of the surface in percent (100: each surface pixel a block of Factor()
  // device pixels).
  int Zoom() const { return zoom_; }
  void SetZoom(int zoom);
  // Widget (logical) pixels per surface pixel.
  qreal Magnification() const { return 1 / Scale(); }
  // The surface pixel (in the plane's coordinates) under a point of the widget.
  QPoint ToSurface(QPointF point) const;
  // The surface pixels (in the plane's coordinates) that the widget's pixels in `area` show.
  Rect SurfaceUnder(const QRect &area) const;
  // The surface size that covers the whole widget.
  QSize FittingSize() const;
  // The surface size that covers a widget of this size.
  QSize FittingSizeFor(QSize logical) const;
  // The smallest widget size whose fitting size is this surface size.
  QSize LogicalSizeFor(QSize surface) const;

  // Reallocates the surface (white) to cover the widget; false when it already did.
  bool FitPicture();
  // Gives the surface the widget's width, keeping the columns both widths share.
  void FitPictureWidth();

  // The part of the widget that shows these surface pixels (plane coordinates, left/top
  // inclusive, right/bottom exclusive).
  QRectF ToWidget(const Rect &r) const;
  // Repaints just these surface pixels (left/top inclusive, right/bottom exclusive).
  void UpdateSurfaceRect(const Rect &r);

protected:
  void paintEvent(QPaintEvent *event) override;
  // At a zoom other than 100 %: draws the exposed `area` (widget pixels) afresh with a
  // painter whose units are surface pixels, and answers true; false blits the surface
  // scaled.
  virtual bool PaintAtZoom(QPainter &painter, const QRect &area);
  // Surface pixels per logical pixel of the widget.
  qreal Scale() const;

private:
  Surface picture_;
  int zoom_ = 100;
};

} // namespace causim
