// Undo steps: every kind of edit, made through the recorder as the window makes it, is
// undone to the model file's exact lines and redone to the edited ones.
#include "EditorFixture.h"
#include "FakeDialogs.h"

#include "editor/EditRecorder.h"
#include "editor/KeyboardEditing.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace causim::test {
namespace {

using Lines = std::vector<std::string>;

// A 600 x 400 area with A (100, 150) and B (300, 150), continuous, the on-off C (450, 150),
// a rate relationship from A to B and a proportion relationship from B to C; A comes first
// in the list so that selecting it changes the order.
class Scene {
public:
  Scene() {
    Editor.AttachCanvas(&Area);
    A = &AddVariable(Editor, 100, 150, "A");
    B = &AddVariable(Editor, 300, 150, "B");
    C = &AddVariable<TVariableClass::OnOff>(Editor, 450, 150, "C");
    AB = &AddRelationship(Editor, *A, *B, 1);
    BC = &AddRelationship(Editor, *B, *C, 2);
    Editor.Repaint();
    SA = A;
    SB = B;
    SAB = AB;
  }

  Lines Model() {
    Lines lines;
    Editor.WriteLines(lines);
    return lines;
  }

  // Keeps the step a call made; a second step in one edit is a fault.
  void Keep(std::unique_ptr<TEditStep> step) {
    if (!step)
      return;
    ++StepsMade;
    Step = std::move(step);
  }
  void Click(int x, int y) {
    Keep(Recorder.MouseDown(x, y));
    Keep(Recorder.MouseUp());
  }
  void Drag(int x, int y, int toX, int toY) {
    Keep(Recorder.MouseDown(x, y));
    for (int i = 1; i <= 10; ++i)
      Recorder.MouseMove(x + (toX - x) * i / 10, y + (toY - y) * i / 10);
    Keep(Recorder.MouseUp());
  }
  void Select(const TObjGrafico *o) {
    if (Editor.Mode == TMode::AfterDialog)
      Click(520, 350);
    Click(o->X, o->Y);
  }

  Surface Area{600, 400};
  DialogHost Host;
  TEditor Editor{Host};
  TEditRecorder Recorder{Editor};
  TVariavel *A, *B, *C;
  TRelacionamento *AB, *BC;
  // The same, for the table.
  const TObjGrafico *SA, *SB, *SAB;
  std::unique_ptr<TEditStep> Step;
  int StepsMade = 0;
};

struct EditCase {
  const char *Name;
  // A click that selects is no edit (though it brings the object to the top): it comes
  // before the model is taken for comparison. A drag's own press is part of its edit.
  const TObjGrafico *Scene::*Selected;
  std::function<void(Scene &)> Edit;
  const char *Text; // the step's name
};

const TObjGrafico *Scene::*const kNone = nullptr;

const std::vector<EditCase> kEdits = {
    {"PlaceContinuous", kNone,
     [](Scene &s) {
       s.Editor.SetToolContinuousVariable();
       s.Click(200, 300);
     },
     "criar variável Nome"},
    {"PlaceOnOff", kNone,
     [](Scene &s) {
       s.Editor.SetToolOnOffVariable();
       s.Click(200, 300);
     },
     "criar variável Nome"},
    {"LinkChangesTargetsKind", kNone,
     [](Scene &s) {
       // C already has a proportion coming in; a rate makes both rates.
       s.Editor.SetToolRateRelationship();
       s.Click(s.A->X, s.A->Y);
       s.Click(s.C->X, s.C->Y);
     },
     "criar relacionamento de A para C"},
    {"DeleteLinkedVariable", &Scene::SB, [](Scene &s) { s.Keep(s.Recorder.DeleteSelected()); },
     "apagar B"},
    {"DeleteRelationship", &Scene::SAB, [](Scene &s) { s.Keep(s.Recorder.DeleteSelected()); },
     "apagar relacionamento de A para B"},
    {"MoveVariable", kNone, [](Scene &s) { s.Drag(s.A->X, s.A->Y + 10, 150, 300); }, "mover A"},
    {"MoveRelationship", kNone, [](Scene &s) { s.Drag(s.AB->X, s.AB->Y, 200, 60); },
     "mover relacionamento de A para B"},
    {"LevelDrag", kNone,
     [](Scene &s) { s.Drag(s.A->X, s.A->YFromLevel(s.A->Level), s.A->X, s.A->Y - 10); },
     "mudar nível de A"},
    {"ThresholdDrag", kNone,
     [](Scene &s) {
       TVariavel *c = s.C;
       s.Drag(c->StripLeft() + 3, c->YFromLevel(c->Threshold), c->StripLeft() + 3, c->Y - 12);
     },
     "mudar limiar de C"},
    {"VariableDialog", &Scene::SA,
     [](Scene &s) {
       s.Host.Variable.User = [](TVariableDialogModel &m) {
         m.Name = "Chuva";
         m.Plot = true;
         m.Combination = 3;
       };
       s.Keep(s.Recorder.EditSelected());
     },
     "alterar Chuva"},
    {"VariableDialogClassChange", &Scene::SB,
     [](Scene &s) {
       s.Host.Variable.User = [](TVariableDialogModel &m) {
         m.OnOff = true;
         m.AnyValue = true;
       };
       s.Keep(s.Recorder.EditSelected());
     },
     "alterar B"},
    {"KeyMoveRun", &Scene::SA,
     [](Scene &s) {
       for (int i = 0; i < 3; ++i)
         s.Recorder.MoveSelected(1, 0);
       s.Recorder.MoveSelected(0, 10);
       s.Keep(s.Recorder.EndMove());
     },
     "mover A"},
    {"LevelKey", kNone,
     [](Scene &s) { s.Keep(s.Recorder.LevelKey(s.A, TLevelKey::StepUp, false)); },
     "mudar nível de A"},
    {"ThresholdKey", kNone,
     [](Scene &s) { s.Keep(s.Recorder.LevelKey(s.C, TLevelKey::Highest, true)); },
     "mudar limiar de C"},
    {"KeyLink", kNone,
     [](Scene &s) {
       s.Editor.SetToolRateRelationship();
       s.Keep(s.Recorder.Choose(s.A));
       s.Keep(s.Recorder.Choose(s.C));
     },
     "criar relacionamento de A para C"},
    {"RelationshipDialog", &Scene::SAB,
     [](Scene &s) {
       s.Host.Relationship.User = [](TRelationshipDialogModel &m) {
         m.Rate = false;
         m.Same = false;
         m.StrengthIndex = 2;
       };
       s.Keep(s.Recorder.EditSelected());
     },
     "alterar relacionamento de A para B"},
};

class EditStepTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditStepTest, UndoRestoresTheModelFileAndRedoReappliesTheEdit) {
  Scene s;
  if (GetParam().Selected)
    s.Select(s.*GetParam().Selected);
  const Lines before = s.Model();
  GetParam().Edit(s);
  ASSERT_EQ(s.StepsMade, 1);
  EXPECT_EQ(s.Step->Text(), GetParam().Text);
  const Lines after = s.Model();
  ASSERT_NE(after, before);

  s.Step->Undo(s.Editor);
  EXPECT_EQ(s.Model(), before);
  s.Step->Redo(s.Editor);
  EXPECT_EQ(s.Model(), after);
  s.Step->Undo(s.Editor);
  EXPECT_EQ(s.Model(), before);

  // The area shows the restored model as a repaint draws it.
  const std::vector<std::uint32_t> shown(s.Area.Bits(), s.Area.Bits() + 600 * 400);
  s.Editor.Repaint();
  EXPECT_TRUE(std::equal(shown.begin(), shown.end(), s.Area.Bits()));
}

INSTANTIATE_TEST_SUITE_P(Edits, EditStepTest, ::testing::ValuesIn(kEdits),
                         [](const auto &info) { return std::string(info.param.Name); });

// The relationships of a deleted variable come back into every list at their places, with
// the pointers the other objects hold.
TEST(EditStep, DeletedVariableReturnsWithItsLinks) {
  Scene s;
  const auto relationships = s.Editor.Relationships.size();
  s.Select(s.B);
  s.Keep(s.Recorder.DeleteSelected());
  ASSERT_EQ(s.Editor.Relationships.size(), relationships - 2);
  s.Step->Undo(s.Editor);
  ASSERT_EQ(s.Editor.IndexOfVariable(s.B), 2); // it was last after the click on it
  EXPECT_EQ(s.Editor.Relationships[0].get(), s.AB);
  EXPECT_EQ(s.Editor.Relationships[1].get(), s.BC);
  EXPECT_EQ(s.AB->Target, s.B);
  EXPECT_EQ(s.BC->Source, s.B);
  EXPECT_EQ(s.A->Relationships, std::vector<TRelacionamento *>{s.AB});
  EXPECT_EQ(s.B->Relationships, (std::vector<TRelacionamento *>{s.AB, s.BC}));
  EXPECT_EQ(s.C->Relationships, std::vector<TRelacionamento *>{s.BC});
}

// A class change keeps the object; undoing it gives back what a person meets again of the
// variable as it was: its class and box, its level and threshold, the graph's last point
// while asleep and the value "Restaurar" brings back.
TEST(EditStep, UndoneClassChangeGivesBackTheVariableAsItWas) {
  Scene s;
  s.B->SetLevel(0.5);
  s.C->SetLevel(0.8);
  s.C->SetThreshold(0.6);
  s.Editor.Run.Resume();
  s.Editor.SaveValuesBeforeAnimation();
  for (int i = 0; i < 3; ++i)
    s.Editor.Step();
  s.Editor.Run.Stop();
  s.C->Awake = false;
  struct Seen {
    TVariableClass Class;
    int HalfWidth, HalfHeight;
    Extended Level, Threshold, Value, PreviousValue, ValueBeforeAnimation;
    bool operator==(const Seen &) const = default;
  };
  auto seen = [&s] {
    const TVariavel &c = *s.C;
    return Seen{c.Class,     c.HalfWidth, c.HalfHeight,    c.Level,
                c.Threshold, c.Value,     c.PreviousValue, c.ValueBeforeAnimation};
  };
  s.Select(s.C);
  const Seen before = seen();
  ASSERT_NE(before.ValueBeforeAnimation, 0);
  ASSERT_NE(before.PreviousValue, 0);

  s.Host.Variable.User = [](TVariableDialogModel &m) { m.OnOff = false; };
  s.Keep(s.Recorder.EditSelected());
  ASSERT_EQ(s.StepsMade, 1);
  const Seen changed = seen();
  EXPECT_EQ(changed.Class, TVariableClass::Continuous);
  EXPECT_EQ(changed.HalfWidth, 15);
  EXPECT_EQ(changed.Threshold, 0);
  EXPECT_EQ(changed.ValueBeforeAnimation, 0);
  EXPECT_EQ(changed.PreviousValue, 0);

  s.Step->Undo(s.Editor);
  EXPECT_TRUE(seen() == before);
  s.Step->Redo(s.Editor);
  EXPECT_TRUE(seen() == changed);
}

// A click selects and reorders the list without being an edit; a press that moves three
// pixels is still a click; a drag of many moves is one step.
TEST(EditStep, OnlyADragMakesAStep) {
  Scene s;
  s.Click(s.A->X, s.A->Y);
  s.Drag(s.B->X, s.B->Y + 10, s.B->X + 3, s.B->Y + 13);
  EXPECT_EQ(s.StepsMade, 0);
  s.Drag(s.B->X, s.B->Y + 10, s.B->X + 40, s.B->Y + 60);
  EXPECT_EQ(s.StepsMade, 1);
}

// A step puts back only what its edit changed: a level the animation moved afterwards
// stays where the animation left it when the move before it is undone.
TEST(EditStep, UndoLeavesFieldsTheEditDidNotChange) {
  Scene s;
  s.Drag(s.A->X, s.A->Y + 10, 150, 300);
  ASSERT_EQ(s.StepsMade, 1);
  const int x = s.A->X;
  s.A->SetLevel(0.75);
  s.Step->Undo(s.Editor);
  EXPECT_EQ(s.A->X, 100);
  EXPECT_EQ(s.A->Level, static_cast<Extended>(0.75));
  s.Step->Redo(s.Editor);
  EXPECT_EQ(s.A->X, x);
}

// Cancelling a dialog, or pressing OK on it unchanged, is no edit.
TEST(EditStep, DialogWithoutChangesMakesNoStep) {
  Scene s;
  s.Select(s.A);
  s.Host.Variable.Ok = false;
  s.Host.Variable.User = [](TVariableDialogModel &m) { m.Name = "Outro"; };
  s.Keep(s.Recorder.EditSelected());
  s.Select(s.A);
  s.Host.Variable.Ok = true;
  s.Host.Variable.User = nullptr;
  s.Keep(s.Recorder.EditSelected());
  EXPECT_EQ(s.StepsMade, 0);
}

// After a double click the dialog's mode waits for the click's second press; from a key or
// a menu no press follows, so the next one must select again, whatever the answer was.
TEST(EditStep, DialogByCommandLeavesTheSelectionTool) {
  for (bool ok : {true, false}) {
    Scene s;
    s.Select(s.A);
    s.Host.Variable.Ok = ok;
    s.Host.Variable.User = [](TVariableDialogModel &m) { m.Name = "Outro"; };
    s.Keep(s.Recorder.EditSelectedByCommand());
    EXPECT_EQ(s.Editor.Mode, TMode::Selecting) << ok;
    EXPECT_EQ(s.StepsMade, ok ? 1 : 0);
    s.Select(s.B);
    EXPECT_EQ(s.Editor.SelectedObject, s.SB) << ok;
  }
  Scene doubleClick;
  doubleClick.Select(doubleClick.A);
  doubleClick.Keep(doubleClick.Recorder.EditSelected());
  EXPECT_EQ(doubleClick.Editor.Mode, TMode::AfterDialog);
}

// Moves from the keyboard leave the model file as a drag by the same distance does, and
// undo stays closed while a run of them lasts.
TEST(KeyboardEditing, MovesMatchTheDrag) {
  Scene dragged;
  dragged.Drag(dragged.A->X, dragged.A->Y + 10, dragged.A->X + 40, dragged.A->Y + 30);
  dragged.Drag(dragged.AB->X, dragged.AB->Y, dragged.AB->X - 7, dragged.AB->Y + 5);

  Scene keyed;
  keyed.Keep(keyed.Recorder.Choose(keyed.A));
  for (int i = 0; i < 4; ++i)
    keyed.Recorder.MoveSelected(10, 0);
  keyed.Recorder.MoveSelected(0, 20);
  EXPECT_FALSE(keyed.Recorder.HistoryAvailable());
  keyed.Keep(keyed.Recorder.EndMove());
  EXPECT_TRUE(keyed.Recorder.HistoryAvailable());
  keyed.Keep(keyed.Recorder.Choose(keyed.AB));
  keyed.Recorder.MoveSelected(-7, 5);
  keyed.Keep(keyed.Recorder.EndMove());
  EXPECT_EQ(keyed.StepsMade, 2);
  EXPECT_EQ(keyed.Model(), dragged.Model());
  // A move against the edge of the area changes nothing and makes no step.
  keyed.Keep(keyed.Recorder.Choose(keyed.A));
  keyed.Recorder.MoveSelected(-1000, 0);
  keyed.Keep(keyed.Recorder.EndMove());
  const Lines atEdge = keyed.Model();
  keyed.Recorder.MoveSelected(-1, 0);
  keyed.Keep(keyed.Recorder.EndMove());
  EXPECT_EQ(keyed.Model(), atEdge);
  EXPECT_EQ(keyed.StepsMade, 3);
}

// Choosing takes the object asked for even where another lies on top of it.
TEST(KeyboardEditing, ChooseReachesCoveredObjects) {
  Scene s;
  s.Drag(s.B->X, s.B->Y + 10, s.A->X + 5, s.A->Y + 10); // B now covers most of A
  s.Click(s.A->X + 2, s.A->Y);
  ASSERT_EQ(s.Editor.SelectedObject, s.B);
  s.Keep(s.Recorder.Choose(s.A));
  EXPECT_EQ(s.Editor.SelectedObject, s.A);
  EXPECT_EQ(s.Editor.Mode, TMode::Selecting);
  EXPECT_EQ(s.Editor.Variables.back().get(), s.A); // raised as a click raises
}

// The walk goes through variables and then relationships in reading order, whatever order
// selecting left the lists in, and wraps round both ways.
TEST(KeyboardEditing, WalkFollowsReadingOrder) {
  Scene s;
  auto *low = &AddVariable(s.Editor, 200, 300, "D");
  const std::vector<TObjGrafico *> expected = {s.A, s.B, s.C, low, s.AB, s.BC};
  s.Keep(s.Recorder.Choose(s.A));
  s.Keep(s.Recorder.Choose(s.AB));
  EXPECT_EQ(KeyboardOrder(s.Editor, false), expected);
  EXPECT_EQ(KeyboardOrder(s.Editor, true),
            std::vector<TObjGrafico *>(expected.begin(), expected.begin() + 4));
  EXPECT_EQ(NextInKeyboardOrder(s.Editor, nullptr, true, false), s.A);
  EXPECT_EQ(NextInKeyboardOrder(s.Editor, nullptr, false, false), s.BC);
  EXPECT_EQ(NextInKeyboardOrder(s.Editor, s.C, true, false), low);
  EXPECT_EQ(NextInKeyboardOrder(s.Editor, s.BC, true, false), s.A);
  EXPECT_EQ(NextInKeyboardOrder(s.Editor, low, true, true), s.A);
  EXPECT_EQ(NextInKeyboardOrder(s.Editor, s.A, false, true), low);
  TEditor empty{s.Host};
  EXPECT_EQ(NextInKeyboardOrder(empty, nullptr, true, false), nullptr);
}

} // namespace
} // namespace causim::test
