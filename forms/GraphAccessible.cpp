// Accessible interfaces of the graph and of its plotted variables, which read the model
// whenever asked.
#include "forms/GraphAccessible.h"

#include "editor/KeyboardEditing.h"
#include "editor/uEditor.h"
#include "forms/GraphView.h"
#include "forms/ModelAreaAccessible.h"

#include <algorithm>

namespace causim {

namespace {

// Whether `object`, an object of the model, is a variable the graph draws.
bool IsPlotted(const TObjGrafico &object) {
  const auto *v = As<const TVariavel>(&object);
  return v && v->PlotInGraph;
}

// Keeps the variable's serial instead of a pointer and looks the variable up at each question.
// Once the variable leaves the model or the graph, the interface turns invalid and answers with
// empty texts and an empty rectangle.
class TPlottedAccessible : public TDrawnChildAccessible {
public:
  TPlottedAccessible(TGraphView *graph, const TVariavel &variable)
      : TDrawnChildAccessible(graph, variable.Serial) {}

  bool isValid() const override { return Variable() != nullptr; }

  QString text(QAccessible::Text t) const override {
    const TVariavel *variable = Variable();
    if (!variable)
      return {};
    switch (t) {
    case QAccessible::Name:
      return AccessibleName(variable);
    case QAccessible::Value:
    case QAccessible::Description: // what reaches every screen reader
      return PlottedValue(variable);
    default:
      return {};
    }
  }

  QRect rect() const override {
    if (!isValid())
      return {};
    // A curve has no area of its own, so each variable reports the whole graph, in screen
    // coordinates.
    return QRect(Graph()->mapToGlobal(QPoint(0, 0)), Graph()->size());
  }

  QAccessible::Role role() const override { return QAccessible::Graphic; }

  QAccessible::State state() const override {
    QAccessible::State s;
    s.invalid = !isValid();
    s.readOnly = true;
    return s;
  }

  QVariant currentValue() const override { return AccessibleNumberValue(Variable()); }

private:
  // The cast holds because the constructor takes nothing but a TGraphView as owner.
  TGraphView *Graph() const { return static_cast<TGraphView *>(owner_.data()); }
  // The variable while it is in the model and in the graph.
  const TVariavel *Variable() const {
    // owner_ is tested first because Graph() would be null once the view is gone.
    const TObjGrafico *object = owner_ ? FindInModel(Graph()->Editor(), serial_) : nullptr;
    return object && IsPlotted(*object) ? As<const TVariavel>(object) : nullptr;
  }
};

} // namespace

// An object that is not a variable gives an empty text. The parameter is the general object type
// so that TGraphView::Announce can pass this function on as it is.
QString PlottedValue(const TObjGrafico *variable) {
  const auto *v = As<const TVariavel>(variable);
  return v ? AccessibleNumber(v->Value) : QString();
}

TGraphAccessible::TGraphAccessible(TGraphView *graph)
    : QAccessibleWidget(graph, QAccessible::Chart) {}

TGraphView *TGraphAccessible::Graph() const {
  return static_cast<TGraphView *>(widget());
}

QAccessibleInterface *TGraphAccessible::ForVariable(TVariavel *variable) const {
  const TEditor &editor = Graph()->Editor();
  // IsPlotted dereferences the pointer, so membership of the model has to be settled first.
  if (!InModel(editor, variable) || !IsPlotted(*variable))
    return nullptr;
  children_.Prune(editor, IsPlotted);
  return children_.For(*variable,
                       [this, variable] { return new TPlottedAccessible(Graph(), *variable); });
}

int TGraphAccessible::childCount() const {
  return static_cast<int>(Graph()->Plotted().size());
}

// The list is worked out afresh at each call, so an index holds only until the plotted variables
// or their order change; one out of range gives null.
QAccessibleInterface *TGraphAccessible::child(int index) const {
  const auto plotted = Graph()->Plotted();
  if (index < 0 || index >= static_cast<int>(plotted.size()))
    return nullptr;
  return ForVariable(plotted[static_cast<std::size_t>(index)]);
}

// Compares `child` with the interfaces held in children_ and passes no way to make one, so a child
// that belongs to no plotted variable gives -1.
int TGraphAccessible::indexOfChild(const QAccessibleInterface *child) const {
  const auto plotted = Graph()->Plotted();
  const auto at = std::find_if(plotted.begin(), plotted.end(),
                               [this, child](TVariavel *v) { return children_.Find(*v) == child; });
  return at == plotted.end() ? -1 : static_cast<int>(at - plotted.begin());
}

// Called from the TGraphView constructor, so it runs before Qt can be asked for that view's
// interface, and again for each further view.
void InstallGraphAccessibility() {
  InstallAccessibleFactory<TGraphView, TGraphAccessible>();
}

} // namespace causim
