// extreg's one way of telling a failure: the box the confirmation window shows for it.
#pragma once

#include "platform/Result.h"

#include <QMessageBox>
#include <QString>

namespace extreg {

struct FailureBox {
  QMessageBox::Icon icon = QMessageBox::Critical;
  QString text;
};

// Every failure of a registration leaves the type unregistered: an error box with the
// reason, which names what failed.
FailureBox FailureBoxFor(const causim::TResult &failure);

// The box, titled with the application's name, over `parent`.
void ShowFailureBox(QWidget *parent, const FailureBox &box);

} // namespace extreg
