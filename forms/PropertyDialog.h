// Base of the two property dialogs: shown modally, loaded by its show handler, keeping what
// its controls show from one use to the next (the widgets hold that state), and opening with
// the keyboard on its first field, wherever the last use left it.
#pragma once

#include "forms/DialogLayout.h"

#include <QDialog>
#include <QLineEdit>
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
    if (!event->spontaneous()) {
      FormShow();
      FocusFirstField();
    }
    QDialog::showEvent(event);
  }

  // The control typing or the arrows should reach at once; a text field's text is selected,
  // so that what is typed replaces it.
  virtual QWidget *FirstField() const = 0;

private:
  void FocusFirstField() {
    QWidget *field = FirstField();
    field->setFocus(Qt::OtherFocusReason);
    if (auto *text = qobject_cast<QLineEdit *>(field))
      text->selectAll();
  }

  // The model's show handler, when an object is set.
  virtual void LoadModel() = 0;
  virtual void PushToWidgets() = 0;
  virtual void PullFromWidgets() = 0;
};

} // namespace causim
