// The README's picture of the "Resultados" window comparing two runs: the example model
// run with strong rain and kept, then again from a zeroed clock with weaker rain.
//   results_screenshot_driver MODEL.csm OUT.png
#include "forms/AnimationController.h"
#include "forms/Fresultados.h"
#include "forms/Ieditor.h"
#include "forms/ProgramStart.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

void Run(causim::TAnimationController &animation, int ticks) {
  animation.bRelogioClick();
  animation.bPlayClick();
  animation.Relogio->stop(); // the ticks come from here, all of them
  for (int i = 0; i < ticks; ++i)
    animation.RelogioTimer();
  animation.SpeedButton2Click();
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: results_screenshot_driver MODEL.csm OUT.png\n");
    return 2;
  }
  std::unique_ptr<causim::TfEditor> program = causim::StartProgram({args[1]});
  causim::TfEditor &window = *program;
  causim::TAnimationController &animation = *window.Animation;
  if (!QTest::qWaitForWindowActive(&window))
    return 1;
  window.Resultados1Click();
  causim::TfResultados &results =
      *window.findChild<causim::TfResultados *>(QStringLiteral("fResultados"));
  results.AskRunName = [](const QString &) { return QStringLiteral("Chuva forte"); };
  Run(animation, 150);
  results.bGuardarClick();
  auto &chuva = *window.Editor.Variables.front();
  chuva.SetLevel(0.25);
  animation.SpeedButton3Click(); // back to the values before animating, then weaker rain
  chuva.SetLevel(0.25);
  Run(animation, 150);
  results.Refresh();
  QTest::qWait(400);
  const bool saved = results.grab().save(args[2]);
  window.Editor.Run.SetModified(false);
  program.reset();
  return saved ? 0 : 1;
}
