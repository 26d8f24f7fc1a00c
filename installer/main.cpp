// extreg's start: asks to confirm, then registers the model file type for causim: the
// installed program when there is one, otherwise the one built beside extreg.
#include "Fconfirm.h"
#include "ProgramLocation.h"

#include <QApplication>
#include <QDir>

#include "InstallPaths.h"

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Causim"));
  const QString builtBeside = QDir(QApplication::applicationDirPath())
                                  .filePath(QString::fromUtf16(extreg::kBuiltProgramFromExtreg));
  extreg::fConfirma = new extreg::TfConfirma(
      extreg::LocateProgram({QString::fromUtf16(extreg::kInstalledProgramPath), builtBeside}));
  QObject::connect(extreg::fConfirma, &QDialog::finished, &application, &QApplication::quit);
  extreg::fConfirma->show();
  const int status = application.exec();
  delete extreg::fConfirma;
  return status;
}
