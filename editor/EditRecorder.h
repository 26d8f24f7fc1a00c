// The editing operations that may change the model, run through TEditor with a snapshot
// taken before them: each call that changed the model hands back its undo step, named for
// what it did, and the model is then modified. The window pushes the steps onto its undo
// stack; tests undo them directly.
#pragma once

#include "editor/EditStep.h"
#include "editor/KeyboardEditing.h"

#include <memory>
#include <optional>
#include <string>

namespace causim {

class TEditor;

class TEditRecorder {
public:
  // From now on the editor keeps what it takes out of the model for the steps.
  explicit TEditRecorder(TEditor &editor);

  std::unique_ptr<TEditStep> MouseDown(int x, int y);
  void MouseMove(int x, int y);
  // One step for a whole drag, however many moves it had.
  std::unique_ptr<TEditStep> MouseUp();
  std::unique_ptr<TEditStep> EditSelected();
  // The property dialog from a key or a menu: unlike after a double click no second press
  // follows, so the next press selects again.
  std::unique_ptr<TEditStep> EditSelectedByCommand();
  std::unique_ptr<TEditStep> DeleteSelected();

  // A click on this object from the keyboard: a press and release on it, whatever lies
  // above it.
  std::unique_ptr<TEditStep> Choose(TObjGrafico *object);
  // Moves the selected object by whole pixels. A run of moves makes one step, handed back
  // by EndMove.
  void MoveSelected(int dx, int dy);
  std::unique_ptr<TEditStep> EndMove();
  // A level key on this variable (with `threshold`, on its threshold): one step, while
  // editing as during an animation, as dragging the mark makes. During an animation the
  // values are taken afresh from the levels, as after a drag.
  std::unique_ptr<TEditStep> LevelKey(TVariavel *variable, TLevelKey key, bool threshold);

  // Whether undo and redo may run now: not during an animation, while the pointer holds
  // an object nor during a run of moves.
  bool HistoryAvailable() const;

private:
  std::unique_ptr<TEditStep> StepSince(const TModelSnapshot &before, std::string text);

  TEditor &editor_;
  // The model as it was at the press that may become a drag.
  std::optional<TModelSnapshot> pressed_;
  // The model as it was before the source of a new relationship was picked.
  std::optional<TModelSnapshot> linkStart_;
  // The model as it was before the first of a run of moves.
  std::optional<TModelSnapshot> moveStart_;
};

// How the steps name an object: a variable by its name, a relationship by its ends.
std::string DescribeObject(const TObjGrafico *object);

} // namespace causim
