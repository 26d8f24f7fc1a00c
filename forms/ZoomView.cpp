// Sizing the drawing area's surface, zooming around a point and the Ctrl+wheel.
#include "forms/ZoomView.h"

#include "editor/ModelExtent.h"
#include "editor/ZoomGeometry.h"
#include "editor/uEditor.h"
#include "forms/ModelArea.h"

#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace causim {

namespace {
// One notch of a mouse wheel.
constexpr int kWheelNotch = 120;
// Model pixels left free around the objects when fitting them into the window.
constexpr int kFitMargin = 10;
} // namespace

// The scroll area takes ownership of `area`, while the editor is only referred to and must outlive
// the view.
TZoomView::TZoomView(TModelArea *area, TEditor &editor, QWidget *parent)
    : QScrollArea(parent), area_(area), editor_(editor) {
  setObjectName(QStringLiteral("ZoomView"));
  setFrameShape(QFrame::NoFrame);
  // The keyboard focus stays where the window keeps it (Delete reaches the window).
  setFocusPolicy(Qt::NoFocus);
  setWidget(area);
  setMinimumHeight(area->minimumHeight());
}

int TZoomView::Zoom() const {
  return area_->Zoom();
}

void TZoomView::SetZoom(int zoom, QPointF anchor) {
  zoom = ClampZoom(zoom);
  if (zoom == area_->Zoom())
    return;
  // The old magnification and scroll are read before the change. To hold a point at anchor 200
  // with scroll 100 while the magnification doubles, the scroll must become 400, as 300 turns into
  // 600.
  const qreal from = area_->Magnification();
  const double x = horizontalScrollBar()->value(), y = verticalScrollBar()->value();
  area_->SetZoom(zoom);
  // The area must have its new size before the bars are set, since a scroll bar cuts values to its
  // current range.
  KeepArea();
  const qreal to = area_->Magnification();
  horizontalScrollBar()->setValue(
      static_cast<int>(std::lround(AnchoredScroll(x, anchor.x(), from, to))));
  verticalScrollBar()->setValue(
      static_cast<int>(std::lround(AnchoredScroll(y, anchor.y(), from, to))));
  emit ZoomChanged(zoom);
}

void TZoomView::SetZoom(int zoom) {
  const QRect view = viewport()->rect();
  QPointF anchor = QRectF(view).center();
  if (TObjGrafico *selected = editor_.SelectedObject) {
    const QPointF at = area_->mapTo(
        viewport(),
        area_->ToWidget(Rect{selected->X, selected->Y, selected->X + 1, selected->Y + 1}).center());
    if (view.contains(at.toPoint()))
      anchor = at;
  }
  SetZoom(zoom, anchor);
}

void TZoomView::FitToWindow() {
  // The objects the area holds, with their margins, from the area's corner (one beyond the
  // area's largest side stays where it is, out of reach).
  const Surface &picture = area_->Picture();
  const Rect shown = ModelBounds(editor_, kFitMargin, picture.Bounds());
  const Rect extent{shown.Left - picture.OriginX(), shown.Top - picture.OriginY(),
                    shown.Right - picture.OriginX(), shown.Bottom - picture.OriginY()};
  // The room the view has should both scroll bars show.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const QSize room = maximumViewportSize() - QSize(bar, bar);
  const qreal base = area_->Magnification() * 100 / area_->Zoom();
  const TZoomFit fit = FitZoom(extent, room.width(), room.height(), base);
  if (fit.Zoom != area_->Zoom()) {
    area_->SetZoom(fit.Zoom);
    emit ZoomChanged(fit.Zoom);
  }
  // The area reaches past the chosen scroll by a whole view, scroll bars or not: an area no
  // larger than the view would hold the scroll at 0 and push the far objects out.
  const QPoint scroll(static_cast<int>(std::lround(fit.ScrollX)),
                      static_cast<int>(std::lround(fit.ScrollY)));
  const QSize reach = area_->FittingSizeFor(maximumViewportSize() + QSize(scroll.x(), scroll.y()));
  FitArea(reach.expandedTo(QSize(picture.Width(), picture.Height())));
  horizontalScrollBar()->setValue(scroll.x());
  verticalScrollBar()->setValue(scroll.y());
}

void TZoomView::resizeEvent(QResizeEvent *event) {
  QScrollArea::resizeEvent(event);
  KeepArea();
}

bool TZoomView::viewportEvent(QEvent *event) {
  const bool handled = QScrollArea::viewportEvent(event);
  if (event->type() == QEvent::Resize)
    KeepArea();
  return handled;
}

void TZoomView::FitModel() {
  const Rect model = ModelArea(editor_, kMaxAreaSide);
  Surface &picture = area_->Picture();
  const bool moved = model.Left != picture.OriginX() || model.Top != picture.OriginY();
  picture.SetOrigin(model.Left, model.Top);
  FitArea(QSize(static_cast<int>(model.Width()), static_cast<int>(model.Height())), moved);
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
}

void TZoomView::KeepArea() {
  FitArea(QSize(area_->Picture().Width(), area_->Picture().Height()));
}

void TZoomView::wheelEvent(QWheelEvent *event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QScrollArea::wheelEvent(event);
    return;
  }
  event->accept();
  // Fine wheels send parts of a notch, so turns add up between events: four of 30 make one step,
  // and 300 makes two with 60 left over.
  wheelTurn_ += event->angleDelta().y();
  while (wheelTurn_ >= kWheelNotch) {
    wheelTurn_ -= kWheelNotch;
    SetZoom(ZoomInStep(Zoom()), event->position());
  }
  while (wheelTurn_ <= -kWheelNotch) {
    wheelTurn_ += kWheelNotch;
    SetZoom(ZoomOutStep(Zoom()), event->position());
  }
}

void TZoomView::FitArea(QSize least, bool redraw) {
  Surface &picture = area_->Picture();
  const QSize wanted = area_->FittingSizeFor(viewport()->size()).expandedTo(least);
  if (redraw || wanted.width() != picture.Width() || wanted.height() != picture.Height()) {
    picture.Resize(wanted.width(), wanted.height());
    if (editor_.Canvas == &picture)
      editor_.Repaint();
  }
  area_->resize(area_->LogicalSizeFor(wanted));
  area_->update();
}

} // namespace causim
