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
  // "&Sim" registers the located program and says so and where, or reports why not.
  explicit TfConfirma(ProgramLocation program, QWidget *parent = nullptr);

  QLabel *Label1;
  QPushButton *btnSim;
  QPushButton *btnCancelar;

  // Show the box of a registration that failed, and of one done (before the window
  // closes): the application's message box by default, replaceable so that tests can see
  // them without a modal box.
  std::function<void(QWidget *parent, const FailureBox &box)> ShowError;
  std::function<void(QWidget *parent, const FailureBox &box)> ShowRegistered;

  // Whether a registration was tried and failed, and none succeeded since.
  bool Failed() const { return failed_; }

protected:
  void showEvent(QShowEvent *event) override;

private:
  void FormShow();
  void SimClick();
  void Fail(const causim::TResult &failure);

  ProgramLocation Program;
  bool failed_ = false;
};

} // namespace extreg
