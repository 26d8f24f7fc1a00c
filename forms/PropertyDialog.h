// Base of the two property dialogs: shown modally, loaded by its show handler, and keeping
// what its controls show from one use to the next (the widgets hold that state).
#pragma once

#include "forms/DialogLayout.h"

#include <QDialog>
#include <QShowEvent>

namespace causim {

class TPropertyDialog : public QDialog {
public:
  using QDialog::QDialog;

  // Centres the form and loads the controls from the object being edited.
  void FormShow() {
    CentreOnScreen(*this);
    LoadModel();
    PushToWidgets();
  }

  void done(int result) override {
    // Whatever the result, the controls keep what they show for the next use.
    PullFromWidgets();
    QDialog::done(result);
  }

protected:
  bool Execute() { return exec() == QDialog::Accepted; }

  void showEvent(QShowEvent *event) override {
    if (!event->spontaneous())
      FormShow();
    QDialog::showEvent(event);
  }

  // The model's show handler, when an object is set.
  virtual void LoadModel() = 0;
  virtual void PushToWidgets() = 0;
  virtual void PullFromWidgets() = 0;
};

} // namespace causim
