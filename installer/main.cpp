// extreg's start: asks to confirm, then registers the model file type for causim.
#include "Fconfirm.h"

#include <QApplication>

#include "InstallPaths.h"

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Causim"));
  extreg::fConfirma = new extreg::TfConfirma(QString::fromUtf16(extreg::kInstalledProgramPath));
  QObject::connect(extreg::fConfirma, &QDialog::finished, &application, &QApplication::quit);
  extreg::fConfirma->show();
  const int status = application.exec();
  delete extreg::fConfirma;
  return status;
}
