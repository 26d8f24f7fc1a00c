// iGrafico: the graph image filling the graph panel, and the plotted variables it shows to
// assistive technology.
#pragma once

#include "forms/AccessibleChildren.h"
#include "forms/SurfaceView.h"
#include "platform/DrawingLog.h"

#include <functional>
#include <vector>

namespace causim {

class TEditor;
class TVariavel;

class TGraphView : public TSurfaceView {
  Q_OBJECT
public:
  explicit TGraphView(TEditor &editor, QWidget *parent = nullptr);

  // pGraficoResize: runs whenever the image changes size with its panel.
  std::function<void()> OnResize;

  TEditor &Editor() const { return editor_; }
  // The variables the graph draws, in the drawing area's reading order (the model's own
  // order changes whenever one is selected).
  std::vector<TVariavel *> Plotted() const;

  // Tells assistive technology the plotted values that changed since the last call.
  void Announce();

  // The graph's drawing as it shows now, to print it as vectors.
  const TDrawingLog &Drawing() const { return drawing_; }

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  TEditor &editor_;
  TToldValues toldValues_;
  TDrawingLog drawing_;
};

} // namespace causim
