// Not a test: a run of the program that edits a model, waits for its autosave, writes the
// model file it holds to the path it was given, says "pronto" and waits to be killed.
#include "editor/ModelAutosave.h"
#include "forms/DocumentController.h"
#include "forms/EditHistory.h"
#include "forms/Ieditor.h"
#include "forms/ProgramStart.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <iostream>

using namespace causim;

namespace {

void ClickAt(TfEditor &window, int x, int y) {
  window.History->RecordStep(window.Recorder.MouseDown(x, y));
  window.History->RecordStep(window.Recorder.MouseUp());
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  if (argc != 2)
    return 2;
  const std::unique_ptr<TfEditor> window = StartProgram({});
  if (!QTest::qWaitForWindowActive(window.get()))
    return 3;
  TEditor &editor = window->Editor;
  editor.SetToolContinuousVariable();
  ClickAt(*window, 120, 90);
  editor.SetToolOnOffVariable();
  ClickAt(*window, 320, 200);
  editor.SetToolRateRelationship();
  ClickAt(*window, 120, 90);
  ClickAt(*window, 320, 200);

  std::vector<std::string> lines;
  editor.WriteLines(lines);
  QFile expected(QString::fromLocal8Bit(argv[1]));
  if (!expected.open(QIODevice::WriteOnly))
    return 4;
  for (const std::string &line : lines)
    expected.write((line + '\n').c_str());
  expected.close();

  window->Document->AutosaveTimer->start(20);
  while (!window->Document->Autosave->Exists())
    QTest::qWait(10);
  std::cout << "pronto" << std::endl;
  return app.exec();
}
