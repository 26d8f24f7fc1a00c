// An undo step of the editor as a command of the window's QUndoStack. The edit has already
// been made when the command is pushed, so the stack's first redo does nothing.
#pragma once

#include "editor/EditStep.h"

#include <QUndoCommand>

#include <memory>

namespace causim {

class TEditor;

class TUndoCommand : public QUndoCommand {
public:
  TUndoCommand(TEditor &editor, std::unique_ptr<TEditStep> step);

  void undo() override;
  void redo() override;

private:
  TEditor &editor_;
  std::unique_ptr<TEditStep> step_;
  bool done_ = true;
};

} // namespace causim
