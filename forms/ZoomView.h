// The drawing area's view: scroll bars whenever the area is larger than the window shows,
// and magnifications from 25 % to 400 % for projection (Ctrl+wheel here, the keys and
// "Ajustar à janela" in the window). A change of zoom keeps in place what a person looks
// at. The area keeps its size when the window shrinks, so no object is lost from view.
#pragma once

#include <QScrollArea>

namespace causim {

class TEditor;
class TModelArea;

class TZoomView : public QScrollArea {
  Q_OBJECT
public:
  TZoomView(TModelArea *area, TEditor &editor, QWidget *parent = nullptr);

  // In percent.
  int Zoom() const;
  // Magnifies to `zoom` percent (kept within the limits), keeping the model point under
  // `anchor` (a point of the viewport) where it is.
  void SetZoom(int zoom, QPointF anchor);
  // The same keeping the selected object in place when it is in view, else the middle of
  // the view.
  void SetZoom(int zoom);
  // A model came in: the area covers the view and every object where it stands, those above
  // and left of the origin too (up to kMaxAreaSide, ModelArea), whatever the model before
  // it needed, and the view goes to the area's corner.
  void FitModel();
  // "Ajustar à janela": the zoom and scroll that show every object at once.
  void FitToWindow();

  static constexpr int kMaxAreaSide = 8192;

signals:
  void ZoomChanged(int zoom);

protected:
  void resizeEvent(QResizeEvent *event) override;
  // The viewport also changes when the scroll bars come and go.
  bool viewportEvent(QEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;

private:
  // Sizes the surface to cover the view and at least `least`, and gives the area its size;
  // the surface is drawn afresh when its size changed or `redraw` asks.
  void FitArea(QSize least, bool redraw = false);
  // The surface never shrinks while the model stays: no object is lost from view.
  void KeepArea();

  TModelArea *area_;
  TEditor &editor_;
  int wheelTurn_ = 0;
};

} // namespace causim
