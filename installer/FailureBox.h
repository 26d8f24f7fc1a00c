// extreg's one way of telling how a registration ended: the box the confirmation window
// shows for a failure, and for a registration done.
#pragma once

#include "platform/Result.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>

namespace extreg {

struct FailureBox {
  QMessageBox::Icon icon = QMessageBox::Critical;
  QString text;
};

// Every failure of a registration leaves the type unregistered: an error box with the
// reason, which names what failed.
FailureBox FailureBoxFor(const causim::TResult &failure);

// A registration done: an information box that says so, which program the desktop now
// starts for a model, and where the registration was written (`places`, one a line).
FailureBox RegisteredBox(const QString &extension, const QString &programPath,
                         const QStringList &places);

// The box, titled with the application's name, over `parent`.
void ShowFailureBox(QWidget *parent, const FailureBox &box);

} // namespace extreg
