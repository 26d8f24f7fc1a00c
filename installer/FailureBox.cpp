// The error box of a failed registration.
#include "FailureBox.h"

#include <QApplication>

namespace extreg {

FailureBox FailureBoxFor(const causim::TResult &failure) {
  return {QMessageBox::Critical, QString::fromStdString(failure.Reason)};
}

void ShowFailureBox(QWidget *parent, const FailureBox &box) {
  QMessageBox(box.icon, QApplication::applicationName(), box.text, QMessageBox::Ok, parent).exec();
}

} // namespace extreg
