// extreg's start: asks to confirm, then registers the model file type for causim: the
// installed program when there is one, otherwise the one built beside extreg. "--lang pt|en"
// chooses the language as it does for causim; otherwise the user's locale does.
#include "Fconfirm.h"
#include "ProgramLocation.h"
#include "translations/LanguageChoice.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

#include "InstallPaths.h"

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Causim"));
  std::vector<std::string> args;
  for (const QString &argument : QApplication::arguments().mid(1))
    args.push_back(argument.toStdString());
  const causim::TLanguageOption language = causim::TakeLanguageOption(args);
  const causim::TLanguageTranslator translator(language.Chosen(), QStringLiteral("extreg"));
  if (language.Problem != causim::TLanguageOption::TProblem::None) {
    std::fprintf(stderr, "extreg: %s\n", qUtf8Printable(language.ErrorText()));
    return 2;
  }

  QStringList candidates{QString::fromUtf16(extreg::kInstalledProgramPath)};
  QString folder;
  // Why extreg's own folder cannot be named, when it cannot.
  const causim::TResult named = extreg::OwnFolder(folder);
  if (named.Ok())
    candidates << QDir(folder).filePath(QString::fromUtf16(extreg::kBuiltProgramFromExtreg));
  extreg::ProgramLocation program = extreg::LocateProgram(candidates);
  if (program.path.isEmpty() && !named.Ok())
    program.failure.Reason += ' ' + named.Reason;
  extreg::TfConfirma window(program);
  QObject::connect(&window, &QDialog::finished, &application, &QApplication::quit);
  window.show();
  return application.exec();
}
