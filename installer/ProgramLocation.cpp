// Registering a program that does not exist would be reported as success and fail only when
// the user opens a model from the desktop.
#include "ProgramLocation.h"

#include "Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <climits>
#include <string>
#include <unistd.h>
#endif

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
          FileFailure(
              QCoreApplication::translate("ProgramLocation",
                                          "O programa Causim não foi encontrado em %1. Instale-o "
                                          "ou construa-o antes de registrar o tipo de arquivo.")
                  .arg(tried.join(QCoreApplication::translate("ProgramLocation", " nem em "))))};
}

causim::TResult FolderOfProgram(const QByteArray &bytes, QString &folder) {
  folder.clear();
  const QString path = QFile::decodeName(bytes);
  if (bytes.isEmpty() || QFile::encodeName(path) != bytes || !bytes.startsWith('/'))
    return FileFailure(
        QCoreApplication::translate(
            "ProgramLocation",
            "O caminho de extreg (%1) não está em UTF-8, e a área de trabalho só nomeia "
            "programas em UTF-8: construa-o numa pasta de nome em UTF-8.")
            .arg(path),
        path);
  folder = QFileInfo(path).path();
  return causim::TResult::Success();
}

causim::TResult OwnFolder(QString &folder) {
  folder = QCoreApplication::applicationDirPath();
#ifdef Q_OS_LINUX
  // Qt's own answer turns bytes that are not UTF-8 into U+FFFD and then falls back on
  // argv[0], which may name a program under the working directory.
  std::string bytes(PATH_MAX, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", bytes.data(), bytes.size());
  if (n > 0)
    return FolderOfProgram(QByteArray(bytes.data(), n), folder);
#endif
  return causim::TResult::Success();
}

} // namespace extreg
