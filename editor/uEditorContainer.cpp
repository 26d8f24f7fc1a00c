// TEditor as a container: attaching the surface, repainting, selection, placing variables,
// joining them and deleting relationships, clearing the model.
#include "editor/uEditor.h"

#include "editor/AnimationKernel.h"
#include "editor/EditorMessages.h"
#include "editor/ResultsStore.h"
#include "platform/NumberFormat.h"
#include "platform/UserText.h"

#include <QtGlobal>

#include <algorithm>

namespace causim {

namespace {
constexpr const char *kDuplicateRelationship =
    QT_TRANSLATE_NOOP("EditorMessages", "Este relacionamento já exite");
// The name a new variable starts with, in the interface's language.
constexpr const char *kNewVariableName = QT_TRANSLATE_NOOP("EditorMessages", "Nome");
} // namespace

std::string DuplicateRelationshipMessage() {
  return Tr("EditorMessages", kDuplicateRelationship);
}

// The initialisers rely on the declaration order in the class: Host comes before Run, results_
// before the reference Results, and kernel_ before integrator_, which takes its address.
TEditor::TEditor(TEditorHost &host)
    : Host(host), DecimalSeparator(SystemDecimalSeparator()),
      results_(std::make_unique<TResultsStore>()), Results(*results_),
      kernel_(std::make_unique<TAnimationKernel>()), integrator_(kernel_.get()) {
  Run.Listen(Results);
}

// Defined here, where TResultsStore and TAnimationKernel are complete: the header only declares
// them, and unique_ptr needs the full type to delete.
TEditor::~TEditor() = default;

template <class T> void TEditor::MoveToEnd(std::vector<std::unique_ptr<T>> &list, T *item) {
  auto it = std::find_if(list.begin(), list.end(), [item](auto &p) { return p.get() == item; });
  if (it == list.end())
    return;
  // Shifts the later elements down one place and keeps their order: moving B in A B C D gives A C
  // D B. Only the owning pointers move, so raw pointers to the objects stay valid.
  std::rotate(it, it + 1, list.end());
}

int TEditor::IndexOfVariable(const TVariavel *v) const {
  for (size_t i = 0; i < Variables.size(); ++i)
    if (Variables[i].get() == v)
      return static_cast<int>(i);
  return -1;
}

// A snapshot: it goes stale once Variables changes, and even a selection reorders that list
// (SelectAt).
TVariablePositions TEditor::VariablePositions() const {
  return TVariablePositions(Variables);
}

TVariablePositions::TVariablePositions(const std::vector<std::unique_ptr<TVariavel>> &variables) {
  positions_.reserve(variables.size());
  for (size_t i = 0; i < variables.size(); ++i)
    positions_.emplace(variables[i].get(), static_cast<int>(i)); // the first, should one repeat
}

int TVariablePositions::Of(const TVariavel *v) const {
  const auto found = positions_.find(v);
  return found == positions_.end() ? -1 : found->second;
}

// Takes ownership either way; with KeepRemoved off, the object is freed when the parameter goes
// out of scope.
void TEditor::Discard(std::unique_ptr<TObjGrafico> object) {
  if (KeepRemoved)
    Removed.push_back(std::move(object));
}

void TEditor::AttachCanvas(Surface *surface) {
  PointCanvasAt(surface);
  DrawAll();
}

void TEditor::PointCanvasAt(Surface *surface) {
  Canvas = surface;
  for (auto &r : Relationships)
    r->SetCanvas(surface);
  for (auto &v : Variables)
    v->SetCanvas(surface);
}

void TEditor::Repaint() {
  ClearCanvas();
  DrawAll();
  if (SelectedObject)
    SelectedObject->DrawSelectionMark();
}

void TEditor::ClearCanvas() {
  if (!Canvas)
    return;
  Canvas->SetPenColor(kWhite);
  Canvas->SetPenMode(PenMode::Copy);
  Canvas->SetBrushColor(kWhite);
  Canvas->SetBrushStyle(BrushStyle::Solid);
  Rect clip = Canvas->ClipRect();
  Canvas->FillRect(clip.Left, clip.Top, clip.Right, clip.Bottom);
}

// List order is painting order: relationships lie under the variables, and the last of each list
// is on top.
void TEditor::DrawAll() {
  if (!Canvas)
    return;
  for (auto &r : Relationships)
    r->Draw();
  for (auto &v : Variables)
    v->Draw();
}

void TEditor::ClearSelection() {
  if (SelectedObject)
    SelectedObject->Deselect();
  SelectedObject = nullptr;
}

// Searches against the painting order, variables first and each list from its end, so a click
// finds the topmost object. That object then moves to the end of its list and stays on top in
// later redraws, which also changes the order WriteLines writes.
void TEditor::SelectAt() {
  ClearSelection();
  auto hit = [this](TObjGrafico *o) {
    return PressTarget ? o == PressTarget : o->HitTest(DownX, DownY);
  };
  for (auto it = Variables.rbegin(); it != Variables.rend(); ++it) {
    TVariavel *v = it->get();
    if (hit(v)) {
      SelectedObject = v;
      v->Select();
      MoveToEnd(Variables, v);
      v->Draw();
      return;
    }
  }
  for (auto it = Relationships.rbegin(); it != Relationships.rend(); ++it) {
    TRelacionamento *r = it->get();
    if (hit(r)) {
      SelectedObject = r;
      r->Select();
      MoveToEnd(Relationships, r);
      r->Draw();
      return;
    }
  }
  SelectedObject = nullptr;
}

void TEditor::CreateVariable() {
  Run.SetModified(true);
  ClearSelection();
  auto v = std::make_unique<TVariavel>(Mode == TMode::PlacingOnOff ? TVariableClass::OnOff
                                                                   : TVariableClass::Continuous);
  v->SetCanvas(Canvas);
  v->SetPosition(DownX, DownY);
  v->SetName(Tr("EditorMessages", kNewVariableName));
  v->Draw();
  Variables.push_back(std::move(v));
  SelectedObject = nullptr;
}

// LinkSource and LinkTarget must both be set. The duplicate test compares the ordered pair and
// ignores the kind, so A to B and B to A can both exist.
void TEditor::CreateRelationship() {
  ClearSelection();
  bool exists = std::any_of(Relationships.begin(), Relationships.end(), [this](auto &r) {
    return r->Source == LinkSource && r->Target == LinkTarget;
  });
  SelectedObject = nullptr;
  if (exists) {
    Host.ShowInformation(DuplicateRelationshipMessage());
    return;
  }
  Run.SetModified(true);
  auto r = std::make_unique<TRelacionamento>();
  r->SetCanvas(Canvas);
  r->Join(LinkSource, LinkTarget);
  r->Kind = LinkKind;
  LinkTarget->SetIncomingKind(LinkKind);
  // Both ends keep a raw pointer to r, which DeleteRelationship has to take back from both.
  LinkSource->AddRelationship(r.get());
  LinkTarget->AddRelationship(r.get());
  // r is not in the list yet, so it is compared only with the others: a match at (100, 100) moves
  // it to (105, 105), and the entries after that are compared with the new place.
  for (auto &other : Relationships)
    if (other->X == r->X && other->Y == r->Y)
      r->SetPosition(r->X + 5, r->Y + 5);
  ClearCanvas();
  Relationships.push_back(std::move(r));
  DrawAll();
}

// Unhooks r from both ends and the selection before giving up ownership, since Discard may free
// it; callers must not use the pointer afterwards. Marking the model modified and repainting are
// left to them.
void TEditor::DeleteRelationship(TRelacionamento *r) {
  if (r->Source) {
    auto &list = r->Source->Relationships;
    list.erase(std::remove(list.begin(), list.end(), r), list.end());
  }
  r->Source = nullptr;
  if (r->Target)
    r->Target->RemoveRelationship(r);
  if (SelectedObject == r)
    SelectedObject = nullptr;
  auto it = std::find_if(Relationships.begin(), Relationships.end(),
                         [r](auto &p) { return p.get() == r; });
  if (it != Relationships.end()) {
    Discard(std::move(*it));
    Relationships.erase(it);
  }
}

void TEditor::Clear() {
  Run.SetModified(false);
  ClearCanvas();
  // Relationships go first, as they hold raw pointers to the variables. Objects are freed
  // directly, not through Discard, so KeepRemoved has no effect here.
  while (!Relationships.empty())
    Relationships.pop_back();
  while (!Variables.empty())
    Variables.pop_back();
  SelectedObject = nullptr;
  kernel_->Forget(); // new objects may take the addresses of the old
  Results.Clear();
  DrawAll();
}

} // namespace causim
