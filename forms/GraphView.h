// iGrafico: the graph image filling the graph panel.
#pragma once

#include "forms/SurfaceView.h"

#include <functional>

namespace causim {

class TGraphView : public TSurfaceView {
  Q_OBJECT
public:
  explicit TGraphView(QWidget *parent = nullptr);

  // pGraficoResize: runs whenever the image changes size with its panel.
  std::function<void()> OnResize;

protected:
  void resizeEvent(QResizeEvent *event) override;
};

} // namespace causim
