// The graph as assistive technology sees it: one child per plotted variable, in the drawing
// area's reading order, named by the variable, whose value text is its value now.
#pragma once

#include "forms/AccessibleChildren.h"

#include <QAccessibleWidget>

namespace causim {

class TGraphView;
class TObjGrafico;
class TVariavel;

// The value text of a plotted variable: its value, as the drawing area's texts write numbers.
QString PlottedValue(const TObjGrafico *variable);

class TGraphAccessible : public QAccessibleWidget {
public:
  explicit TGraphAccessible(TGraphView *graph);

  int childCount() const override;
  QAccessibleInterface *child(int index) const override;
  int indexOfChild(const QAccessibleInterface *child) const override;
  // Every curve crosses the whole graph: a point of it names none of them.
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }

  // The interface of a plotted variable, made once and kept in Qt's registry; none for a
  // variable the graph does not draw.
  QAccessibleInterface *ForVariable(TVariavel *variable) const;

private:
  TGraphView *Graph() const;

  // Those of variables no longer plotted are given up as others are asked for.
  mutable TAccessibleChildren children_;
};

// Installs the factory that gives TGraphView its interface.
void InstallGraphAccessibility();

} // namespace causim
