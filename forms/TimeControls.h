// The tool bar's clock and time-unit box as a screen reader meets them: the clock is one
// label ("Tempo: 30 dias") rather than its caption and its number apart, and the unit box
// is named by its accessible name ("Unidade de tempo"), where Qt's own combo box would be
// named by the unit it shows.
#pragma once

#include <QComboBox>
#include <QWidget>

namespace causim {

// Holds the clock's caption and number side by side; assistive technology reads it as one
// label named by its accessible name.
class TClockPanel : public QWidget {
  Q_OBJECT
public:
  explicit TClockPanel(QWidget *parent = nullptr);
};

// The editable box of time units.
class TTimeUnitBox : public QComboBox {
  Q_OBJECT
public:
  explicit TTimeUnitBox(QWidget *parent = nullptr);
};

// Installs the factories that give both their interfaces (also done by their constructors).
void InstallTimeControlsAccessibility();

} // namespace causim
