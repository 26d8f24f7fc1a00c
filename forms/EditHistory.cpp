/*
 * Connects the undo stack to the two menu commands and to the editor's modified flag. Finished
 * steps enter through RecordStep; the menu handlers move the stack back or forth and end in
 * AfterMove, which updates the flag and announces the move. The stack's own signals keep the
 * captions and the enabled state of the commands current.
 */
#include "forms/EditHistory.h"

#include "editor/EditRecorder.h"
#include "editor/uEditor.h"
#include "forms/UndoCommand.h"

#include <QAction>
#include <QMenu>
#include <QUndoStack>

namespace causim {

namespace {

constexpr int kUndoLimit = 200;

// With the step "Mover", "&Desfazer" becomes "&Desfazer Mover"; with no step left the bare command
// is shown.
QString CaptionWithStep(const QString &command, const QString &step) {
  return step.isEmpty() ? command : command + QLatin1Char(' ') + step;
}

} // namespace

TEditHistory::TEditHistory(TEditor &editor, TEditRecorder &recorder, QUndoStack &stack,
                           QObject *parent)
    : QObject(parent), editor_(editor), recorder_(recorder), stack_(stack) {
  setObjectName(QStringLiteral("Historia"));
  // QUndoStack accepts a limit only while it is empty, so this must precede the first push. Beyond
  // 200 steps the oldest are dropped.
  stack_.setUndoLimit(kUndoLimit);
  stack_.setObjectName(QStringLiteral("Historico"));
}

void TEditHistory::AddMenuItems(QMenu &editar) {
  auto add = [this, &editar](const char *name, const QString &caption, QList<QKeySequence> keys,
                             void (TEditHistory::*handler)()) {
    QAction *action = editar.addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  Desfazer1 = add("Desfazer1", tr("&Desfazer"), {QKeySequence(Qt::CTRL | Qt::Key_Z)},
                  &TEditHistory::DesfazerClick);
  Refazer1 =
      add("Refazer1", tr("&Refazer"),
          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
          &TEditHistory::RefazerClick);
  connect(&stack_, &QUndoStack::undoTextChanged, this, [this](const QString &text) {
    Desfazer1->setText(CaptionWithStep(tr("&Desfazer"), text));
  });
  connect(&stack_, &QUndoStack::redoTextChanged, this, [this](const QString &text) {
    Refazer1->setText(CaptionWithStep(tr("&Refazer"), text));
  });
  connect(&stack_, &QUndoStack::canUndoChanged, this, &TEditHistory::ShowActions);
  connect(&stack_, &QUndoStack::canRedoChanged, this, &TEditHistory::ShowActions);
  ShowActions();
}

void TEditHistory::ShowEditing(bool editing) {
  editing_ = editing;
  ShowActions();
}

// Like the tool buttons, undo and redo rest while an animation runs.
void TEditHistory::ShowActions() {
  // Before AddMenuItems has made the actions there is nothing to enable. Testing one is enough,
  // since both are made there before ShowActions can be reached from it.
  if (!Desfazer1)
    return;
  Desfazer1->setEnabled(editing_ && stack_.canUndo());
  Refazer1->setEnabled(editing_ && stack_.canRedo());
}

void TEditHistory::RecordStep(std::unique_ptr<TEditStep> step) {
  // The stack takes ownership, discards any undone steps and calls the command's redo() at once,
  // even for an edit just made.
  if (step)
    stack_.push(new TUndoCommand(editor_, std::move(step)));
}

void TEditHistory::DesfazerClick() {
  // The enabled state of the action reflects only editing_ and the stack, so the recorder is asked
  // here as well.
  if (!recorder_.HistoryAvailable() || !stack_.canUndo())
    return;
  stack_.undo();
  AfterMove();
}

void TEditHistory::RefazerClick() {
  if (!recorder_.HistoryAvailable() || !stack_.canRedo())
    return;
  stack_.redo();
  AfterMove();
}

// Back at the state last saved the model is unmodified; at any other it is modified.
void TEditHistory::AfterMove() {
  editor_.Run.SetModified(!stack_.isClean());
  emit Moved();
}

} // namespace causim
