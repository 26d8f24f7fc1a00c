// Drives the real main window as a user would for the README's pictures: opens a model
// from the command line, presses "Animar", lets the clock run and saves the window's image.
// "--lang pt|en" chooses the language as it does for causim.
//   screenshot_driver [--lang pt|en] MODEL.csm OUT.png [MILLISECONDS]
#include "forms/Ieditor.h"
#include "forms/InterfaceLanguage.h"
#include "forms/ProgramStart.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <cstdio>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QStringList args = QApplication::arguments();
  args.removeFirst();
  causim::InstallInterfaceLanguage(args);
  if (args.size() < 2) {
    std::fprintf(stderr,
                 "usage: screenshot_driver [--lang pt|en] MODEL.csm OUT.png [MILLISECONDS]\n");
    return 2;
  }
  const int runFor = args.size() > 2 ? args[2].toInt() : 3000;
  std::unique_ptr<causim::TfEditor> program = causim::StartProgram({args[0]});
  causim::TfEditor &window = *program;
  if (!QTest::qWaitForWindowActive(&window)) {
    std::fprintf(stderr, "screenshot_driver: the window did not become active\n");
    return 1;
  }
  QTest::qWait(300); // let the window manager settle the maximized size
  QTest::mouseClick(window.findChild<QToolButton *>(QStringLiteral("bPlay")), Qt::LeftButton);
  QTest::qWait(runFor);
  const bool saved = window.grab().save(args[1]);
  // The animation leaves the model modified; end without the question whether to save.
  window.Editor.Run.SetModified(false);
  program.reset();
  if (!saved) {
    std::fprintf(stderr, "screenshot_driver: could not write %s\n", qPrintable(args[1]));
    return 1;
  }
  return 0;
}
