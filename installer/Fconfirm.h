// TfConfirma: extreg's only window, asking to confirm the registration of the model type.
#pragma once

#include "FailureBox.h"
#include "ProgramLocation.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;

namespace extreg {

class TfConfirma : public QDialog {
  Q_OBJECT

public:
  // "&Sim" registers the located program, or reports that none was found.
  explicit TfConfirma(ProgramLocation program, QWidget *parent = nullptr);

  QLabel *Label1;
  QPushButton *btnSim;
  QPushButton *btnCancelar;

  // Shows the box of a registration that failed: the application's error box by default,
  // replaceable so that tests can see it without a modal box.
  std::function<void(QWidget *parent, const FailureBox &box)> ShowError;

protected:
  void showEvent(QShowEvent *event) override;

private:
  void FormShow();
  void SimClick();
  void Fail(const causim::TResult &failure);

  ProgramLocation Program;
};

} // namespace extreg
