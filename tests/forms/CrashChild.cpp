// Not a test: a run of the program that edits a model, waits for its autosave, writes the
// model file it holds to the path it was given, says "pronto" and waits to be killed.
#include "forms/Ieditor.h"
#include "forms/ProgramStart.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <iostream>

using namespace causim;

namespace {

void ClickAt(int x, int y) {
  fEditor->RecordStep(fEditor->Recorder.MouseDown(x, y));
  fEditor->RecordStep(fEditor->Recorder.MouseUp());
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  if (argc != 2)
    return 2;
  StartProgram({});
  if (!QTest::qWaitForWindowActive(fEditor))
    return 3;
  TEditor &editor = fEditor->Editor;
  editor.SetToolContinuousVariable();
  ClickAt(120, 90);
  editor.SetToolOnOffVariable();
  ClickAt(320, 200);
  editor.SetToolRateRelationship();
  ClickAt(120, 90);
  ClickAt(320, 200);

  std::vector<std::string> lines;
  editor.WriteLines(lines);
  QFile expected(QString::fromLocal8Bit(argv[1]));
  if (!expected.open(QIODevice::WriteOnly))
    return 4;
  for (const std::string &line : lines)
    expected.write((line + '\n').c_str());
  expected.close();

  fEditor->AutosaveTimer->start(20);
  while (!fEditor->Autosave->Exists())
    QTest::qWait(10);
  std::cout << "pronto" << std::endl;
  return app.exec();
}
