// The boxes of a failed and of a finished registration.
#include "FailureBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

namespace extreg {

// Turns the outcome of a registration into an icon and a text, kept as plain data so that a box
// can be built without opening a window.
FailureBox FailureBoxFor(const causim::TResult &failure) {
  return {QMessageBox::Critical, QString::fromStdString(failure.Reason)};
}

FailureBox RegisteredBox(const QString &extension, const QString &programPath,
                         const QStringList &places) {
  // Both values go into one arg call, so a "%1" within the program path stays as it is.
  const QString done =
      QCoreApplication::translate("FailureBox", "O tipo de arquivo %1 foi registrado: abrir um "
                                                "modelo na área de trabalho inicia %2.")
          .arg(extension, QDir::toNativeSeparators(programPath));
  return {QMessageBox::Information, done + QStringLiteral("\n\n") +
                                        QCoreApplication::translate("FailureBox", "Gravado em:") +
                                        u'\n' + places.join(u'\n')};
}

void ShowFailureBox(QWidget *parent, const FailureBox &box) {
  // exec blocks until the person closes the box, so the caller continues only afterwards.
  QMessageBox(box.icon, QApplication::applicationName(), box.text, QMessageBox::Ok, parent).exec();
}

} // namespace extreg
