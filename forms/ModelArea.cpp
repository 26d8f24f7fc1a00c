// The drawing area's events: the mouse goes to the editing tools, and every event that may
// have drawn asks for a repaint. The view around the area sizes its surface.
#include "forms/ModelArea.h"

#include "editor/EditRecorder.h"
#include "editor/ObjectDescription.h"
#include "editor/uEditor.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace causim {

TModelArea::TModelArea(TEditor &editor, TEditRecorder &recorder, QWidget *parent)
    : TSurfaceView(parent), editor_(editor), recorder_(recorder) {
  setObjectName(QStringLiteral("iModelo"));
  setMinimumHeight(10);
}

void TModelArea::Record(std::unique_ptr<TEditStep> step) {
  if (step && OnStep)
    OnStep(std::move(step));
}

bool TModelArea::event(QEvent *event) {
  if (event->type() != QEvent::ToolTip)
    return TSurfaceView::event(event);
  auto *help = static_cast<QHelpEvent *>(event);
  const QPoint p = ToSurface(help->pos());
  const std::string text = DescribeObjectAt(editor_, p.x(), p.y());
  if (text.empty())
    QToolTip::hideText();
  else
    QToolTip::showText(help->globalPos(), QString::fromStdString(text), this);
  return true;
}

void TModelArea::resizeEvent(QResizeEvent *event) {
  TSurfaceView::resizeEvent(event);
  update();
}

void TModelArea::mousePressEvent(QMouseEvent *event) {
  const QPoint p = ToSurface(event->position());
  Record(recorder_.MouseDown(p.x(), p.y()));
  update();
}

void TModelArea::mouseMoveEvent(QMouseEvent *event) {
  const QPoint p = ToSurface(event->position());
  recorder_.MouseMove(p.x(), p.y());
  update();
}

void TModelArea::mouseReleaseEvent(QMouseEvent *) {
  Record(recorder_.MouseUp());
  update();
  if (OnClick)
    OnClick();
}

// The second press of a double click: the dialog opens first, then the press arrives (and,
// in the mode the dialog left, selects nothing).
void TModelArea::mouseDoubleClickEvent(QMouseEvent *event) {
  const QPoint p = ToSurface(event->position());
  Record(recorder_.EditSelected());
  Record(recorder_.MouseDown(p.x(), p.y()));
  update();
}

void TModelArea::contextMenuEvent(QContextMenuEvent *event) {
  if (OnContextMenu)
    OnContextMenu(event->globalPos());
}

} // namespace causim
