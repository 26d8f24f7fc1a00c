// Snapshots around the editing operations, and the names of the steps they make.
#include "editor/EditRecorder.h"

#include "editor/KeyboardEditing.h"
#include "editor/uEditor.h"
#include "platform/UserText.h"

namespace causim {

// A relationship that lacks an end gets an empty name in that place, and an object that is neither
// kind gives an empty text.
std::string DescribeObject(const TObjGrafico *object) {
  if (auto *v = As<const TVariavel>(object))
    return v->Name;
  if (auto *r = As<const TRelacionamento>(object)) {
    const std::string source = r->Source ? r->Source->Name : std::string();
    const std::string target = r->Target ? r->Target->Name : std::string();
    return Fill(Tr("EditSteps", "relacionamento de %1 para %2"), {source, target});
  }
  return {};
}

// StepSince depends on this flag: the objects taken out of the model wait in the editor's Removed
// list until a step takes ownership of them.
TEditRecorder::TEditRecorder(TEditor &editor) : editor_(editor) {
  editor_.KeepRemoved = true;
}

// An open run of moves blocks history too, because its step will be measured from moveStart_ and
// an undo in between would end up inside that step.
bool TEditRecorder::HistoryAvailable() const {
  return editor_.Run.State() == TRunState::Editing && editor_.Mode != TMode::Pressed &&
         editor_.Mode != TMode::Dragging && !moveStart_;
}

// Compares the model as it is now with the earlier snapshot and returns null when neither list
// places nor fields differ. The removed objects pass to the step, which keeps them alive for undo,
// and the editor's list is emptied so the next step does not receive them again.
std::unique_ptr<TEditStep> TEditRecorder::StepSince(const TModelSnapshot &before,
                                                    std::string text) {
  auto removed = std::move(editor_.Removed);
  editor_.Removed.clear();
  std::unique_ptr<TEditStep> step =
      TEditStep::Between(std::move(text), before, TModelSnapshot::Of(editor_), std::move(removed));
  // Whatever makes an undo step is an edit the user may lose: a deletion or a dialog's
  // change asks to be saved like a drag does.
  if (step)
    editor_.Run.SetModified(true);
  return step;
}

std::unique_ptr<TEditStep> TEditRecorder::MouseDown(int x, int y) {
  // The mode is read before the press is passed on, since the editor may change it while handling
  // the press, and the branches below need the mode the press arrived in.
  const TMode mode = editor_.Mode;
  if (mode == TMode::PickingSource) {
    // Picking the source brings it to the top: the first half of the edit.
    linkStart_ = TModelSnapshot::Of(editor_);
    // No step yet: linkStart_ waits for the press that picks the target, and that step then covers
    // both halves.
    editor_.MouseDown(x, y);
    return nullptr;
  }
  const bool mayEdit = mode == TMode::Selecting || mode == TMode::PlacingContinuous ||
                       mode == TMode::PlacingOnOff || mode == TMode::PickingTarget;
  if (!mayEdit) {
    editor_.MouseDown(x, y);
    return nullptr;
  }
  TModelSnapshot before = TModelSnapshot::Of(editor_);
  // Starting from the source's snapshot makes one undo take back the new relationship and the
  // raising of its source together.
  if (mode == TMode::PickingTarget && linkStart_)
    before = std::move(*linkStart_);
  // Dropped on every press that may edit, so a link that was given up cannot lend its old snapshot
  // to a later one.
  linkStart_.reset();
  // The sizes before the press tell whether it created something; the new object is then read from
  // the end of its list.
  const std::size_t variables = editor_.Variables.size();
  const std::size_t relationships = editor_.Relationships.size();
  editor_.MouseDown(x, y);
  if (mode == TMode::Selecting) {
    // A press selects (and brings the object to the top); only a drag makes it an edit.
    if (editor_.Mode == TMode::Pressed)
      pressed_ = std::move(before);
    return nullptr;
  }
  if (editor_.Variables.size() > variables)
    return StepSince(before, Fill(Tr("EditSteps", "criar variável %1"),
                                  {DescribeObject(editor_.Variables.back().get())}));
  if (editor_.Relationships.size() > relationships)
    return StepSince(before, Fill(Tr("EditSteps", "criar %1"),
                                  {DescribeObject(editor_.Relationships.back().get())}));
  return nullptr;
}

void TEditRecorder::MouseMove(int x, int y) {
  editor_.MouseMove(x, y);
}

std::unique_ptr<TEditStep> TEditRecorder::MouseUp() {
  // Mode, object and drag mode are read before the release is passed on, because the release may
  // reset them and the step's name depends on them.
  const bool dragging = editor_.Mode == TMode::Dragging;
  const TObjGrafico *dragged = editor_.SelectedObject;
  TDragMode dragMode = TDragMode::Move;
  if (auto *v = As<const TVariavel>(dragged))
    dragMode = v->DragMode;
  editor_.MouseUp();
  std::optional<TModelSnapshot> before = std::move(pressed_);
  // Moving out of an optional leaves it engaged, so it is reset explicitly. This also discards the
  // snapshot of a plain click, which gives no step.
  pressed_.reset();
  if (!dragging || !before)
    return nullptr;
  const std::string name = DescribeObject(dragged);
  switch (dragMode) {
  case TDragMode::Level:
    return StepSince(*before, Fill(Tr("EditSteps", "mudar nível de %1"), {name}));
  case TDragMode::Threshold:
    return StepSince(*before, Fill(Tr("EditSteps", "mudar limiar de %1"), {name}));
  default:
    return StepSince(*before, Fill(Tr("EditSteps", "mover %1"), {name}));
  }
}

std::unique_ptr<TEditStep> TEditRecorder::EditSelected() {
  // The step's name is formed after the dialog closes, so a variable renamed from A to B is called
  // B in it.
  TModelSnapshot before = TModelSnapshot::Of(editor_);
  editor_.EditSelected();
  // Cancel changes nothing, and nothing makes no step.
  return StepSince(before,
                   Fill(Tr("EditSteps", "alterar %1"), {DescribeObject(editor_.SelectedObject)}));
}

std::unique_ptr<TEditStep> TEditRecorder::EditSelectedByCommand() {
  std::unique_ptr<TEditStep> step = EditSelected();
  if (editor_.Mode == TMode::AfterDialog)
    editor_.Mode = TMode::Selecting;
  return step;
}

std::unique_ptr<TEditStep> TEditRecorder::DeleteSelected() {
  if (!editor_.SelectedObject || editor_.Run.State() != TRunState::Editing)
    return nullptr;
  // Named before the deletion, which takes the object out of the model and empties a
  // relationship's ends.
  const std::string name = DescribeObject(editor_.SelectedObject);
  // Delete during a drag ends the drag first; one step undoes both.
  TModelSnapshot before = editor_.Mode == TMode::Dragging && pressed_ ? std::move(*pressed_)
                                                                      : TModelSnapshot::Of(editor_);
  // Without this, the release that follows a delete could still find the snapshot of the
  // interrupted press.
  pressed_.reset();
  editor_.DeleteSelected();
  return StepSince(before, Fill(Tr("EditSteps", "apagar %1"), {name}));
}

std::unique_ptr<TEditStep> TEditRecorder::Choose(TObjGrafico *object) {
  if (!object)
    return nullptr;
  // PressTarget is set only around the press, so later presses of the pointer are not directed to
  // this object.
  editor_.PressTarget = object;
  std::unique_ptr<TEditStep> step = MouseDown(object->X, object->Y);
  editor_.PressTarget = nullptr;
  // The release is sent even if the press made a step, so the editor is not left holding the
  // object. If both gave a step, the one from the press would be returned.
  std::unique_ptr<TEditStep> released = MouseUp();
  return step ? std::move(step) : std::move(released);
}

void TEditRecorder::MoveSelected(int dx, int dy) {
  if (!editor_.SelectedObject || editor_.Run.State() != TRunState::Editing ||
      editor_.Mode != TMode::Selecting)
    return;
  // Taken only at the first move of a run: five moves of one pixel all share this snapshot, and
  // EndMove makes one step of five pixels from it.
  if (!moveStart_)
    moveStart_ = TModelSnapshot::Of(editor_);
  MoveSelectedBy(editor_, dx, dy);
}

std::unique_ptr<TEditStep> TEditRecorder::EndMove() {
  if (!moveStart_)
    return nullptr;
  TModelSnapshot before = std::move(*moveStart_);
  // Until this reset HistoryAvailable stays false and LevelKey refuses its keys, so each run of
  // moves has to be closed with EndMove.
  moveStart_.reset();
  return StepSince(before,
                   Fill(Tr("EditSteps", "mover %1"), {DescribeObject(editor_.SelectedObject)}));
}

std::unique_ptr<TEditStep> TEditRecorder::LevelKey(TVariavel *variable, TLevelKey key,
                                                   bool threshold) {
  // Not while the pointer holds an object, nor during a run of moves: one edit at a time.
  const bool pointerBusy = editor_.Mode == TMode::Pressed || editor_.Mode == TMode::Dragging;
  // A held run is refused, while editing and animating both pass. The InModel check turns away a
  // variable that is no longer in the editor's lists.
  if (!variable || !InModel(editor_, variable) || pointerBusy || moveStart_ ||
      editor_.Run.State() == TRunState::Held)
    return nullptr;
  TModelSnapshot before = TModelSnapshot::Of(editor_);
  // A key that SetLevelByKey reports as without effect ends here, before the animation is resumed
  // or the model marked as modified.
  if (!SetLevelByKey(*variable, key, threshold))
    return nullptr;
  // The new level is already stored when the animation resumes. In this branch the modified mark
  // comes from StepSince, if the snapshots differ.
  if (editor_.Run.State() == TRunState::Animating) {
    editor_.Run.Resume();
  } else {
    editor_.Run.SetModified(true);
    editor_.Repaint();
  }
  return StepSince(before, Fill(threshold ? Tr("EditSteps", "mudar limiar de %1")
                                          : Tr("EditSteps", "mudar nível de %1"),
                                {DescribeObject(variable)}));
}

} // namespace causim
