// iModelo: the drawing area. Shows the model's surface and passes the mouse to the editing
// tools through the recorder of undo steps.
#pragma once

#include "editor/EditStep.h"
#include "forms/SurfaceView.h"

#include <functional>
#include <memory>

namespace causim {

class TEditor;
class TEditRecorder;

class TModelArea : public TSurfaceView {
  Q_OBJECT
public:
  TModelArea(TEditor &editor, TEditRecorder &recorder, QWidget *parent = nullptr);

  // FormClick: runs after every release on the area.
  std::function<void()> OnClick;
  // Takes the undo step of an edit made with the mouse.
  std::function<void(std::unique_ptr<TEditStep>)> OnStep;
  // A right click, at this point of the screen.
  std::function<void(QPoint global)> OnContextMenu;

protected:
  // Tooltips: what the object under the pointer holds now.
  bool event(QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;

private:
  void Record(std::unique_ptr<TEditStep> step);

  TEditor &editor_;
  TEditRecorder &recorder_;
};

} // namespace causim
