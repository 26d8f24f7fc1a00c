// causim's entry point: the options of the command line (headless mode, help, version),
// otherwise the window.
#include "cli/HeadlessRun.h"
#include "forms/Ieditor.h"
#include "forms/InterfaceLanguage.h"
#include "forms/ProgramStart.h"
#include "platform/OutputFile.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (causim::IsHeadlessRun(args)) {
    causim::RemoveTemporaryOutputsOnSignals();
    return causim::RunHeadless(args, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1);
  }

  QApplication app(argc, argv);
  QStringList arguments = QApplication::arguments(); // Qt's own options removed
  arguments.removeFirst();
  causim::InstallInterfaceLanguage(arguments);
  std::unique_ptr<causim::TfEditor> window = causim::StartProgram(arguments);
  const int status = app.exec();
  window.reset(); // before the application
  return status;
}
