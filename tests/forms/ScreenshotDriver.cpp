// Drives the real main window as a user would for the README's picture: opens a model
// from the command line, presses "Animar", lets the clock run and saves the window's image.
//   screenshot_driver MODEL.csm OUT.png [MILLISECONDS]
#include "forms/Ieditor.h"
#include "forms/ProgramStart.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <cstdio>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: screenshot_driver MODEL.csm OUT.png [MILLISECONDS]\n");
    return 2;
  }
  const int runFor = args.size() > 3 ? args[3].toInt() : 3000;
  causim::StartProgram({args[1]});
  causim::TfEditor &window = *causim::fEditor;
  if (!QTest::qWaitForWindowActive(&window)) {
    std::fprintf(stderr, "screenshot_driver: the window did not become active\n");
    return 1;
  }
  QTest::qWait(300); // let the window manager settle the maximized size
  QTest::mouseClick(window.bPlay, Qt::LeftButton);
  QTest::qWait(runFor);
  const bool saved = window.grab().save(args[2]);
  // The animation leaves the model modified; end without the question whether to save.
  window.Editor.Modified = false;
  causim::EndProgram();
  if (!saved) {
    std::fprintf(stderr, "screenshot_driver: could not write %s\n", qPrintable(args[2]));
    return 1;
  }
  return 0;
}
