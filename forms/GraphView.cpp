// The graph image: its resizes are the graph panel's; its plotted variables.
#include "forms/GraphView.h"

#include "editor/KeyboardEditing.h"
#include "editor/uEditor.h"
#include "forms/GraphAccessible.h"

namespace causim {

// Records what is drawn on the graph image and tells assistive technology about the plotted
// variables. Announce takes its variables from Plotted, the same list TGraphAccessible numbers its
// children by, and gets their interfaces from that class. On a resize the base class goes first,
// then OnResize, then a repaint is requested.
TGraphView::TGraphView(TEditor &editor, QWidget *parent) : TSurfaceView(parent), editor_(editor) {
  setObjectName(QStringLiteral("iGrafico"));
  Picture().SetRecorder(&drawing_);
  InstallGraphAccessibility();
}

std::vector<TVariavel *> TGraphView::Plotted() const {
  std::vector<TVariavel *> plotted;
  for (TObjGrafico *object : KeyboardOrder(editor_, true))
    if (auto *v = As<TVariavel>(object); v && v->PlotInGraph)
      plotted.push_back(v);
  return plotted;
}

void TGraphView::Announce() {
  // Leaves before the model is walked or an interface is made when nobody listens.
  if (!AssistiveTechnologyListens())
    return;
  auto *self = dynamic_cast<TGraphAccessible *>(QAccessible::queryAccessibleInterface(this));
  if (!self)
    return;
  const std::vector<TVariavel *> plotted = Plotted();
  // The cast back to TVariavel holds because the objects handed over all come from Plotted.
  toldValues_.Tell({plotted.begin(), plotted.end()}, PlottedValue, [self](TObjGrafico *v) {
    return self->ForVariable(static_cast<TVariavel *>(v));
  });
}

void TGraphView::resizeEvent(QResizeEvent *event) {
  TSurfaceView::resizeEvent(event);
  if (OnResize)
    OnResize();
  update();
}

} // namespace causim
