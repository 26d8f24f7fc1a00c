// Registering a program that does not exist would be reported as success and fail only when
// the user opens a model from the desktop.
#include "ProgramLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace extreg {

ProgramLocation LocateProgram(const QStringList &candidates) {
  QStringList tried;
  for (const QString &candidate : candidates) {
    const QFileInfo program(candidate);
    if (program.isFile() && program.isExecutable())
      return {QDir::cleanPath(program.absoluteFilePath()), {}};
    tried << QDir::toNativeSeparators(QDir::cleanPath(program.absoluteFilePath()));
  }
  return {{},
          QCoreApplication::translate("ProgramLocation",
                                      "O programa Causim não foi encontrado em %1. Instale-o ou "
                                      "construa-o antes de registrar o tipo de arquivo.")
              .arg(tried.join(QCoreApplication::translate("ProgramLocation", " nem em ")))};
}

} // namespace extreg
