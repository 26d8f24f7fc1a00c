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

// Presents the graph to assistive technology as a chart with one child per plotted variable.
// Number and order of the children come from the view's Plotted list at each call, while the child
// interfaces are made on demand and kept in children_. IsPlotted decides both whether a child may
// be handed out and whether one handed out earlier is still valid. Names and values are read from
// the variable when asked for, so no copy has to be refreshed.
bool IsPlotted(const TEditor &editor, const TObjGrafico *object) {
  const auto *v = As<const TVariavel>(object);
  return v && v->PlotInGraph && InModel(editor, object);
}

class TPlottedAccessible : public TDrawnChildAccessible {
public:
  TPlottedAccessible(TGraphView *graph, TVariavel *variable)
      : TDrawnChildAccessible(graph), variable_(variable) {}

  // owner_ is tested first because Graph() is dereferenced next. The text and rect methods start
  // with this check, since a reader may hold the interface after the variable has left the graph.
  bool isValid() const override { return owner_ && IsPlotted(Graph()->Editor(), variable_); }

  QString text(QAccessible::Text t) const override {
    if (!isValid())
      return {};
    switch (t) {
    case QAccessible::Name:
      return AccessibleName(variable_);
    case QAccessible::Value:
    case QAccessible::Description: // what reaches every screen reader
      return PlottedValue(variable_);
    default:
      return {};
    }
  }

  QRect rect() const override {
    if (!isValid())
      return {};
    // Each variable reports the whole graph as its area, in the screen coordinates Qt's
    // accessibility interface expects.
    return QRect(Graph()->mapToGlobal(QPoint(0, 0)), Graph()->size());
  }

  QAccessible::Role role() const override { return QAccessible::Graphic; }

  QAccessible::State state() const override {
    QAccessible::State s;
    s.invalid = !isValid();
    s.readOnly = true;
    return s;
  }

private:
  // The cast relies on the constructor, which takes only a TGraphView as owner.
  TGraphView *Graph() const { return static_cast<TGraphView *>(owner_.data()); }

  TVariavel *variable_;
};

} // namespace

// Gives an empty string for an object that is not a variable.
QString PlottedValue(const TObjGrafico *variable) {
  const auto *v = As<const TVariavel>(variable);
  return v ? AccessibleNumber(v->Value) : QString();
}

TGraphAccessible::TGraphAccessible(TGraphView *graph)
    : QAccessibleWidget(graph, QAccessible::Chart) {}

TGraphView *TGraphAccessible::Graph() const {
  return static_cast<TGraphView *>(widget());
}

// Returns null for a variable that is not plotted. Stored children are pruned with the same test
// before the wanted one is looked up.
QAccessibleInterface *TGraphAccessible::ForVariable(TVariavel *variable) const {
  const TEditor &editor = Graph()->Editor();
  if (!IsPlotted(editor, variable))
    return nullptr;
  children_.Prune([&editor](const TObjGrafico *o) { return IsPlotted(editor, o); });
  return children_.For(variable,
                       [this, variable] { return new TPlottedAccessible(Graph(), variable); });
}

int TGraphAccessible::childCount() const {
  return static_cast<int>(Graph()->Plotted().size());
}

// An index outside the plotted list gives null. The order is the one indexOfChild searches, so the
// two agree while the list is unchanged.
QAccessibleInterface *TGraphAccessible::child(int index) const {
  const auto plotted = Graph()->Plotted();
  if (index < 0 || index >= static_cast<int>(plotted.size()))
    return nullptr;
  return ForVariable(plotted[static_cast<std::size_t>(index)]);
}

// Matches by pointer against the interfaces kept in children_, and gives -1 when no plotted
// variable has this one.
int TGraphAccessible::indexOfChild(const QAccessibleInterface *child) const {
  const auto plotted = Graph()->Plotted();
  const auto at = std::find_if(plotted.begin(), plotted.end(),
                               [this, child](TVariavel *v) { return children_.Find(v) == child; });
  return at == plotted.end() ? -1 : static_cast<int>(at - plotted.begin());
}

void InstallGraphAccessibility() {
  InstallAccessibleFactory<TGraphView, TGraphAccessible>();
}

} // namespace causim
