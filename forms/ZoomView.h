// The drawing area's view: scroll bars whenever the area is larger than the window shows,
// and whole magnifications 1 to 4 for projection (Ctrl+wheel here, the keys in the window).
// The area keeps its size when the window shrinks, so no object is lost from view.
#pragma once

#include <QScrollArea>

namespace causim {

class TEditor;
class TModelArea;

class TZoomView : public QScrollArea {
  Q_OBJECT
public:
  static constexpr int kMaxZoom = 4;

  TZoomView(TModelArea *area, TEditor &editor, QWidget *parent = nullptr);

  int Zoom() const;
  // Magnifies by `zoom` (kept within 1 to kMaxZoom), keeping the middle of the view.
  void SetZoom(int zoom);

protected:
  void resizeEvent(QResizeEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;

private:
  // Grows the surface to cover the view and gives the area the surface's size.
  void FitArea();

  TModelArea *area_;
  TEditor &editor_;
  int wheelTurn_ = 0;
};

} // namespace causim
