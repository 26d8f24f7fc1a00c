// TEditor's editing tools: the tool setters, press, move and release on the model area,
// the property dialogs and what their OK writes back, and deleting the selection.
#include "editor/uEditor.h"

#include "model/VariableClasses.h"

#include <algorithm>
#include <cstdlib>

namespace causim {

namespace {

// A press that moves the pointer this far on each axis is still a click.
constexpr int kClickSlack = 3;

} // namespace

// --- Tools ---------------------------------------------------------------------------

void TEditor::SetToolSelection() {
  Mode = TMode::Selecting;
}

void TEditor::SetToolContinuousVariable() {
  ClearSelection();
  Mode = TMode::PlacingContinuous;
}

void TEditor::SetToolOnOffVariable() {
  ClearSelection();
  Mode = TMode::PlacingOnOff;
}

void TEditor::SetToolRateRelationship() {
  SetToolRelationship(TRelationshipKind::Rate);
}

void TEditor::SetToolProportionRelationship() {
  SetToolRelationship(TRelationshipKind::Proportion);
}

void TEditor::SetToolRelationship(TRelationshipKind kind) {
  Mode = TMode::PickingSource;
  LinkKind = kind;
  // The mark goes without a repaint; nothing reads the object's Selected flag.
  if (SelectedObject)
    SelectedObject->DrawSelectionMark();
  SelectedObject = nullptr;
}

void TEditor::ReturnToSelectionTool() {
  Host.ShowSelectionToolDown();
  Mode = TMode::Selecting;
  ClearSelection();
}

// --- Press, move, release ------------------------------------------------------------

void TEditor::MouseDown(int x, int y) {
  DownX = x;
  DownY = y;
  // Takes the selection away and redraws in the animation's look; the ticks wait for the
  // release.
  Run.Hold();
  switch (Mode) {
  case TMode::Selecting:
    SelectAt();
    if (SelectedObject)
      Mode = TMode::Pressed;
    break;
  case TMode::PlacingContinuous:
  case TMode::PlacingOnOff:
    CreateVariable();
    ReturnToSelectionTool();
    break;
  case TMode::PickingSource: {
    SelectAt();
    auto *hit = As<TVariavel>(SelectedObject);
    if (!hit) {
      ReturnToSelectionTool(); // a press off the variables makes no relationship
      break;
    }
    LinkSource = hit;
    Mode = TMode::PickingTarget;
    break;
  }
  case TMode::PickingTarget: {
    SelectAt();
    auto *hit = As<TVariavel>(SelectedObject);
    // No source left means it was deleted while the target was being picked.
    if (!hit || hit == LinkSource || !LinkSource) {
      ReturnToSelectionTool();
      break;
    }
    LinkTarget = hit;
    CreateRelationship();
    ReturnToSelectionTool();
    break;
  }
  case TMode::Pressed:
  case TMode::Dragging:
    break;
  case TMode::AfterDialog:
    Mode = TMode::Selecting;
    if (Run.State() == TRunState::Held)
      Run.Resume();
    break;
  }
}

void TEditor::MouseMove(int x, int y) {
  if (Mode == TMode::Pressed) {
    // The Delete key may have taken the pressed object away.
    if (!SelectedObject)
      return;
    if (std::abs(x - DownX) <= kClickSlack && std::abs(y - DownY) <= kClickSlack)
      return;
    Run.SetModified(true);
    Mode = TMode::Dragging;
    SelectedObject->DrawSelectionMark();
    PrepareDrag();
    SelectedObject->BeginDrag(DownX, DownY);
  } else if (Mode == TMode::Dragging) {
    SelectedObject->DragTo(x, y);
  }
}

void TEditor::PrepareDrag() {
  if (auto *v = As<TVariavel>(SelectedObject)) {
    // A level or threshold drag only redraws its own mark.
    if (v->DragMode != TDragMode::Move)
      return;
    ClearCanvas();
    for (auto &other : Variables)
      if (other.get() != v)
        other->Draw();
    for (auto &r : Relationships)
      if (r->Source != v && r->Target != v)
        r->Draw();
  } else if (auto *r = As<TRelacionamento>(SelectedObject)) {
    ClearCanvas();
    for (auto &other : Relationships)
      if (other.get() != r)
        other->Draw();
    for (auto &v : Variables)
      v->Draw();
  }
}

void TEditor::MouseUp() {
  if (Mode == TMode::Pressed) {
    Mode = TMode::Selecting;
  } else if (Mode == TMode::Dragging) {
    Mode = TMode::Selecting;
    SelectedObject->EndDrag();
    DrawAll();
    SelectedObject->DrawSelectionMark();
  }
  // Values are taken afresh from the levels, including one dragged during the press.
  if (Run.State() == TRunState::Held)
    Run.Resume();
}

// --- Property dialogs ----------------------------------------------------------------

void TEditor::EditSelected() {
  if (Mode != TMode::Selecting || !SelectedObject || Run.State() == TRunState::Animating)
    return;
  if (auto *r = As<TRelacionamento>(SelectedObject)) {
    TRelationshipDialogPort *dialog = Host.RelationshipDialog();
    if (!dialog)
      return;
    Mode = TMode::AfterDialog;
    dialog->SetRelationship(r);
    if (!dialog->ShowModal())
      return;
    ClearCanvas();
    ApplyRelationshipDialog(*dialog);
  } else if (auto *v = As<TVariavel>(SelectedObject)) {
    TVariableDialogPort *dialog = Host.VariableDialog();
    if (!dialog)
      return;
    Mode = TMode::AfterDialog;
    dialog->SetVariable(v);
    if (!dialog->ShowModal())
      return;
    ClearCanvas();
    ApplyVariableDialog(*dialog);
  } else {
    return;
  }
  DrawAll();
  SelectedObject->DrawSelectionMark();
}

void TEditor::ApplyRelationshipDialog(TRelationshipDialogPort &dialog) {
  dialog.StoreIntoRelationship();
  auto *r = As<TRelacionamento>(SelectedObject);
  // All relationships into one variable share its kind.
  r->Target->SetIncomingKind(r->Kind);
}

void TEditor::ApplyVariableDialog(TVariableDialogPort &dialog) {
  auto *v = As<TVariavel>(SelectedObject);
  dialog.ComputeChosenClass();
  const bool classChanged = dialog.ChosenClass() != dialog.ShownClass();
  if (classChanged)
    v->ChangeClass(dialog.ChosenClass());
  dialog.StoreIntoVariable();
  v->KeepInsideDrawingArea(); // the name may have changed width, and the box its size
  if (!classChanged)
    return;
  for (TRelacionamento *r : v->Relationships)
    r->UpdateAttachPoints();
  // A variable of another class goes to the end of the list, as a newly made one would: it
  // is drawn last and written last.
  const auto at = Variables.begin() + IndexOfVariable(v);
  std::rotate(at, at + 1, Variables.end());
}

// --- Delete key ----------------------------------------------------------------------

void TEditor::DeleteSelected() {
  if (!SelectedObject || Run.State() != TRunState::Editing)
    return;
  if (Mode == TMode::Dragging)
    MouseUp();
  ClearCanvas();
  if (auto *r = As<TRelacionamento>(SelectedObject)) {
    DeleteRelationship(r);
  } else if (auto *v = As<TVariavel>(SelectedObject)) {
    while (!v->Relationships.empty())
      DeleteRelationship(v->Relationships.back());
    if (LinkSource == v)
      LinkSource = nullptr;
    if (LinkTarget == v)
      LinkTarget = nullptr;
    const auto at = Variables.begin() + IndexOfVariable(v);
    Discard(std::move(*at));
    Variables.erase(at);
  }
  SelectedObject = nullptr;
  DrawAll();
}

} // namespace causim
