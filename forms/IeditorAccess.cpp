// The main window without a mouse or without sight: Tab goes from the unit box to the
// drawing area and on through the tool buttons (Space presses them; the arrows go through
// the group of tools), and every control has a name a screen reader can say. What the
// animation changes (the clock, the graph, the values of the drawn objects) is told at a
// calm rate, and only when it changed.
#include "forms/Ieditor.h"

#include "forms/GraphAccessible.h"
#include "forms/GraphView.h"
#include "forms/MainToolBar.h"
#include "forms/ModelArea.h"
#include "forms/ModelAreaAccessible.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace causim {

void TfEditor::CreateKeyboardAccess() {
  // The area, the tool buttons, the time-unit box and round to the area.
  QWidget *previous = iModelo;
  for (QToolButton *button : ToolBar->Buttons()) {
    QWidget::setTabOrder(previous, button);
    previous = button;
  }
  QWidget::setTabOrder(previous, ToolBar->cBoxUnidades);
  QWidget::setTabOrder(ToolBar->cBoxUnidades, iModelo);
  iGrafico->setAccessibleName(tr("Gráfico"));

  // One calm rate for everything a tick changes: a screen reader cannot speak faster.
  auto *describer = new QTimer(this);
  describer->setObjectName(QStringLiteral("AccessibilityTimer"));
  connect(describer, &QTimer::timeout, this, &TfEditor::DescribeForAccessibility);
  describer->start(1000);
  DescribeForAccessibility();
}

// "Tempo: 12 segundos"; the graph names its plotted variables with their values; the
// drawing area and the graph tell the values that changed. Every name or description set
// is an event a screen reader may speak, so only a changed one is set. The clock's number
// keeps the name too: a label without one tells of every new text, at every tick.
void TfEditor::DescribeForAccessibility() {
  const QString time =
      tr("Tempo: %1 %2").arg(ToolBar->lTempo->text(), ToolBar->cBoxUnidades->currentText());
  for (QWidget *clock : {static_cast<QWidget *>(ToolBar->lTempo), ToolBar->pTempo})
    if (clock->accessibleName() != time)
      clock->setAccessibleName(time);
  QStringList plotted;
  for (TVariavel *v : iGrafico->Plotted())
    plotted << QStringLiteral("%1: %2").arg(AccessibleName(v), PlottedValue(v));
  const QString graph =
      plotted.isEmpty() ? tr("Nenhuma variável no gráfico") : plotted.join(QStringLiteral("; "));
  if (iGrafico->accessibleDescription() != graph)
    iGrafico->setAccessibleDescription(graph);
  iModelo->Announce();
  iGrafico->Announce();
}

} // namespace causim
