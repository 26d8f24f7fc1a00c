// Blitting a surface with integer scaling, and the mapping between widget and surface.
#include "forms/SurfaceView.h"

#include "image/SurfaceImage.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace causim {

TSurfaceView::TSurfaceView(QWidget *parent) : QWidget(parent), picture_(0, 0) {
  // Every pixel comes from the surface: nothing to erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

int TSurfaceView::Factor() const {
  return std::max(1, static_cast<int>(std::floor(devicePixelRatioF())));
}

void TSurfaceView::SetZoom(int zoom) {
  zoom_ = std::max(1, zoom);
  update();
}

qreal TSurfaceView::Scale() const {
  return devicePixelRatioF() * 100 / (Factor() * zoom_);
}

bool TSurfaceView::PaintAtZoom(QPainter &, const QRect &) {
  return false;
}

QPoint TSurfaceView::ToSurface(QPointF point) const {
  const qreal s = Scale();
  return QPoint(static_cast<int>(std::floor(point.x() * s)) + picture_.OriginX(),
                static_cast<int>(std::floor(point.y() * s)) + picture_.OriginY());
}

Rect TSurfaceView::SurfaceUnder(const QRect &area) const {
  const qreal s = Scale();
  return {static_cast<int>(std::floor(area.left() * s)) + picture_.OriginX(),
          static_cast<int>(std::floor(area.top() * s)) + picture_.OriginY(),
          static_cast<int>(std::ceil((area.right() + 1) * s)) + picture_.OriginX(),
          static_cast<int>(std::ceil((area.bottom() + 1) * s)) + picture_.OriginY()};
}

QSize TSurfaceView::FittingSize() const {
  return FittingSizeFor(size());
}

QSize TSurfaceView::FittingSizeFor(QSize logical) const {
  const qreal s = Scale();
  return QSize(static_cast<int>(std::ceil(logical.width() * s)),
               static_cast<int>(std::ceil(logical.height() * s)));
}

// At a fractional scale the last surface column may show only in part; one more logical
// pixel would call for one more surface column.
QSize TSurfaceView::LogicalSizeFor(QSize surface) const {
  const qreal s = Scale();
  auto side = [s](int pixels) {
    return pixels <= 0 ? 0 : static_cast<int>(std::floor((pixels - 1) / s)) + 1;
  };
  return QSize(side(surface.width()), side(surface.height()));
}

bool TSurfaceView::FitPicture() {
  const QSize size = FittingSize();
  if (size.width() == picture_.Width() && size.height() == picture_.Height())
    return false;
  picture_.Resize(size.width(), size.height());
  return true;
}

void TSurfaceView::FitPictureWidth() {
  const int width = FittingSize().width();
  const int oldWidth = picture_.Width();
  if (width == oldWidth)
    return;
  const int height = picture_.Height();
  std::vector<std::uint32_t> old(picture_.Bits(), picture_.Bits() + oldWidth * height);
  picture_.Resize(width, height);
  const int kept = std::min(width, oldWidth);
  for (int y = 0; y < height; ++y)
    std::memcpy(picture_.Bits() + y * width, old.data() + y * oldWidth,
                sizeof(std::uint32_t) * kept);
}

QRectF TSurfaceView::ToWidget(const Rect &r) const {
  const qreal s = Scale();
  return QRectF((r.Left - picture_.OriginX()) / s, (r.Top - picture_.OriginY()) / s, r.Width() / s,
                r.Height() / s);
}

void TSurfaceView::UpdateSurfaceRect(const Rect &r) {
  if (r.Right > r.Left && r.Bottom > r.Top)
    update(ToWidget(r).toAlignedRect());
}

void TSurfaceView::paintEvent(QPaintEvent *event) {
  QPainter painter(this);
  const QRect area = event->rect();
  const qreal s = Scale();
  if (zoom_ != 100) {
    painter.save();
    painter.setClipRect(area);
    painter.scale(1 / s, 1 / s);
    const bool painted = PaintAtZoom(painter, area);
    painter.restore();
    if (painted)
      return;
    // Shrunk pictures keep their thin lines by averaging; enlarged ones repeat pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, zoom_ < 100);
  }
  // The surface pixels under the exposed area, each drawn over the device pixels it covers;
  // the buffer's first pixel is at the widget's corner.
  const Rect under = SurfaceUnder(area);
  const QRect wanted(
      QPoint(under.Left - picture_.OriginX(), under.Top - picture_.OriginY()),
      QPoint(under.Right - picture_.OriginX() - 1, under.Bottom - picture_.OriginY() - 1));
  const QRect source = wanted & QRect(0, 0, picture_.Width(), picture_.Height());
  if (source.isEmpty()) {
    painter.fillRect(area, Qt::white);
    return;
  }
  const QImage image = WrapSurface(picture_);
  const QRectF target(source.left() / s, source.top() / s, source.width() / s, source.height() / s);
  painter.drawImage(target, image, source);
}

} // namespace causim
