// causim's entry point: the headless mode with --simulate, otherwise the window.
#include "cli/HeadlessRun.h"
#include "forms/ProgramStart.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (causim::IsHeadlessRun(args))
    return causim::RunHeadless(args, std::cout, std::cerr);

  QApplication app(argc, argv);
  // Qt's own dialogs (files, printer, message-box buttons) in the user's language, when
  // Qt's translations are installed.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);

  QStringList arguments = QApplication::arguments(); // Qt's own options removed
  arguments.removeFirst();
  causim::StartProgram(arguments);
  const int status = app.exec();
  causim::EndProgram();
  return status;
}
