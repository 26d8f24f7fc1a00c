// The main window without a mouse or without sight: Tab goes from the unit box to the
// drawing area and on through the tool buttons (Space presses them; the arrows go through
// the group of tools), and every control has a name a screen reader can say. The clock's
// and the graph's names follow the animation at a calm rate.
#include "forms/Ieditor.h"

#include "forms/GraphView.h"
#include "forms/ModelArea.h"
#include "forms/ModelAreaAccessible.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace causim {

void TfEditor::CreateKeyboardAccess() {
  QWidget *previous = iModelo;
  QWidget::setTabOrder(cBoxUnidades, iModelo);
  for (QToolButton *button : pBarraOpcoes->findChildren<QToolButton *>()) {
    QWidget::setTabOrder(previous, button);
    previous = button;
  }
  bTeclado->setAccessibleName(QStringLiteral("Modelo"));
  cBoxUnidades->setAccessibleName(QStringLiteral("Unidade de tempo"));
  iGrafico->setAccessibleName(QStringLiteral("Gráfico"));

  auto *describer = new QTimer(this);
  describer->setObjectName(QStringLiteral("AccessibleNamesTimer"));
  connect(describer, &QTimer::timeout, this, &TfEditor::DescribeForAccessibility);
  describer->start(1000);
  DescribeForAccessibility();
}

// "Tempo: 12 segundos"; the graph names its plotted variables with their values.
void TfEditor::DescribeForAccessibility() {
  lTempo->setAccessibleName(
      QStringLiteral("Tempo: %1 %2").arg(lTempo->text(), cBoxUnidades->currentText()));
  QStringList plotted;
  for (auto &v : Editor.Variables)
    if (v->PlotInGraph)
      plotted << QStringLiteral("%1: %2").arg(QString::fromStdString(v->Name),
                                              AccessibleNumber(v->Value));
  iGrafico->setAccessibleDescription(plotted.isEmpty()
                                         ? QStringLiteral("Nenhuma variável no gráfico")
                                         : plotted.join(QStringLiteral("; ")));
}

} // namespace causim
