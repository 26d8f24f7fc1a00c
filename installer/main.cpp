// extreg's start: asks to confirm, then registers the model file type for causim: the
// installed program when there is one, otherwise the one built beside extreg. "--lang pt|en"
// chooses the language as it does for causim; otherwise the user's locale does. "--help"
// prints the usage and opens no window. Exits 0 once the window closes, 1 when the last
// registration tried there failed, 2 for a wrong command line.
#include "Fconfirm.h"
#include "ProgramLocation.h"
#include "translations/LanguageChoice.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "InstallPaths.h"

namespace {

QString Usage() {
  return QCoreApplication::translate(
      "ExtregMain",
      "Uso: extreg [--lang pt|en]\n"
      "Pede confirmação numa janela e registra, para o usuário atual, o tipo de arquivo\n"
      ".csm dos modelos, de modo que abrir um modelo na área de trabalho inicie o Causim.\n"
      "\n"
      "  --lang pt|en  idioma da janela e das mensagens: português ou inglês\n"
      "  --help        mostra esta ajuda e sai, sem abrir a janela\n");
}

bool AsksForHelp(int argc, char **argv) {
  return std::any_of(argv + 1, argv + argc, [](const char *a) {
    return std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0;
  });
}

} // namespace

int main(int argc, char **argv) {
  // The help needs no display: no window system is loaded for it.
  std::unique_ptr<QCoreApplication> application;
  if (AsksForHelp(argc, argv))
    application = std::make_unique<QCoreApplication>(argc, argv);
  else
    application = std::make_unique<QApplication>(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Causim"));
  std::vector<std::string> args;
  for (const QString &argument : QCoreApplication::arguments().mid(1))
    args.push_back(argument.toStdString());
  const causim::TLanguageOption language = causim::TakeLanguageOption(args);
  const causim::TLanguageTranslator translator(language.Chosen(), QStringLiteral("extreg"));
  if (language.Problem != causim::TLanguageOption::TProblem::None) {
    std::fprintf(stderr, "extreg: %s\n", qUtf8Printable(language.ErrorText()));
    return 2;
  }
  if (AsksForHelp(argc, argv)) {
    std::fputs(qUtf8Printable(Usage()), stdout);
    return 0;
  }
  if (!args.empty()) {
    std::fprintf(stderr, "extreg: %s\n%s",
                 qUtf8Printable(QCoreApplication::translate("ExtregMain", "opção desconhecida: %1")
                                    .arg(QString::fromStdString(args.front()))),
                 qUtf8Printable(Usage()));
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
  QObject::connect(&window, &QDialog::finished, application.get(), &QCoreApplication::quit);
  window.show();
  const int closed = QCoreApplication::exec();
  return window.result() != QDialog::Accepted && window.Failed() ? 1 : closed;
}
