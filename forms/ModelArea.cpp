// The drawing area's events: the mouse and the keys go to the editing tools, and every
// event that may have drawn asks for a repaint. The view around the area sizes its surface.
#include "forms/ModelArea.h"

#include "editor/EditRecorder.h"
#include "editor/KeyboardEditing.h"
#include "editor/ModelPicture.h"
#include "editor/ObjectDescription.h"
#include "editor/uEditor.h"
#include "forms/ModelAreaAccessible.h"
#include "image/VectorPicture.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <optional>

namespace causim {

TModelArea::TModelArea(TEditor &editor, TEditRecorder &recorder, QWidget *parent)
    : TSurfaceView(parent), editor_(editor), recorder_(recorder) {
  setObjectName(QStringLiteral("iModelo"));
  setMinimumHeight(10);
  // The keyboard's place in the window: Tab and any click give it the focus.
  setFocusPolicy(Qt::StrongFocus);
  // Before the name: setting it makes an interface when a screen reader listens, and Qt
  // keeps the first one made.
  InstallModelAreaAccessibility();
  setAccessibleName(tr("Área do modelo"));
}

void TModelArea::Announce() {
  if (!AssistiveTechnologyListens())
    return;
  auto *self = dynamic_cast<TModelAreaAccessible *>(QAccessible::queryAccessibleInterface(this));
  if (!self)
    return;
  toldValues_.Tell(KeyboardOrder(editor_, false), AccessibleValue,
                   [self](TObjGrafico *object) { return self->ForObject(object); });
  TObjGrafico *selected =
      InModel(editor_, editor_.SelectedObject) ? editor_.SelectedObject : nullptr;
  if (selected && selected->Serial != toldSelected_) {
    QAccessibleEvent selection(self->ForObject(selected), QAccessible::Selection);
    TellAssistiveTechnology(selection);
  }
  toldSelected_ = selected ? selected->Serial : 0;
  TObjGrafico *focus = hasFocus() ? KeyObject() : nullptr;
  if (focus && focus->Serial != toldFocus_) {
    QAccessibleEvent focused(self->ForObject(focus), QAccessible::Focus);
    TellAssistiveTechnology(focused);
  }
  toldFocus_ = focus ? focus->Serial : 0;
}

TObjGrafico *TModelArea::KeyObject() const {
  if (InModel(editor_, keyObject_))
    return keyObject_;
  return InModel(editor_, editor_.SelectedObject) ? editor_.SelectedObject : nullptr;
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

void TModelArea::mousePressEvent(QMouseEvent *event) {
  EndMove();
  keyObject_ = nullptr; // the keyboard goes on from what the mouse selects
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
  Announce();
}

// The second press of a double click: the dialog opens first, then the press arrives (and,
// in the mode the dialog left, selects nothing).
void TModelArea::mouseDoubleClickEvent(QMouseEvent *event) {
  EndMove();
  const QPoint p = ToSurface(event->position());
  Record(recorder_.EditSelected());
  Record(recorder_.MouseDown(p.x(), p.y()));
  update();
}

void TModelArea::contextMenuEvent(QContextMenuEvent *event) {
  if (OnContextMenu)
    OnContextMenu(event->globalPos());
}

// --- Keyboard ----------------------------------------------------------------------------

namespace {

bool IsArrow(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Page Up and Page Down step a level as a slider's page keys do; Home and End go to the
// ends of the scale.
std::optional<TLevelKey> LevelKeyOf(int key) {
  switch (key) {
  case Qt::Key_PageUp:
    return TLevelKey::StepUp;
  case Qt::Key_PageDown:
    return TLevelKey::StepDown;
  case Qt::Key_Home:
    return TLevelKey::Lowest;
  case Qt::Key_End:
    return TLevelKey::Highest;
  default:
    return std::nullopt;
  }
}

} // namespace

// Tab and Shift+Tab walk the objects; Ctrl+Tab and Ctrl+Shift+Tab leave the area.
bool TModelArea::focusNextPrevChild(bool) {
  return false;
}

void TModelArea::keyPressEvent(QKeyEvent *event) {
  const int key = event->key();
  if (!IsArrow(key))
    EndMove();
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && ctrl) {
    QWidget::focusNextPrevChild(key == Qt::Key_Tab && !shift);
  } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    WalkObjects(key == Qt::Key_Tab && !shift);
  } else if (IsArrow(key) && !ctrl) {
    const int step = shift ? 10 : 1;
    const int dx = key == Qt::Key_Left ? -step : key == Qt::Key_Right ? step : 0;
    const int dy = key == Qt::Key_Up ? -step : key == Qt::Key_Down ? step : 0;
    if (!event->isAutoRepeat())
      SelectKeyObject();
    recorder_.MoveSelected(dx, dy);
  } else if (const auto level = LevelKeyOf(key); level && !ctrl) {
    ChangeLevel(*level, shift);
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    Activate();
  } else if (key == Qt::Key_Delete) {
    SelectKeyObject();
    Record(recorder_.DeleteSelected());
  } else {
    TSurfaceView::keyPressEvent(event);
    return;
  }
  event->accept();
  update();
  Announce();
}

// A held arrow repeats press and release; the run ends with the release the hand makes.
void TModelArea::keyReleaseEvent(QKeyEvent *event) {
  if (IsArrow(event->key()) && !event->isAutoRepeat())
    EndMove();
  TSurfaceView::keyReleaseEvent(event);
}

void TModelArea::focusInEvent(QFocusEvent *event) {
  TSurfaceView::focusInEvent(event);
  update();
}

void TModelArea::focusOutEvent(QFocusEvent *event) {
  EndMove();
  TSurfaceView::focusOutEvent(event);
  update();
}

void TModelArea::EndMove() {
  Record(recorder_.EndMove());
}

void TModelArea::ChangeLevel(TLevelKey key, bool threshold) {
  SelectKeyObject();
  Record(recorder_.LevelKey(As<TVariavel>(KeyObject()), key, threshold));
}

void TModelArea::WalkObjects(bool forward) {
  const bool picking = editor_.Mode == TMode::PickingSource || editor_.Mode == TMode::PickingTarget;
  keyObject_ = NextInKeyboardOrder(editor_, KeyObject(), forward, picking);
  SelectKeyObject();
}

void TModelArea::SelectKeyObject() {
  const bool selecting = editor_.Mode == TMode::Selecting || editor_.Mode == TMode::AfterDialog;
  TObjGrafico *object = KeyObject();
  if (!object || !selecting || editor_.Run.State() != TRunState::Editing)
    return;
  if (object != editor_.SelectedObject || editor_.Mode == TMode::AfterDialog)
    Record(recorder_.Choose(object));
}

void TModelArea::Activate() {
  if (editor_.Run.State() != TRunState::Editing)
    return;
  switch (editor_.Mode) {
  case TMode::PlacingContinuous:
  case TMode::PlacingOnOff: {
    const QRect shown = visibleRegion().boundingRect();
    const QPoint middle = ToSurface(shown.center());
    const QPoint topLeft = ToSurface(shown.topLeft()), bottomRight = ToSurface(shown.bottomRight());
    const Point place =
        FreePlaceForVariable(editor_, editor_.Mode == TMode::PlacingOnOff, {middle.x(), middle.y()},
                             {topLeft.x(), topLeft.y(), bottomRight.x() + 1, bottomRight.y() + 1});
    Record(recorder_.MouseDown(place.X, place.Y));
    Record(recorder_.MouseUp());
    // The new variable, selected so that the arrows move it at once.
    keyObject_ = editor_.Variables.empty() ? nullptr : editor_.Variables.back().get();
    SelectKeyObject();
    break;
  }
  case TMode::PickingSource:
  case TMode::PickingTarget:
    Record(recorder_.Choose(KeyObject()));
    break;
  case TMode::Selecting:
  case TMode::AfterDialog: {
    SelectKeyObject();
    Record(recorder_.EditSelectedByCommand());
    keyObject_ = editor_.SelectedObject; // the key stays on the object the dialog changed
    break;
  }
  case TMode::Pressed:
  case TMode::Dragging:
    break;
  }
}

void TModelArea::SetLoopHighlight(const TLoopHighlight *highlight) {
  if (highlight)
    loopHighlight_ = *highlight;
  else
    loopHighlight_.reset();
  update();
}

void TModelArea::SetLoopDescription(const QString &description) {
  if (accessibleDescription() != description)
    setAccessibleDescription(description);
}

bool TModelArea::PaintAtZoom(QPainter &painter, const QRect &area) {
  if (editor_.Mode == TMode::Pressed || editor_.Mode == TMode::Dragging)
    return false;
  const qreal s = Scale();
  painter.fillRect(QRectF(area.left() * s, area.top() * s, area.width() * s, area.height() * s),
                   Qt::white);
  // Only the exposed part, with a pixel more around it for the smoothed edges that reach in.
  constexpr int kEdge = 1;
  const Rect under = SurfaceUnder(area);
  const Rect part{under.Left - kEdge, under.Top - kEdge, under.Right + kEdge, under.Bottom + kEdge};
  // The painter's origin is the widget's corner, where the surface's origin shows.
  painter.translate(part.Left - Picture().OriginX(), part.Top - Picture().OriginY());
  PaintSvgPicture(painter, ViewSvg(editor_, part),
                  QSize(static_cast<int>(part.Width()), static_cast<int>(part.Height())));
  return true;
}

// The window's own text over the area, never in the model's picture: it goes with the
// first object.
void TModelArea::PaintEmptyModelHint(QPainter &painter) {
  if (!editor_.Variables.empty() || !editor_.Relationships.empty())
    return;
  constexpr int kHintWidth = 380, kMargin = 10;
  const QRect shown = visibleRegion().boundingRect();
  const int width = std::min(kHintWidth, shown.width() - 2 * kMargin);
  if (width <= 0)
    return;
  const QString hint = tr("Para começar, escolha uma variável na barra de ferramentas e clique "
                          "aqui onde ela deve ficar (ou tecle Enter). Depois ligue duas "
                          "variáveis com um relacionamento e anime o modelo com F5. O guia "
                          "está em F1.");
  constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
  QRect box = painter.boundingRect(QRect(0, 0, width, shown.height()), kFlags, hint);
  box.moveCenter(shown.center());
  painter.setPen(QColor(110, 110, 110));
  painter.drawText(box, kFlags, hint);
}

void TModelArea::moveEvent(QMoveEvent *event) {
  TSurfaceView::moveEvent(event);
  if (editor_.Variables.empty() && editor_.Relationships.empty())
    update();
}

// The chosen loop and the focus frame: drawn over the picture, never into it. The frame
// only while the area has the keyboard, around the keyboard's object or else around the
// whole area.
void TModelArea::paintEvent(QPaintEvent *event) {
  TSurfaceView::paintEvent(event);
  QPainter painter(this);
  PaintEmptyModelHint(painter);
  if (loopHighlight_)
    PaintLoopHighlight(painter, *this, editor_, *loopHighlight_);
  if (!hasFocus())
    return;
  painter.setPen(QPen(QColor(0, 0, 200), 1, Qt::DashLine));
  QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -1.5, -1.5);
  if (const TObjGrafico *o = KeyObject()) {
    constexpr int kMargin = 5; // outside the selection mark
    frame = ToWidget(ObjectBox(*o, kMargin)).adjusted(0.5, 0.5, -0.5, -0.5);
  }
  painter.drawRect(frame);
}

} // namespace causim
