// The undo history of the main window: every edit of the model becomes a step, and
// "Desfazer" and "Refazer" in "Editar" walk it, named after the step they would take. They
// rest while an animation runs; back at the state last saved the model is unmodified.
#pragma once

#include <QObject>

#include <memory>

class QAction;
class QMenu;
class QUndoStack;

namespace causim {

class TEditor;
class TEditRecorder;
struct TEditStep;

class TEditHistory : public QObject {
  Q_OBJECT
public:
  // `stack` is the window's Historico.
  TEditHistory(TEditor &editor, TEditRecorder &recorder, QUndoStack &stack,
               QObject *parent = nullptr);

  // Adds "Desfazer" and "Refazer" to the menu.
  void AddMenuItems(QMenu &editar);

  // Puts the step of an edit just made onto the undo stack.
  void RecordStep(std::unique_ptr<TEditStep> step);
  void DesfazerClick();
  void RefazerClick();
  // Undo and redo work only while editing.
  void ShowEditing(bool editing);

  QAction *Desfazer1 = nullptr, *Refazer1 = nullptr;

signals:
  // Undo or redo changed the model.
  void Moved();

private:
  void ShowActions();
  void AfterMove();

  TEditor &editor_;
  TEditRecorder &recorder_;
  QUndoStack &stack_;
  bool editing_ = true;
};

} // namespace causim
