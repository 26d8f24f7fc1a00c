// The animation as the main window runs it: the timer behind the clock ("Relogio"), the
// commands "Animar", "Parar", "Valores antes de animar", "Zerar valores" and "Zerar
// relógio", the speed and the integration method, and showing what a tick changed. The
// run's values themselves are the editor's run controller's.
#pragma once

#include "forms/WindowActions.h"

#include <QObject>

class QTimer;

namespace causim {

class TEditor;
class TGraphView;
class TModelArea;
class TfVelocidade;

class TAnimationController : public QObject {
  Q_OBJECT
public:
  TAnimationController(TEditor &editor, const TWindowActions &actions, TModelArea &area,
                       TGraphView &graph, TfVelocidade &speed, QObject *parent = nullptr);

  // The commands.
  void bPlayClick();
  // The stop command. Once it has run no tick can step the model until "Animar" (a press
  // during an animation only holds it), so the timer rests instead of firing idly.
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void bRelogioClick();
  void Velocidade2Click();
  void MetodoEulerClick();
  void MetodoHangeKutaClick();
  // The timer's tick.
  void RelogioTimer();

  // Whether Relogio is running (enabled with an interval that fires).
  bool TimerRunning() const;
  // Starts or stops the QTimer behind Relogio after the run's interval changed: an interval
  // of 0 never fires.
  void ApplyTimer();
  // Blanks the graph on screen: the clock reset, a new or an opened model. Another model's
  // trace beside a clock that starts again would read as this model's.
  void ShowBlankGraph();

  QTimer *Relogio;

signals:
  // Before "Animar" runs (the autosave, and undo can no longer reach the saved state).
  void AboutToStart();
  void Started();
  void Ticked();
  void Stopped();
  // "Zerar valores" moved the levels away from the saved ones.
  void ValuesZeroed();
  // The commands changed between the editing and the animating state.
  void AnimatingChanged(bool animating);

private:
  void ShowAnimationButtons(bool animating);
  // Repaints the pixels a tick may have drawn: the awake variables and the graph cursor.
  void ShowTick();

  TEditor &editor_;
  const TWindowActions &actions_;
  TModelArea &area_;
  TGraphView &graph_;
  TfVelocidade &speed_;
  bool timerEnabled_ = false;
};

} // namespace causim
