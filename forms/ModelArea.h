// iModelo: the drawing area. Shows the model's surface and passes the mouse to the editor.
#pragma once

#include "forms/SurfaceView.h"

#include <functional>

namespace causim {

class TEditor;

class TModelArea : public TSurfaceView {
  Q_OBJECT
public:
  TModelArea(TEditor &editor, QWidget *parent = nullptr);

  // FormClick: runs after every release on the area.
  std::function<void()> OnClick;

protected:
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
  TEditor &editor_;
};

} // namespace causim
