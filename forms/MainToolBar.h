// The band under the menus: the tool bar's buttons in their groups, each showing one of the
// window's actions, then the clock and the box of time units.
#pragma once

#include "forms/WindowActions.h"

#include <QFrame>

class QComboBox;
class QLabel;
class QToolButton;

namespace causim {

class TMainToolBar : public QFrame {
  Q_OBJECT
public:
  TMainToolBar(const TWindowActions &actions, QWidget *parent = nullptr);

  // The buttons, in the order Tab visits them.
  QList<QToolButton *> Buttons() const;

  // The clock: its caption and its number, side by side in a panel a screen reader reads as
  // one label.
  QWidget *pTempo;
  QLabel *Label2, *lTempo;
  QComboBox *cBoxUnidades;
};

} // namespace causim
