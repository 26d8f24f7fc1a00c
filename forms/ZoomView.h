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
  // A model came in: the area covers the view and every object where it stands (up to
  // kMaxAreaSide), whatever the model before it needed.
  void FitModel();

  static constexpr int kMaxAreaSide = 8192;

protected:
  void resizeEvent(QResizeEvent *event) override;
  // The viewport also changes when the scroll bars come and go.
  bool viewportEvent(QEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;

private:
  // Sizes the surface to cover the view and at least `least`, and gives the area its size.
  void FitArea(QSize least);
  // The surface never shrinks while the model stays: no object is lost from view.
  void KeepArea();

  TModelArea *area_;
  TEditor &editor_;
  int wheelTurn_ = 0;
};

} // namespace causim
