// The main window without a mouse: Tab goes from the unit box to the drawing area and on
// through the tool buttons (Space presses them); inside the area the keys edit the model.
#include "forms/Ieditor.h"

#include "forms/ModelArea.h"

#include <QComboBox>
#include <QToolButton>

namespace causim {

void TfEditor::CreateKeyboardAccess() {
  QWidget *previous = iModelo;
  QWidget::setTabOrder(cBoxUnidades, iModelo);
  for (QToolButton *button : pBarraOpcoes->findChildren<QToolButton *>()) {
    button->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(previous, button);
    previous = button;
  }
}

} // namespace causim
