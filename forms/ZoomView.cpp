// Sizing the drawing area's surface, zooming and the Ctrl+wheel.
#include "forms/ZoomView.h"

#include "editor/ModelExtent.h"
#include "editor/uEditor.h"
#include "forms/ModelArea.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace causim {

namespace {
// One notch of a mouse wheel.
constexpr int kWheelNotch = 120;
} // namespace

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

void TZoomView::SetZoom(int zoom) {
  zoom = std::clamp(zoom, 1, kMaxZoom);
  const int old = area_->Zoom();
  if (zoom == old)
    return;
  const QSize view = viewport()->size();
  const double middleX = (horizontalScrollBar()->value() + view.width() / 2.0) / old;
  const double middleY = (verticalScrollBar()->value() + view.height() / 2.0) / old;
  area_->SetZoom(zoom);
  KeepArea();
  horizontalScrollBar()->setValue(static_cast<int>(middleX * zoom - view.width() / 2.0));
  verticalScrollBar()->setValue(static_cast<int>(middleY * zoom - view.height() / 2.0));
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
  const TAreaSize model = ModelExtent(editor_);
  FitArea(QSize(std::min(model.Width, kMaxAreaSide), std::min(model.Height, kMaxAreaSide)));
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
  wheelTurn_ += event->angleDelta().y();
  while (wheelTurn_ >= kWheelNotch) {
    wheelTurn_ -= kWheelNotch;
    SetZoom(Zoom() + 1);
  }
  while (wheelTurn_ <= -kWheelNotch) {
    wheelTurn_ += kWheelNotch;
    SetZoom(Zoom() - 1);
  }
}

void TZoomView::FitArea(QSize least) {
  Surface &picture = area_->Picture();
  const QSize wanted = area_->FittingSizeFor(viewport()->size()).expandedTo(least);
  if (wanted.width() != picture.Width() || wanted.height() != picture.Height()) {
    picture.Resize(wanted.width(), wanted.height());
    if (editor_.Canvas == &picture)
      editor_.Repaint();
  }
  area_->resize(area_->LogicalSizeFor(wanted));
  area_->update();
}

} // namespace causim
