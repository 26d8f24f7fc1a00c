// The drawing area's events: the surface follows the widget's size, the mouse goes to the
// editing tools, and every event that may have drawn asks for a repaint.
#include "forms/ModelArea.h"

#include "editor/uEditor.h"

#include <QMouseEvent>

namespace causim {

TModelArea::TModelArea(TEditor &editor, QWidget *parent) : TSurfaceView(parent), editor_(editor) {
  setObjectName(QStringLiteral("iModelo"));
  setMinimumHeight(10);
}

void TModelArea::resizeEvent(QResizeEvent *event) {
  TSurfaceView::resizeEvent(event);
  if (FitPicture() && editor_.Canvas == &Picture())
    editor_.Repaint();
  update();
}

void TModelArea::mousePressEvent(QMouseEvent *event) {
  const QPoint p = ToSurface(event->position());
  editor_.MouseDown(p.x(), p.y());
  update();
}

void TModelArea::mouseMoveEvent(QMouseEvent *event) {
  const QPoint p = ToSurface(event->position());
  editor_.MouseMove(p.x(), p.y());
  update();
}

void TModelArea::mouseReleaseEvent(QMouseEvent *) {
  editor_.MouseUp();
  update();
  if (OnClick)
    OnClick();
}

// The second press of a double click: the dialog opens first, then the press arrives (and,
// in the mode the dialog left, selects nothing).
void TModelArea::mouseDoubleClickEvent(QMouseEvent *event) {
  const QPoint p = ToSurface(event->position());
  editor_.EditSelected();
  editor_.MouseDown(p.x(), p.y());
  update();
}

} // namespace causim
