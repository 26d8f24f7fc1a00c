// iModelo: the drawing area. Shows the model's surface and passes the mouse and the keys
// to the editing tools through the recorder of undo steps.
#pragma once

#include "editor/EditStep.h"
#include "editor/KeyboardEditing.h"
#include "forms/AccessibleChildren.h"
#include "forms/LoopHighlight.h"
#include "forms/SurfaceView.h"

#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace causim {

class TEditor;
class TEditRecorder;
class TObjGrafico;

class TModelArea : public TSurfaceView {
  Q_OBJECT
public:
  TModelArea(TEditor &editor, TEditRecorder &recorder, QWidget *parent = nullptr);

  // Takes the undo step of an edit made with the mouse.
  std::function<void(std::unique_ptr<TEditStep>)> OnStep;
  // A right click, at this point of the screen.
  std::function<void(QPoint global)> OnContextMenu;

  TEditor &Editor() const { return editor_; }

  // The object the keyboard is on (the focus frame's), or none.
  TObjGrafico *KeyObject() const;

  // Tells assistive technology what changed since the last call: values, the selection,
  // the keyboard's object. Runs after each key and click, and at the main window's calm
  // rate for the ticks.
  void Announce();

  // A feedback loop shown over the model (LoopHighlight.h), or none.
  void SetLoopHighlight(const TLoopHighlight *highlight);
  // The area's accessible description: what it says of the loop it shows ("Laço de reforço
  // R1: Chuva, Represa"), or nothing.
  void SetLoopDescription(const QString &description);
  const std::optional<TLoopHighlight> &LoopHighlight() const { return loopHighlight_; }

protected:
  // Tooltips: what the object under the pointer holds now.
  bool event(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  bool focusNextPrevChild(bool next) override;
  void paintEvent(QPaintEvent *event) override;
  // Scrolling moves the area: the hint follows the part in view.
  void moveEvent(QMoveEvent *event) override;
  // Away from 100 % the model is drawn afresh at the zoom, as vectors, except while a drag
  // moves outlines that only the surface holds.
  bool PaintAtZoom(QPainter &painter, const QRect &area) override;

private:
  // An empty model's hint of what to do, in the middle of the part in view.
  void PaintEmptyModelHint(QPainter &painter);
  void Record(std::unique_ptr<TEditStep> step);
  // Tab and Shift+Tab: the next object; with the selection tool it is also selected.
  void WalkObjects(bool forward);
  // Enter: what a press on the keyboard's object (or, placing, on a free place near the
  // middle of the view) does, and the property dialog with the selection tool.
  void Activate();
  // With the selection tool the keyboard's object is the selected one.
  void SelectKeyObject();
  // Records the run of arrow moves that ended.
  void EndMove();
  // Page Up, Page Down, Home and End on the keyboard's variable: its level, or with Shift
  // an on-off variable's threshold; during an animation too, as a drag of the mark.
  void ChangeLevel(TLevelKey key, bool threshold);

  TEditor &editor_;
  TEditRecorder &recorder_;
  TObjGrafico *keyObject_ = nullptr;
  // What Announce last told; the objects by serial (0: none), as a freed one's address may
  // come back.
  TToldValues toldValues_;
  TObjectSerial toldSelected_ = 0;
  TObjectSerial toldFocus_ = 0;
  std::optional<TLoopHighlight> loopHighlight_;
};

} // namespace causim
