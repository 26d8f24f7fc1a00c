// The editing tools: modes, press/move/release, drags, relationship picks, the property
// dialogs' results, deleting, and presses made during an animation.
#include "EditorFixture.h"
#include "FakeDialogs.h"
#include "editor/EditorMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace causim::test {
namespace {

using Pixels = std::vector<std::uint32_t>;
using XY = std::pair<int, int>;

// A point clear of A, B, C and R: 70 pixels right of C's centre and 200 below the row of
// variables. Tests that add variables must keep them away from it, because a press here has to
// count as a press on empty space.
constexpr int kEmptyX = 520;
constexpr int kEmptyY = 350;

// A 600 x 400 model area holding A (100, 150) and B (300, 150), continuous, the on-off C
// (450, 150) and a proportion relationship R from A to B with its symbol at (200, 150).
class Scene {
public:
  // Objects go in through the fixture helpers and not through the tools, so a new scene starts in
  // Selecting, with nothing selected and the modified flag clear. The closing repaint puts the
  // model on Area, which gives the pixel comparisons a valid starting picture.
  Scene() {
    Editor.AttachCanvas(&Area);
    A = &AddVariable(Editor, 100, 150, "A");
    B = &AddVariable(Editor, 300, 150, "B");
    C = &AddVariable<TVariableClass::OnOff>(Editor, 450, 150, "C");
    R = &AddRelationship(Editor, *A, *B, 2);
    Editor.Repaint();
  }

  // Press and release with no move between them, so it can't turn into a drag.
  void Click(int x, int y) {
    Editor.MouseDown(x, y);
    Editor.MouseUp();
  }
  // Presses at the object's present centre and leaves the button down. The caller ends the press
  // with MouseUp, or leaves it open when the pressed state is what is being tested.
  void PressOn(const TObjGrafico *o) { Editor.MouseDown(o->X, o->Y); }
  void ClickOn(const TObjGrafico *o) { Click(o->X, o->Y); }
  void PressEmpty() { Editor.MouseDown(kEmptyX, kEmptyY); }
  // A press right after a dialog only ends it, so one more click may be needed.
  void Select(const TObjGrafico *o) {
    // In AfterDialog the first press returns the mode to Selecting without selecting what it hits.
    // It is spent on empty space so that the click on the object below does select it.
    if (Editor.Mode == TMode::AfterDialog)
      Click(kEmptyX, kEmptyY);
    ClickOn(o);
  }
  // Joins two variables with a relationship tool, as the user does.
  void Join(const TVariavel *source, const TVariavel *target, int kind) {
    // Kind 1 is the rate tool; other values take the proportion tool. The tool must be set before
    // the two clicks, which are then read as source and target. Each tool serves one pair, so it
    // is set again on each call.
    if (kind == 1)
      Editor.SetToolRateRelationship();
    else
      Editor.SetToolProportionRelationship();
    ClickOn(source);
    ClickOn(target);
  }
  // The first move beyond 3 pixels only starts the drag, with the outline at the press point; the
  // object follows from the next move on. A path therefore needs at least two points to change
  // anything, and the last one decides the final place.
  void Drag(XY from, const std::vector<XY> &path) {
    Editor.MouseDown(from.first, from.second);
    for (auto [x, y] : path)
      Editor.MouseMove(x, y);
    Editor.MouseUp();
  }

  // Copies the pixels out, so a later drawing on Area doesn't change the snapshot. The 600 * 400
  // must match Area's size, as must the 600 used to turn an index into a row and column.
  Pixels Snapshot() const { return Pixels(Area.Bits(), Area.Bits() + 600 * 400); }

  // Inside a relationship symbol: the pixel just within its top left corner.
  TColor SymbolFill(const TRelacionamento *r) const {
    return Area.Pixel(r->X - r->HalfWidth + 1, r->Y - r->HalfHeight + 1);
  }

  // Empty when the area shows exactly what a repaint of the model draws. A relationship
  // drawn again without a clear is filled with whatever brush the surface holds (the grey
  // of an on-off variable's strip), and one drawn again while selected covers parts of its
  // own selection frame, which the next toggle of the frame then leaves behind; within
  // `redrawn`'s frame these differences are the diagram objects' and are let through.
  std::string DifferenceFromRepaint(const TRelacionamento *redrawn = nullptr) {
    // The copy has to be taken before Repaint, which draws over the same surface. As a side effect
    // the area is freshly repainted when this returns, so a second call says nothing about the
    // drawing checked by the first.
    const Pixels shown = Snapshot();
    Editor.Repaint();
    const Pixels fresh = Snapshot();
    // With a null `redrawn` this is false for every pixel, so no difference is let through.
    auto withinFrame = [redrawn](size_t i) {
      // The frame of a relationship's selection mark runs 3 pixels outside the symbol.
      const int x = static_cast<int>(i % 600);
      // Pixels are stored row by row: index 90200 is column 200 of row 150, since 150 * 600 + 200
      // = 90200.
      const int y = static_cast<int>(i / 600);
      // Both distances are measured from the symbol's centre, so the tolerated area is a rectangle
      // that reaches 3 pixels past the symbol on each side.
      return redrawn && std::abs(x - redrawn->X) <= redrawn->HalfWidth + 3 &&
             std::abs(y - redrawn->Y) <= redrawn->HalfHeight + 3;
    };
    int count = 0;
    size_t first = 0;
    // The increment sits behind the other two conditions, so only differences outside the frame
    // are counted, and `first` is stored just when the count was still zero.
    for (size_t i = 0; i < shown.size(); ++i)
      if (shown[i] != fresh[i] && !withinFrame(i) && count++ == 0)
        first = i;
    if (count == 0)
      return "";
    return std::to_string(count) + " pixels differ from a repaint, the first at (" +
           std::to_string(first % 600) + ", " + std::to_string(first / 600) + ")";
  }

  // Declaration order matters: Editor is built with a reference to Host and is given Area's
  // address, so both must come before it. Members are destroyed in reverse, which ends Editor
  // while the two still exist.
  Surface Area{600, 400};
  DialogHost Host;
  TEditor Editor{Host};
  // These pointers don't own anything; the objects belong to the editor's lists. After a test
  // deletes one of them, its pointer must not be followed any more. A change of class keeps the
  // object, so there the pointer stays good.
  TVariavel *A = nullptr;
  TVariavel *B = nullptr;
  TVariavel *C = nullptr;
  TRelacionamento *R = nullptr;
};

// Gives each TEST_F a new scene whose members can be used by name. Tests that walk a table use
// plain TEST and build a Scene per row, so that no row sees the state left by another.
class ToolsTest : public ::testing::Test, public Scene {};

// --- Modes ---------------------------------------------------------------------------

struct TransitionRow {
  const char *Name;
  std::function<void(Scene &)> Into; // from the start (Selecting, nothing selected)
  // Checked after Into has run, so a row whose preparation goes wrong fails there and isn't
  // mistaken for a wrong transition.
  TMode From;
  std::function<void(Scene &)> Event;
  TMode To;
};

void Nothing(Scene &) {}
// Leaves the button down; rows that start from Pressed depend on this.
void PressA(Scene &s) {
  s.PressOn(s.A);
}
void SelectA(Scene &s) {
  s.ClickOn(s.A);
}
// The press picks A as the source, and the release that completes the click leaves the mode at
// PickingTarget.
void PickA(Scene &s) {
  s.Editor.SetToolRateRelationship();
  s.ClickOn(s.A);
}
void DragA(Scene &s) {
  s.PressOn(s.A);
  // Ten pixels is beyond the click tolerance of 3, so this single move enters Dragging. The button
  // stays down.
  s.Editor.MouseMove(s.A->X + 10, s.A->Y);
}
// A cancelled dialog is enough to reach AfterDialog, and it leaves A as it was. A must be selected
// first, since with no selection EditSelected opens nothing.
void AfterDialog(Scene &s) {
  s.Host.Variable.Ok = false;
  SelectA(s);
  s.Editor.EditSelected();
}

TEST(ToolsModes, EveryRowOfTheTransitionTable) {
  using M = TMode;
  const TransitionRow rows[] = {
      {"selection tool", PickA, M::PickingTarget, [](Scene &s) { s.Editor.SetToolSelection(); },
       M::Selecting},
      {"continuous-variable tool", PressA, M::Pressed,
       [](Scene &s) { s.Editor.SetToolContinuousVariable(); }, M::PlacingContinuous},
      {"on-off-variable tool", [](Scene &s) { s.Editor.SetToolRateRelationship(); },
       M::PickingSource, [](Scene &s) { s.Editor.SetToolOnOffVariable(); }, M::PlacingOnOff},
      {"rate tool", Nothing, M::Selecting, [](Scene &s) { s.Editor.SetToolRateRelationship(); },
       M::PickingSource},
      {"proportion tool", [](Scene &s) { s.Editor.SetToolContinuousVariable(); },
       M::PlacingContinuous, [](Scene &s) { s.Editor.SetToolProportionRelationship(); },
       M::PickingSource},
      {"press on an object", Nothing, M::Selecting, PressA, M::Pressed},
      {"press on a relationship", Nothing, M::Selecting, [](Scene &s) { s.PressOn(s.R); },
       M::Pressed},
      {"press on empty space", SelectA, M::Selecting, [](Scene &s) { s.PressEmpty(); },
       M::Selecting},
      {"press placing a continuous variable",
       [](Scene &s) { s.Editor.SetToolContinuousVariable(); }, M::PlacingContinuous,
       [](Scene &s) { s.PressEmpty(); }, M::Selecting},
      {"press placing an on-off variable", [](Scene &s) { s.Editor.SetToolOnOffVariable(); },
       M::PlacingOnOff, [](Scene &s) { s.PressEmpty(); }, M::Selecting},
      {"source on a variable", [](Scene &s) { s.Editor.SetToolRateRelationship(); },
       M::PickingSource, PressA, M::PickingTarget},
      {"source on empty space", [](Scene &s) { s.Editor.SetToolRateRelationship(); },
       M::PickingSource, [](Scene &s) { s.PressEmpty(); }, M::Selecting},
      {"source on a relationship", [](Scene &s) { s.Editor.SetToolRateRelationship(); },
       M::PickingSource, [](Scene &s) { s.PressOn(s.R); }, M::Selecting},
      {"target on another variable", PickA, M::PickingTarget, [](Scene &s) { s.PressOn(s.C); },
       M::Selecting},
      {"target on empty space", PickA, M::PickingTarget, [](Scene &s) { s.PressEmpty(); },
       M::Selecting},
      {"target on a relationship", PickA, M::PickingTarget, [](Scene &s) { s.PressOn(s.R); },
       M::Selecting},
      {"target on the source", PickA, M::PickingTarget, PressA, M::Selecting},
      {"move beyond 3 pixels", PressA, M::Pressed,
       [](Scene &s) { s.Editor.MouseMove(s.A->X + 4, s.A->Y); }, M::Dragging},
      {"release after a click", PressA, M::Pressed, [](Scene &s) { s.Editor.MouseUp(); },
       M::Selecting},
      {"release after a drag", DragA, M::Dragging, [](Scene &s) { s.Editor.MouseUp(); },
       M::Selecting},
      {"Delete key during a drag", DragA, M::Dragging, [](Scene &s) { s.Editor.DeleteSelected(); },
       M::Selecting},
      {"double click on the selection", SelectA, M::Selecting,
       [](Scene &s) {
         // Cancelling keeps the row about the mode alone: the dialog changes nothing in the model,
         // yet the editor still goes to AfterDialog.
         s.Host.Variable.Ok = false;
         s.Editor.EditSelected();
       },
       M::AfterDialog},
      {"press after a dialog", AfterDialog, M::AfterDialog, PressA, M::Selecting},
      // Transitions the table does not list leave the mode alone.
      {"press while pressed", PressA, M::Pressed, [](Scene &s) { s.PressOn(s.B); }, M::Pressed},
      {"press while dragging", DragA, M::Dragging, [](Scene &s) { s.PressOn(s.B); }, M::Dragging},
      {"release of the source pick", [](Scene &s) { s.Editor.SetToolRateRelationship(); },
       M::PickingSource,
       [](Scene &s) {
         // The source is taken on the press. The release over the same variable must not count as
         // the second pick, which would join A to itself and so cancel.
         s.PressOn(s.A);
         s.Editor.MouseUp();
       },
       M::PickingTarget},
      {"move while selecting", SelectA, M::Selecting,
       [](Scene &s) { s.Editor.MouseMove(kEmptyX, kEmptyY); }, M::Selecting},
      {"double click while pressed", PressA, M::Pressed, [](Scene &s) { s.Editor.EditSelected(); },
       M::Pressed},
      {"release after a dialog", AfterDialog, M::AfterDialog, [](Scene &s) { s.Editor.MouseUp(); },
       M::AfterDialog},
  };
  for (const TransitionRow &row : rows) {
    SCOPED_TRACE(row.Name);
    Scene s;
    row.Into(s);
    // ASSERT leaves the whole test at the first row with a wrong start, while the EXPECT on the
    // final mode lets the remaining rows run.
    ASSERT_EQ(s.Editor.Mode, row.From);
    row.Event(s);
    EXPECT_EQ(s.Editor.Mode, row.To);
  }
}

TEST_F(ToolsTest, PressOnEmptySpaceClearsTheSelection) {
  ClickOn(A);
  ASSERT_EQ(Editor.SelectedObject, A);
  Click(kEmptyX, kEmptyY);
  EXPECT_EQ(Editor.SelectedObject, nullptr);
  EXPECT_FALSE(A->Selected);
  // A repaint draws the unselected model, so equal pixels show that A's selection mark was removed
  // from the area as well as from the state.
  EXPECT_EQ(DifferenceFromRepaint(), "");
}

TEST_F(ToolsTest, SelectionToolKeepsTheSelectionRelationshipToolsDropIt) {
  ClickOn(A);
  Editor.SetToolSelection();
  EXPECT_EQ(Editor.SelectedObject, A);
  Editor.SetToolProportionRelationship();
  EXPECT_EQ(Editor.SelectedObject, nullptr);
  // Kind 2 is proportion and 1 is rate, the same numbers that the relationships carry in their
  // Kind.
  EXPECT_EQ(static_cast<int>(Editor.LinkKind), 2);
  EXPECT_EQ(DifferenceFromRepaint(), "") << "the selection mark is gone";
  Editor.SetToolRateRelationship();
  EXPECT_EQ(static_cast<int>(Editor.LinkKind), 1);
}

// --- Clicks and drags ----------------------------------------------------------------

TEST(ToolsClicks, AMoveOfThreePixelsIsStillAClickAndFourStartsADrag) {
  // The tolerance holds for each axis by itself and not for the distance: (-3, -3) is about 4.2
  // pixels away and still a click, whereas (2, 4) drags because one axis reaches 4.
  struct Row {
    int Dx, Dy;
    bool Drags;
  } rows[] = {{3, 0, false}, {0, 3, false}, {-3, -3, false}, {3, -3, false},
              {4, 0, true},  {0, -4, true}, {-4, 3, true},   {2, 4, true}};
  for (const Row &row : rows) {
    SCOPED_TRACE(std::to_string(row.Dx) + ", " + std::to_string(row.Dy));
    Scene s;
    s.PressOn(s.A);
    // The move that starts a drag only shows the outline at the press point; the next
    // one moves the object.
    for (int move = 0; move < 2; ++move) {
      // Both passes send the same position. If the row drags, the first pass changes the mode and
      // the second moves A to that position; otherwise neither has an effect.
      s.Editor.MouseMove(100 + row.Dx, 150 + row.Dy);
      EXPECT_EQ(s.Editor.Mode, row.Drags ? TMode::Dragging : TMode::Pressed);
      // The modified flag is already set on the first pass, before the object has moved.
      EXPECT_EQ(s.Editor.Run.Modified(), row.Drags);
    }
    s.Editor.MouseUp();
    EXPECT_EQ(s.Editor.Mode, TMode::Selecting);
    // A click and a drag both end with the pressed object selected.
    EXPECT_EQ(s.Editor.SelectedObject, s.A);
    EXPECT_EQ(s.A->X, row.Drags ? 100 + row.Dx : 100);
    EXPECT_EQ(s.A->Y, row.Drags ? 150 + row.Dy : 150);
    EXPECT_EQ(s.DifferenceFromRepaint(), "");
  }
}

TEST_F(ToolsTest, ADragBackToItsStartStillModifies) {
  // The 4-pixel move starts the drag and the next returns to the press point. Starting the drag is
  // what sets the modified flag; the final position isn't compared with the old one.
  Drag({100, 150}, {{104, 150}, {100, 150}});
  EXPECT_TRUE(Editor.Run.Modified());
  EXPECT_EQ(A->X, 100);
  EXPECT_EQ(A->Y, 150);
  EXPECT_EQ(DifferenceFromRepaint(), "");
}

struct DragRow {
  const char *Name;
  // A function and not a pointer, because the objects come into being only with the Scene that
  // each row builds for itself.
  std::function<TObjGrafico *(Scene &)> Object;
  XY Press;
  std::vector<XY> Path;
  std::function<void(Scene &)> Check;
  bool RedrawsR = false; // R is drawn again without a clear
};

TEST(ToolsDrags, AFullDragLeavesTheAreaOfARepaint) {
  const DragRow rows[] = {
      {"variable",
       [](Scene &s) -> TObjGrafico * { return s.A; },
       {100, 150},
       {{110, 160}, {125, 170}, {140, 180}},
       [](Scene &s) {
         // The press was on the centre, so A's centre ends on the last path point. With a half
         // width of 15 the box then covers x from 125 to 155.
         EXPECT_EQ(XY(s.A->X, s.A->Y), XY(140, 180));
         EXPECT_EQ(s.A->Level, 0);
         EXPECT_EQ(XY(s.R->X, s.R->Y), XY(200, 150)) << "the symbol stays put";
         // The symbol is now left of and above the box: the line leaves its right side.
         EXPECT_EQ(XY(s.R->SourceAttachX, s.R->SourceAttachY), XY(155, 180));
       }},
      // Level 0 lies on the bottom scale row, Y + 23; the centre row is level 23 / 46.
      {"level",
       [](Scene &s) -> TObjGrafico * { return s.A; },
       {100, 173},
       {{100, 165}, {100, 150}},
       [](Scene &s) {
         EXPECT_EQ(s.A->Level, 0.5);
         // The press point chooses what is dragged: on the level mark it is the level that follows
         // the pointer, and the box must not move.
         EXPECT_EQ(XY(s.A->X, s.A->Y), XY(100, 150));
       }},
      // The threshold mark at 0 sits in the switch strip, columns 430 to 439.
      {"threshold",
       [](Scene &s) -> TObjGrafico * { return s.C; },
       {434, 173},
       {{434, 160}, {440, 150}},
       [](Scene &s) {
         // The threshold uses the level's scale, so y 150 again gives 23 / 46 = 0.5. The last path
         // point, x 440, is just outside the strip: once started, the drag goes on without the
         // pointer staying in it.
         EXPECT_EQ(s.C->Threshold, 0.5);
         // The level's mark is at 0 too, on the same row. The press was inside the strip, so only
         // the threshold may have moved.
         EXPECT_EQ(s.C->Level, 0);
         EXPECT_EQ(XY(s.C->X, s.C->Y), XY(450, 150));
         // The release redraws everything over the area; the strip, off at 0.5, was drawn
         // last with the very light grey brush.
         EXPECT_EQ(s.SymbolFill(s.R), kLightGrey);
       },
       true},
      {"relationship",
       [](Scene &s) -> TObjGrafico * { return s.R; },
       {200, 150},
       {{200, 200}, {200, 330}},
       [](Scene &s) {
         EXPECT_EQ(XY(s.R->X, s.R->Y), XY(200, 330));
         // Far below both boxes: the lines leave their bottom sides.
         EXPECT_EQ(XY(s.R->SourceAttachX, s.R->SourceAttachY), XY(100, 175));
         // Both boxes are centred at y 150 with a half height of 25, which puts their bottom sides
         // at y 175.
         EXPECT_EQ(XY(s.R->TargetAttachX, s.R->TargetAttachY), XY(300, 175));
       }},
  };
  for (const DragRow &row : rows) {
    SCOPED_TRACE(row.Name);
    Scene s;
    // Fetched before the drag, so that the check on the selection below compares with the object
    // that was pressed.
    TObjGrafico *object = row.Object(s);
    s.Drag(row.Press, row.Path);
    EXPECT_EQ(s.Editor.Mode, TMode::Selecting);
    EXPECT_EQ(s.Editor.SelectedObject, object);
    EXPECT_TRUE(s.Editor.Run.Modified());
    row.Check(s);
    // Only the row that redraws R without a clear gets the tolerance around R; the others must
    // match a repaint pixel for pixel.
    EXPECT_EQ(s.DifferenceFromRepaint(row.RedrawsR ? s.R : nullptr), "");
  }
}

TEST_F(ToolsTest, DuringADragTheOutlineShowsOverTheOtherObjects) {
  Editor.MouseDown(100, 150);
  // This first move starts the drag, so the outline still stands at the press point. The box's
  // left side is then at 100 - 15 = 85, and after the next move at 140 - 15 = 125.
  Editor.MouseMove(140, 250);
  // The area is redrawn without A and R, and the silver outline is drawn in not-xor over
  // white, which leaves silver: first where the box was, then where the pointer is.
  EXPECT_EQ(Area.Pixel(85, 150), kSilver);
  EXPECT_EQ(Area.Pixel(125, 250), kWhite);
  EXPECT_EQ(Area.Pixel(200, 150), kSilver) << "R follows as an outline too";
  // The position is the same as before, yet this call is needed to bring the outline to the
  // pointer. Drawing in not-xor twice over the same pixels restores them, so the old place can
  // become white again without a repaint.
  Editor.MouseMove(140, 250);
  EXPECT_EQ(Area.Pixel(85, 150), kWhite);
  EXPECT_EQ(Area.Pixel(125, 250), kSilver);
  EXPECT_EQ(Area.Pixel(314, 160), kBlack) << "B is still drawn";
}

// --- Placing and joining -------------------------------------------------------------

TEST(ToolsPlacing, EachVariableToolPlacesOnceAndReturnsToSelection) {
  // The tool is held as a pointer to member function, so both rows go through the same steps and
  // differ only in the class they expect.
  struct Row {
    const char *Name;
    void (TEditor::*Tool)();
    bool OnOff;
  } rows[] = {{"continuous", &TEditor::SetToolContinuousVariable, false},
              {"on-off", &TEditor::SetToolOnOffVariable, true}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Name);
    Scene s;
    (s.Editor.*row.Tool)();
    s.Click(250, 300);
    // The scene's three variables plus the new one. This is an ASSERT because the next line takes
    // the last element to be the new variable.
    ASSERT_EQ(s.Editor.Variables.size(), 4u);
    TVariavel *v = s.Editor.Variables.back().get();
    EXPECT_EQ(v->IsOnOff(), row.OnOff);
    EXPECT_FALSE(v->AnyValue());
    EXPECT_EQ(XY(v->X, v->Y), XY(250, 300));
    EXPECT_EQ(s.Editor.Mode, TMode::Selecting);
    // The new variable isn't selected, although the press that placed it lies on it.
    EXPECT_EQ(s.Editor.SelectedObject, nullptr);
    // The host must be told exactly once to show the selection tool again, to match the return to
    // Selecting.
    EXPECT_EQ(s.Host.SelectionToolShown, 1);
    s.Click(250, 300);
    EXPECT_EQ(s.Editor.Variables.size(), 4u) << "the tool is used once";
  }
}

TEST_F(ToolsTest, BothRelationshipToolsJoinSourceToTarget) {
  // The two pairs have different targets, C and A, so each can have its own kind. R already enters
  // B, which is left out as a target here.
  Join(B, C, 1);
  Join(C, A, 2);
  ASSERT_EQ(Editor.Relationships.size(), 3u);
  // New relationships are added at the end, after R at index 0.
  TRelacionamento *bc = Editor.Relationships[1].get();
  TRelacionamento *ca = Editor.Relationships[2].get();
  EXPECT_EQ(bc->Source, B);
  EXPECT_EQ(bc->Target, C);
  EXPECT_EQ(static_cast<int>(bc->Kind), 1);
  EXPECT_EQ(ca->Source, C);
  EXPECT_EQ(ca->Target, A);
  EXPECT_EQ(static_cast<int>(ca->Kind), 2);
  EXPECT_EQ(Host.SelectionToolShown, 2);
  EXPECT_TRUE(Host.Messages.empty());
  EXPECT_EQ(Editor.Mode, TMode::Selecting);
  EXPECT_EQ(Editor.SelectedObject, nullptr);
  EXPECT_TRUE(Editor.Run.Modified());
  EXPECT_EQ(DifferenceFromRepaint(), "");
}

TEST_F(ToolsTest, JoiningAnExistingPairShowsTheMessageAndReturnsToSelection) {
  // R already runs from A to B. The refused join must leave the model and the modified flag alone,
  // show one message and still give up the tool as a completed join does.
  Join(A, B, 2);
  EXPECT_EQ(Editor.Relationships.size(), 1u);
  EXPECT_EQ(Host.Messages, std::vector<std::string>{DuplicateRelationshipMessage()});
  EXPECT_EQ(Host.SelectionToolShown, 1);
  EXPECT_EQ(Editor.Mode, TMode::Selecting);
  EXPECT_EQ(Editor.SelectedObject, nullptr);
  EXPECT_FALSE(Editor.Run.Modified());
}

TEST(ToolsPicks, ACancelledPickCreatesNothingSaysNothingAndShowsTheSelectionTool) {
  struct Row {
    const char *Name;
    std::function<void(Scene &)> Picks;
    bool HitsR = false; // R is selected, so drawn again without a clear
  } rows[] = {
      {"source on empty space", [](Scene &s) { s.Click(kEmptyX, kEmptyY); }},
      {"source on a relationship",
       [](Scene &s) {
         // The fill is read right after the click, before DifferenceFromRepaint repaints the area
         // and replaces it.
         s.ClickOn(s.R);
         // C, on at level 0 and threshold 0, was drawn last with the silver brush.
         EXPECT_EQ(s.SymbolFill(s.R), kSilver);
       },
       true},
      {"target on empty space",
       [](Scene &s) {
         s.ClickOn(s.A);
         s.Click(kEmptyX, kEmptyY);
       }},
      {"target on a relationship",
       [](Scene &s) {
         s.ClickOn(s.B);
         s.ClickOn(s.R);
       },
       true},
      {"the same variable twice",
       [](Scene &s) {
         s.ClickOn(s.A);
         s.ClickOn(s.A);
       }},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Name);
    Scene s;
    // The tool is chosen here for all the rows, so each row's Picks holds nothing but the clicks.
    s.Editor.SetToolRateRelationship();
    row.Picks(s);
    EXPECT_EQ(s.Editor.Relationships.size(), 1u);
    EXPECT_TRUE(s.Host.Messages.empty());
    // Once for each cancelled pick, whether it failed at the source or only at the target.
    EXPECT_EQ(s.Host.SelectionToolShown, 1);
    EXPECT_EQ(s.Editor.Mode, TMode::Selecting);
    EXPECT_EQ(s.Editor.SelectedObject, nullptr);
    EXPECT_FALSE(s.Editor.Run.Modified());
    EXPECT_EQ(s.DifferenceFromRepaint(row.HitsR ? s.R : nullptr), "");
  }
}

// --- Variable dialog -----------------------------------------------------------------

TEST_F(ToolsTest, ClassChangeKeepsTheVariableWithItsPlaceAndRelationships) {
  // The any-value class is needed for the negative level set below, and its box is twice as tall:
  // half height 50 against 25 for the positive range.
  auto &v = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 300, 300, "V");
  TRelacionamento *r1 = &AddRelationship(Editor, *A, v, 1);
  TRelacionamento *r2 = &AddRelationship(Editor, v, *C, 2);
  TRelacionamento *r3 = &AddRelationship(Editor, *B, v, 1);
  v.SetLevel(-0.5);
  v.Value = 1.3L;
  v.Color = 255;
  v.SelfChangeRate = 0.07;
  v.PlotInGraph = true;
  // Set by hand so the test can check that this pointer also still leads to the variable after the
  // class change.
  Editor.LinkTarget = &v;
  Editor.Repaint();
  // r3 comes down from B onto the top of V's name.
  ASSERT_EQ(XY(r3->TargetAttachX, r3->TargetAttachY), XY(300, 300 - 50 - 16));

  Select(&v);
  // User stands in for the person at the dialog: it edits the dialog's model, and the editor
  // applies the result because Ok hasn't been set to false.
  Host.Variable.User = [](TVariableDialogModel &m) { m.AnyValue = false; };
  Editor.EditSelected();

  // Still four: the change of class must not leave a second entry for the variable in the list.
  ASSERT_EQ(Editor.Variables.size(), 4u);
  TVariavel *fresh = Editor.Variables.back().get();
  EXPECT_EQ(fresh, &v) << "the same object, moved to the end of the list";
  EXPECT_EQ(Editor.Variables[0].get(), A);
  EXPECT_EQ(Editor.Variables[1].get(), B);
  EXPECT_EQ(Editor.Variables[2].get(), C);
  EXPECT_EQ(fresh->Class, TVariableClass::Continuous);
  EXPECT_EQ(XY(fresh->HalfWidth, fresh->HalfHeight), XY(15, 25));
  EXPECT_EQ(fresh->Level, 0) << "-0.5 clamped into the positive range";
  EXPECT_EQ(fresh->Value, 0) << "animation state is not carried over";
  EXPECT_EQ(XY(fresh->X, fresh->Y), XY(300, 300));
  EXPECT_EQ(static_cast<int>(fresh->IncomingKind), 1);
  // The list keeps its order, incoming and outgoing together, and each relationship still points
  // back at the variable.
  EXPECT_EQ(fresh->Relationships, (std::vector<TRelacionamento *>{r1, r2, r3}));
  EXPECT_EQ(r1->Target, fresh);
  EXPECT_EQ(r2->Source, fresh);
  EXPECT_EQ(r3->Target, fresh);
  // The top of the name moves from 300 - 50 - 16 = 234 to 300 - 25 - 16 = 259, so the attachment
  // has to be worked out again after the change.
  EXPECT_EQ(XY(r3->TargetAttachX, r3->TargetAttachY), XY(300, 300 - 25 - 16))
      << "the shorter box moves the attachment point";
  // The dialog's choices went into the variable.
  EXPECT_EQ(fresh->Name, "V");
  EXPECT_EQ(fresh->Color, 255u);
  EXPECT_EQ(fresh->SelfChangeRate, 0.07);
  EXPECT_TRUE(fresh->PlotInGraph);
  EXPECT_EQ(Editor.SelectedObject, fresh);
  EXPECT_EQ(Editor.LinkTarget, fresh);
  EXPECT_EQ(Editor.Mode, TMode::AfterDialog);
  EXPECT_FALSE(Editor.Run.Modified());
  EXPECT_EQ(DifferenceFromRepaint(), "");
}

TEST_F(ToolsTest, OnOffToContinuousAndBackLosesTheThreshold) {
  C->SetThreshold(0.7);
  C->SwitchOnBelow = true;
  C->EffectWhenOn = TOnOffOutput::Strong;
  Select(C);
  Host.Variable.User = [](TVariableDialogModel &m) { m.OnOff = false; };
  Editor.EditSelected();
  // A variable whose class changes goes to the end of the list, which is why back() finds it here
  // and again after the second change.
  TVariavel *continuous = Editor.Variables.back().get();
  ASSERT_FALSE(continuous->IsOnOff());

  // The mode is AfterDialog at this point, so Select spends a click on empty space before it
  // reaches the variable.
  Select(continuous);
  Host.Variable.User = [](TVariableDialogModel &m) { m.OnOff = true; };
  Editor.EditSelected();
  TVariavel *onOff = Editor.Variables.back().get();
  ASSERT_TRUE(onOff->IsOnOff());
  // The continuous class in between doesn't keep the threshold, so 0.7 is gone and the on-off
  // class starts again from 0.
  EXPECT_EQ(onOff->Threshold, 0);
  // "Ligar" and "Efeito quando ligada" kept what C had shown in them.
  EXPECT_TRUE(onOff->SwitchOnBelow);
  EXPECT_EQ(static_cast<int>(onOff->EffectWhenOn), 3);
  EXPECT_EQ(DifferenceFromRepaint(), "");
}

// Going from any value to positive only, -0.4 falls outside the new range and becomes 0.0, while
// 0.6 lies in both ranges and stays in either direction. Unlike a detour through a continuous
// class, this change keeps the threshold.
TEST(ToolsClassChange, AnOnOffClassChangeKeepsTheThresholdWithinTheNewRange) {
  struct Row {
    bool FromAnyValue;
    double Threshold;
    double Expected;
  } rows[] = {{true, -0.4, 0.0}, {true, 0.6, 0.6}, {false, 0.6, 0.6}};
  for (const Row &row : rows) {
    SCOPED_TRACE(std::to_string(row.FromAnyValue) + " " + std::to_string(row.Threshold));
    Scene s;
    TVariavel *old = row.FromAnyValue
                         ? &AddVariable<TVariableClass::OnOffAnyValue>(s.Editor, 300, 300)
                         : &AddVariable<TVariableClass::OnOff>(s.Editor, 300, 300);
    old->SetThreshold(row.Threshold);
    s.Editor.Repaint();
    s.Select(old);
    // Sets the range opposite to the one the variable was made with. The row is captured by
    // reference, which holds because the dialog runs within this pass of the loop.
    s.Host.Variable.User = [&row](TVariableDialogModel &m) { m.AnyValue = !row.FromAnyValue; };
    s.Editor.EditSelected();
    TVariavel *fresh = s.Editor.Variables.back().get();
    ASSERT_TRUE(fresh->IsOnOff());
    EXPECT_EQ(fresh->AnyValue(), !row.FromAnyValue);
    EXPECT_EQ(fresh->Threshold, row.Expected);
  }
}

TEST_F(ToolsTest, SameClassWritesIntoTheVariableAndKeepsItInside) {
  // At x 580 only 20 pixels remain to the right edge of the 600-pixel area, so a longer name has
  // to push the variable left.
  auto &v = AddVariable(Editor, 580, 300, "Nome");
  Editor.Repaint();
  Select(&v);
  Host.Variable.User = [](TVariableDialogModel &m) {
    m.Name = "Um nome bastante comprido";
    m.ColorIndex = 8;
  };
  Editor.EditSelected();
  ASSERT_EQ(Editor.Variables.back().get(), &v);
  EXPECT_EQ(v.Name, "Um nome bastante comprido");
  // Entry 8 of the colour choice stands for the colour value 255.
  EXPECT_EQ(v.Color, 255u);
  // Makes sure the case is really met: only with a half width above 20 does the name reach past
  // 600 from x 580. A half width of 30, for example, would give x 570.
  EXPECT_GT(v.HalfNameWidth, 20);
  EXPECT_EQ(v.X, 600 - v.HalfNameWidth) << "the wider name pushed it left";
  EXPECT_EQ(Editor.SelectedObject, &v);
  EXPECT_EQ(DifferenceFromRepaint(), "");
}

// --- Relationship dialog -------------------------------------------------------------

TEST_F(ToolsTest, ChoosingRateTurnsEveryRelationshipIntoTheTargetToRate) {
  // A second proportion relationship into B, which has to follow R to rate, since all
  // relationships into a variable share one kind. The next one leaves B for C and shows that only
  // the target's incoming side is affected.
  TRelacionamento *other = &AddRelationship(Editor, *C, *B, 2);
  TRelacionamento *leaving = &AddRelationship(Editor, *B, *C, 2);
  Editor.Repaint();
  Select(R);
  Host.Relationship.User = [](TRelationshipDialogModel &m) {
    // The dialog must open with R's present kind, proportion, before the change is made.
    EXPECT_FALSE(m.Rate);
    m.Rate = true;
  };
  Editor.EditSelected();
  EXPECT_EQ(static_cast<int>(R->Kind), 1);
  EXPECT_EQ(static_cast<int>(other->Kind), 1);
  EXPECT_EQ(static_cast<int>(B->IncomingKind), 1);
  EXPECT_EQ(static_cast<int>(leaving->Kind), 2) << "relationships leaving B keep their kind";
  EXPECT_EQ(Editor.SelectedObject, R);
  EXPECT_FALSE(Editor.Run.Modified());
  EXPECT_EQ(DifferenceFromRepaint(), "");
}

TEST_F(ToolsTest, StrengthForteChangedToFracoStoresAHalf) {
  R->Strength = 2.0;
  Editor.Repaint();
  Select(R);
  Host.Relationship.User = [](TRelationshipDialogModel &m) {
    // The stored strength 2.0 appears as entry 2; entry 0 is written back as 0.5.
    EXPECT_EQ(m.StrengthIndex, 2);
    m.StrengthIndex = 0;
  };
  Editor.EditSelected();
  EXPECT_EQ(R->Strength, 0.5);
  EXPECT_EQ(DifferenceFromRepaint(), "");
}

TEST_F(ToolsTest, CancelLeavesBothDialogsObjectsUntouched) {
  // User still runs and edits the model when Ok is false. The edits stay in the dialog's model and
  // must not reach the variable.
  Host.Variable.Ok = false;
  Host.Variable.User = [](TVariableDialogModel &m) {
    m.Name = "Outro";
    m.OnOff = true;
    m.AnyValue = true;
    m.ColorIndex = 5;
    m.Awake = false;
    m.SelfChangePosition = 9;
  };
  Host.Relationship.Ok = false;
  Host.Relationship.User = [](TRelationshipDialogModel &m) {
    m.Rate = true;
    m.Same = false;
    m.Awake = false;
    m.StrengthIndex = 2;
  };
  Select(A);
  // Taken after the selection, so the comparison covers the selection mark too: a cancelled dialog
  // may not change a single pixel.
  const Pixels before = Snapshot();
  Editor.EditSelected();
  EXPECT_EQ(Editor.Variables.back().get(), A);
  EXPECT_EQ(A->Name, "A");
  EXPECT_EQ(A->Class, TVariableClass::Continuous);
  EXPECT_EQ(A->Color, kBlack);
  EXPECT_TRUE(A->Awake);
  EXPECT_EQ(A->SelfChangeRate, 0);
  EXPECT_EQ(Snapshot(), before);

  Select(R);
  // A new snapshot is needed, because selecting R has changed the picture since the first one.
  const Pixels withR = Snapshot();
  Editor.EditSelected();
  EXPECT_EQ(static_cast<int>(R->Kind), 2);
  EXPECT_TRUE(R->SameDirection);
  EXPECT_TRUE(R->Awake);
  EXPECT_EQ(R->Strength, 1.0);
  EXPECT_EQ(Snapshot(), withR);
  // Confirms that each dialog was really opened once; without that, the unchanged values above
  // would prove nothing.
  EXPECT_EQ(Host.Variable.Shown, 1);
  EXPECT_EQ(Host.Relationship.Shown, 1);
  EXPECT_EQ(Editor.Mode, TMode::AfterDialog);
}

TEST(ToolsEdit, DoubleClickOpensNothingWhereItDoesNotApply) {
  struct Row {
    const char *Name;
    std::function<void(Scene &)> Into;
  } rows[] = {
      {"nothing selected", [](Scene &) {}},
      {"pressed, not selecting", [](Scene &s) { s.PressOn(s.A); }},
      {"animating",
       [](Scene &s) {
         // Resume comes first because starting the animation drops the selection; A set earlier
         // would be gone before the guard is tried.
         s.Editor.Run.Resume();
         s.Editor.SelectedObject = s.A; // the guard alone must stop it
       }},
      {"a host without dialogs",
       [](Scene &s) {
         s.Host.WithDialogs = false;
         s.ClickOn(s.A);
       }},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Name);
    Scene s;
    row.Into(s);
    // The mode is compared with itself, since the rows start from different modes, one of them
    // Pressed.
    const TMode mode = s.Editor.Mode;
    s.Editor.EditSelected();
    EXPECT_EQ(s.Host.Variable.Shown, 0);
    EXPECT_EQ(s.Editor.Mode, mode);
  }
}

// --- Delete key ----------------------------------------------------------------------

TEST_F(ToolsTest, DeletingAVariableDeletesEveryRelationshipAtIt) {
  // With R, A now has two outgoing relationships and one incoming, so the deletion has to follow
  // both directions. Only the one from B to C doesn't touch A.
  AddRelationship(Editor, *C, *A, 1);
  AddRelationship(Editor, *A, *C, 1);
  TRelacionamento *bc = &AddRelationship(Editor, *B, *C, 1);
  Editor.Repaint();
  Select(A);
  Editor.DeleteSelected();
  ASSERT_EQ(Editor.Variables.size(), 2u);
  EXPECT_EQ(Editor.Variables[0].get(), B);
  EXPECT_EQ(Editor.Variables[1].get(), C);
  EXPECT_EQ(Editor.Relationships.size(), 1u);
  EXPECT_EQ(Editor.Relationships[0].get(), bc);
  // The variables at the other ends must drop the deleted relationships from their own lists too,
  // or they would keep pointers to destroyed objects.
  EXPECT_EQ(B->Relationships, std::vector<TRelacionamento *>{bc});
  EXPECT_EQ(C->Relationships, std::vector<TRelacionamento *>{bc});
  EXPECT_EQ(static_cast<int>(B->IncomingKind), 2) << "R was the last relationship into B";
  EXPECT_EQ(Editor.SelectedObject, nullptr);
  // Deleting doesn't set the modified flag by itself.
  EXPECT_FALSE(Editor.Run.Modified());
  EXPECT_EQ(DifferenceFromRepaint(), "");
}

TEST_F(ToolsTest, DeletingARelationshipUnlinksIt) {
  // Set beforehand to show that deleting doesn't clear the flag either.
  Editor.Run.SetModified(true);
  Select(R);
  Editor.DeleteSelected();
  EXPECT_TRUE(Editor.Relationships.empty());
  EXPECT_TRUE(A->Relationships.empty());
  EXPECT_TRUE(B->Relationships.empty());
  EXPECT_EQ(Editor.Variables.size(), 3u);
  EXPECT_TRUE(Editor.Run.Modified());
  EXPECT_EQ(DifferenceFromRepaint(), "");
}

TEST_F(ToolsTest, DeleteDuringADragEndsItFirst) {
  Editor.MouseDown(100, 150);
  // A single move is enough to be in Dragging with the outlines of A and R on the area. No release
  // follows: the deletion has to end the drag and take the outlines away.
  Editor.MouseMove(130, 200);
  Editor.DeleteSelected();
  EXPECT_EQ(Editor.Mode, TMode::Selecting);
  EXPECT_EQ(Editor.Variables.size(), 2u);
  EXPECT_TRUE(Editor.Relationships.empty());
  EXPECT_EQ(DifferenceFromRepaint(), "") << "no drag outline is left behind";
}

TEST_F(ToolsTest, DeletingThePickedSourceAbandonsThePick) {
  Editor.SetToolRateRelationship();
  ClickOn(A);
  ASSERT_EQ(Editor.Mode, TMode::PickingTarget);
  Editor.DeleteSelected();
  // Without the abandoned pick this click would be taken as the target of a source that no longer
  // exists.
  ClickOn(C);
  EXPECT_EQ(Editor.Mode, TMode::Selecting);
  // R went together with A, and the click on C has created nothing new.
  EXPECT_TRUE(Editor.Relationships.empty());
  EXPECT_TRUE(C->Relationships.empty());
}

TEST(ToolsDelete, DeleteDoesNothingUnlessEditingWithASelection) {
  struct Row {
    const char *Name;
    std::function<void(Scene &)> Into;
  } rows[] = {
      {"nothing selected", [](Scene &) {}},
      {"animating",
       [](Scene &s) {
         s.Editor.Run.Resume();
         s.Editor.SelectedObject = s.A; // the guard alone must stop it
       }},
      {"held by a press during the animation",
       [](Scene &s) {
         // A press during the animation holds it and selects A, so here there is a selection
         // without the guard being bypassed by hand. The deletion is still refused, as the editor
         // isn't in its editing state.
         s.Editor.Run.Resume();
         s.PressOn(s.A);
         ASSERT_EQ(s.Editor.SelectedObject, s.A);
       }},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Name);
    Scene s;
    row.Into(s);
    // Taken after Into, because the preparation itself may change the picture.
    const Pixels before = s.Snapshot();
    s.Editor.DeleteSelected();
    EXPECT_EQ(s.Editor.Variables.size(), 3u);
    EXPECT_EQ(s.Editor.Relationships.size(), 1u);
    EXPECT_EQ(s.Snapshot(), before);
  }
}

// --- Presses during an animation -----------------------------------------------------

TEST_F(ToolsTest, ALevelDraggedWhileHeldIsTakenIntoTheAnimation) {
  Editor.Run.Resume();
  Editor.MouseDown(100, 173); // A's level mark at level 0
  EXPECT_EQ(Editor.Run.State(), TRunState::Held);
  EXPECT_EQ(Editor.Mode, TMode::Pressed);
  // The first move, 13 pixels up, only starts the drag; the second sets the level from y 150.
  Editor.MouseMove(100, 160);
  Editor.MouseMove(100, 150);
  EXPECT_EQ(Editor.Run.State(), TRunState::Held);
  EXPECT_EQ(A->Value, 0) << "not yet taken";
  // The release does two things: it takes the dragged level into the animation's Value and lets
  // the animation run on.
  Editor.MouseUp();
  EXPECT_EQ(Editor.Run.State(), TRunState::Animating);
  EXPECT_EQ(A->Level, 0.5);
  // ln((1 + 0.5) / (1 - 0.5)).
  EXPECT_NEAR(static_cast<double>(A->Value), std::log(3.0), 1e-15);
  EXPECT_EQ(Editor.SelectedObject, nullptr) << "the restart drops the selection";
}

TEST_F(ToolsTest, APlainClickDuringAnAnimationResumesItOnRelease) {
  Editor.Run.Resume();
  // The press holds the animation and the release lets it go on, even though nothing was hit.
  Click(kEmptyX, kEmptyY);
  EXPECT_EQ(Editor.Run.State(), TRunState::Animating);
  EXPECT_EQ(Editor.Mode, TMode::Selecting);
}

TEST_F(ToolsTest, APressAfterADialogResumesAHeldAnimationAtOnce) {
  Host.Variable.Ok = false;
  Select(A);
  Editor.EditSelected();
  // The dialog comes first, so the mode is still AfterDialog when the animation starts and the
  // next press arrives.
  Editor.Run.Resume();
  Editor.MouseDown(kEmptyX, kEmptyY);
  // Checked before the release: this press only ends the AfterDialog mode, so the animation
  // doesn't wait for MouseUp. The release that follows must then change nothing.
  EXPECT_EQ(Editor.Run.State(), TRunState::Animating);
  EXPECT_EQ(Editor.Mode, TMode::Selecting);
  Editor.MouseUp();
  EXPECT_EQ(Editor.Run.State(), TRunState::Animating);
}

} // namespace
} // namespace causim::test
