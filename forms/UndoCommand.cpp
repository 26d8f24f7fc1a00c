// Undo and redo of a step, named by the step.
#include "forms/UndoCommand.h"

namespace causim {

TUndoCommand::TUndoCommand(TEditor &editor, std::unique_ptr<TEditStep> step)
    : QUndoCommand(QString::fromStdString(step->Text())), editor_(editor), step_(std::move(step)) {}

void TUndoCommand::undo() {
  step_->Undo(editor_);
}

void TUndoCommand::redo() {
  if (done_) {
    done_ = false;
    return;
  }
  step_->Redo(editor_);
}

} // namespace causim
