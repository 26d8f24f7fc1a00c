// The graph image: its resizes are the graph panel's.
#include "forms/GraphView.h"

namespace causim {

TGraphView::TGraphView(QWidget *parent) : TSurfaceView(parent) {
  setObjectName(QStringLiteral("iGrafico"));
}

void TGraphView::resizeEvent(QResizeEvent *event) {
  TSurfaceView::resizeEvent(event);
  if (OnResize)
    OnResize();
  update();
}

} // namespace causim
