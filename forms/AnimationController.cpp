#include "forms/AnimationController.h"

#include "editor/uEditor.h"
#include "forms/Fveloc.h"
#include "forms/GraphView.h"
#include "forms/ModelArea.h"

#include <QAction>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace causim {

namespace {

constexpr int kStartInterval = 1;
// Shorter intervals run a whole swing of a model before the eye sees it; they are served
// at this one, while the interval set (and saved with the model) stays as it is.
constexpr int kShortestServedInterval = 10;

} // namespace

TAnimationController::TAnimationController(TEditor &editor, const TWindowActions &actions,
                                           TModelArea &area, TGraphView &graph, TfVelocidade &speed,
                                           QObject *parent)
    : QObject(parent), editor_(editor), actions_(actions), area_(area), graph_(graph),
      speed_(speed) {
  setObjectName(QStringLiteral("Animacao"));
  Relogio = new QTimer(this);
  Relogio->setObjectName(QStringLiteral("Relogio"));
  Relogio->setTimerType(Qt::PreciseTimer);
  connect(Relogio, &QTimer::timeout, this, &TAnimationController::RelogioTimer);
  editor_.Run.SetInterval(kStartInterval);

  const std::pair<QAction *, void (TAnimationController::*)()> commands[] = {
      {actions.Play, &TAnimationController::bPlayClick},
      {actions.Pause, &TAnimationController::SpeedButton2Click},
      {actions.Restore, &TAnimationController::SpeedButton3Click},
      {actions.Zero, &TAnimationController::SpeedButton4Click},
      {actions.ZeroClock, &TAnimationController::bRelogioClick},
  };
  for (const auto &[action, handler] : commands)
    connect(action, &QAction::triggered, this, handler);
  ShowAnimationButtons(false);
  actions.Restore->setEnabled(false);
}

void TAnimationController::ShowAnimationButtons(bool animating) {
  ShowAnimationState(actions_, animating);
  emit AnimatingChanged(animating);
}

bool TAnimationController::TimerRunning() const {
  return Relogio->isActive();
}

void TAnimationController::ApplyTimer() {
  const int interval = editor_.Run.Interval();
  if (timerEnabled_ && interval > 0) {
    const int served = std::max(interval, kShortestServedInterval);
    if (!Relogio->isActive() || Relogio->interval() != served)
      Relogio->start(served);
  } else {
    Relogio->stop();
  }
}

void TAnimationController::bPlayClick() {
  emit AboutToStart();
  actions_.Selection->setChecked(true);
  editor_.SetToolSelection();
  ShowAnimationButtons(true);
  timerEnabled_ = true;
  ApplyTimer();
  editor_.Run.Start();
  emit Started();
  area_.update();
}

void TAnimationController::SpeedButton2Click() {
  ShowAnimationButtons(false);
  editor_.Run.Stop();
  timerEnabled_ = false;
  ApplyTimer();
  emit Stopped();
  area_.update();
}

void TAnimationController::SpeedButton3Click() {
  SpeedButton2Click();
  actions_.Restore->setEnabled(false);
  editor_.RestoreValuesBeforeAnimation();
  area_.update();
}

void TAnimationController::SpeedButton4Click() {
  SpeedButton2Click();
  emit ValuesZeroed();
  editor_.ZeroValues();
  area_.update();
}

void TAnimationController::RelogioTimer() {
  if (editor_.Run.State() != TRunState::Animating)
    return;
  editor_.Run.Tick();
  emit Ticked();
  ShowTick();
}

void TAnimationController::ShowTick() {
  // A tick draws only inside the boxes of the awake variables (level marks, switch strips).
  // One rectangle around them all: a region of many small rectangles costs Qt more to clip
  // and flush than the few extra pixels it would save.
  Rect touched;
  for (const auto &v : editor_.Variables)
    if (v->Awake)
      touched = touched.United(ObjectBox(*v));
  area_.UpdateSurfaceRect(touched);
  if (!editor_.AnyPlotted || !editor_.GraphImage())
    return;
  // The wiped column, the cursor and the 2-pixel segments ending at it; after the wrap
  // also the right edge.
  const int column = editor_.GraphColumn;
  const int height = editor_.GraphImage()->Height();
  if (column < 3)
    graph_.update();
  else
    graph_.UpdateSurfaceRect({column - 3, 0, column + 2, height});
}

void TAnimationController::ShowBlankGraph() {
  editor_.ResetGraph();
  graph_.update();
}

void TAnimationController::bRelogioClick() {
  editor_.Run.ZeroClock();
  ShowBlankGraph();
}

void TAnimationController::Velocidade2Click() {
  SpeedButton2Click();
  speed_.scrVelocidade->setValue(SpeedPositionFromInterval(editor_.Run.Interval()));
  if (speed_.exec() == QDialog::Accepted)
    editor_.Run.SetInterval(IntervalFromSpeedPosition(speed_.scrVelocidade->value()));
}

void TAnimationController::MetodoEulerClick() {
  SpeedButton2Click();
  editor_.Run.SetMethod(TMethod::Euler);
}

void TAnimationController::MetodoHangeKutaClick() {
  SpeedButton2Click();
  editor_.Run.SetMethod(TMethod::RungeKutta);
}

} // namespace causim
