// The model container: placing, joining, selecting, deleting and clearing.
#include "editor/EditorMessages.h"
#include "editor/uEditor.h"

#include <gtest/gtest.h>

namespace causim {
namespace {

// Drives a TEditor attached to a 500 x 400 surface the way the drawing tools do: the helpers set
// its mode, press position or link fields, call the action, and the tests then check the model
// lists, the links, the messages and the pixels. Place and Join build the model and PressAt
// selects in it. Selecting moves an object to the end of its list, so the tests hold on to
// pointers rather than indexes. Those pointers belong to the editor's lists and must not be used
// once their object is deleted or the model cleared.
class ContainerTest : public ::testing::Test {
protected:
  ContainerTest() { editor.AttachCanvas(&area); }

  TVariavel *Place(int x, int y, TMode tool = TMode::PlacingContinuous) {
    editor.Mode = tool;
    editor.DownX = x;
    editor.DownY = y;
    editor.CreateVariable();
    // Leaves the placing tool, so that a later PressAt starts from the selection tool.
    editor.Mode = TMode::Selecting;
    return editor.Variables.back().get();
  }

  // Joins two variables as the relationship tools do; answers the new relationship or null.
  TRelacionamento *Join(TVariavel *source, TVariavel *target, int kind) {
    // A refused link adds nothing, so only the size tells success from refusal; back() alone would
    // hand out an older relationship.
    size_t before = editor.Relationships.size();
    editor.LinkSource = source;
    editor.LinkTarget = target;
    // Kind 1 is a rate and 2 a proportion.
    editor.LinkKind = static_cast<TRelationshipKind>(kind);
    editor.CreateRelationship();
    return editor.Relationships.size() > before ? editor.Relationships.back().get() : nullptr;
  }

  TObjGrafico *PressAt(int x, int y) {
    editor.DownX = x;
    editor.DownY = y;
    editor.SelectAt();
    return editor.SelectedObject;
  }

  bool AreaIsWhite() const {
    for (int y = 0; y < area.Height(); ++y)
      for (int x = 0; x < area.Width(); ++x)
        if (area.Pixel(x, y) != kWhite)
          return false;
    return true;
  }

  // Declared before the editor, the surface and the host are built first and destroyed last, so
  // they outlive the editor that refers to them.
  Surface area{500, 400};
  TPlainEditorHost host;
  TEditor editor{host};
};

TEST_F(ContainerTest, NewVariablesAreNamedNomeKeptInsideAndLeftUnselected) {
  TVariavel *a = Place(200, 150);
  // Too near the corner for the box to fit, so the centre is pushed right and down until the box
  // and the name strip above it lie inside the area.
  TVariavel *b = Place(2, 2, TMode::PlacingOnOff);
  EXPECT_EQ(a->Name, "Nome");
  EXPECT_EQ(b->Name, "Nome");
  EXPECT_EQ(a->Class, TVariableClass::Continuous);
  EXPECT_EQ(b->Class, TVariableClass::OnOff);
  EXPECT_EQ(editor.SelectedObject, nullptr);
  EXPECT_TRUE(editor.Run.Modified());
  // Placed before it was named: only the box and name-strip height checks applied.
  EXPECT_EQ(b->X, b->HalfWidth);
  EXPECT_EQ(b->Y, b->HalfHeight + b->NameHeight);
  EXPECT_FALSE(AreaIsWhite());
}

TEST_F(ContainerTest, VariablesWinOverRelationshipsAndTheTopmostComesToTheFront) {
  TVariavel *a = Place(100, 100);
  TVariavel *b = Place(300, 100);
  TRelacionamento *r = Join(a, b, 2);
  ASSERT_NE(r, nullptr);
  // A third variable over the relationship symbol, a fourth over the first variable.
  TVariavel *c = Place(r->X, r->Y);
  TVariavel *d = Place(a->X + 5, a->Y + 5);
  EXPECT_EQ(PressAt(r->X, r->Y), c);
  EXPECT_EQ(PressAt(a->X, a->Y), d);
  // The press on c had put c last, so finding d there shows that selecting raised it.
  EXPECT_EQ(editor.Variables.back().get(), d);
  EXPECT_TRUE(d->Selected);
  EXPECT_FALSE(c->Selected);
  // The variable now on top wins: d was moved to the end; press where only a and b lie.
  EXPECT_EQ(PressAt(b->X, b->Y), b);
  EXPECT_EQ(editor.Variables.back().get(), b);
  EXPECT_EQ(PressAt(450, 350), nullptr);
  EXPECT_FALSE(b->Selected);
}

TEST_F(ContainerTest, RelationshipHitWhenNoVariableIsThere) {
  TVariavel *a = Place(100, 100);
  TVariavel *b = Place(300, 100);
  TRelacionamento *r1 = Join(a, b, 1);
  TRelacionamento *r2 = Join(b, a, 1);
  ASSERT_NE(r2, nullptr);
  // The symbols overlap, with r1 at (200, 100) and r2 at (205, 105). A press at (192, 92) is 8
  // from r1's centre but 13 from r2's, and the later one at (213, 113) is the reverse, so each
  // reaches one symbol only.
  EXPECT_EQ(PressAt(r1->X - 8, r1->Y - 8), r1);
  EXPECT_EQ(editor.Relationships.back().get(), r1);
  EXPECT_EQ(PressAt(r2->X + 8, r2->Y + 8), r2);
}

TEST_F(ContainerTest, DuplicatePairIsRefusedAndTheReverseIsShifted) {
  TVariavel *a = Place(100, 100);
  TVariavel *b = Place(300, 100);
  TRelacionamento *ab = Join(a, b, 1);
  ASSERT_NE(ab, nullptr);
  // The symbol starts at the midpoint of the two centres: (100 + 300) / 2 = 200.
  EXPECT_EQ(ab->X, 200);
  EXPECT_EQ(ab->Y, 100);
  // Placing and joining set the flag; clearing it here lets the check below show that a refused
  // link leaves the model unmodified.
  editor.Run.SetModified(false);
  EXPECT_EQ(Join(a, b, 1), nullptr);
  ASSERT_EQ(host.Messages.size(), 1u);
  // The system's own text, kept as written ("exite"); every other test compares with
  // DuplicateRelationshipMessage().
  EXPECT_EQ(DuplicateRelationshipMessage(), "Este relacionamento já exite");
  EXPECT_EQ(host.Messages[0], DuplicateRelationshipMessage());
  EXPECT_FALSE(editor.Run.Modified());
  EXPECT_EQ(editor.SelectedObject, nullptr);
  TRelacionamento *ba = Join(b, a, 1);
  ASSERT_NE(ba, nullptr);
  EXPECT_EQ(ba->X, 205);
  EXPECT_EQ(ba->Y, 105);
  EXPECT_EQ(a->Relationships, (std::vector<TRelacionamento *>{ab, ba}));
  EXPECT_EQ(b->Relationships, (std::vector<TRelacionamento *>{ab, ba}));
  // A third pair on the same centres moves on past each of them in list order.
  TVariavel *c = Place(100, 100);
  TVariavel *d = Place(300, 100);
  TRelacionamento *cd = Join(c, d, 2);
  ASSERT_NE(cd, nullptr);
  // The midpoint (200, 100) is taken by ab and the next try (205, 105) by ba, so two shifts of 5
  // end at (210, 110).
  EXPECT_EQ(cd->X, 210);
  EXPECT_EQ(cd->Y, 110);
}

TEST_F(ContainerTest, IncomingKindFollowsTheNewestRelationshipAndReturnsToProportion) {
  TVariavel *t = Place(300, 200);
  TVariavel *s1 = Place(100, 100);
  TVariavel *s2 = Place(100, 300);
  TVariavel *s3 = Place(450, 100);
  TRelacionamento *r1 = Join(s1, t, 1);
  TRelacionamento *r2 = Join(s2, t, 1);
  TRelacionamento *out = Join(t, s3, 1);
  EXPECT_EQ(static_cast<int>(t->IncomingKind), 1);
  // The newest arrival sets the kind for all that end at t, so r1 and r2 turn from 1 to 2.
  TRelacionamento *r3 = Join(s3, t, 2);
  for (TRelacionamento *r : {r1, r2, r3})
    EXPECT_EQ(static_cast<int>(r->Kind), 2);
  EXPECT_EQ(static_cast<int>(out->Kind), 1) << "relationships leaving the target keep their kind";
  EXPECT_EQ(static_cast<int>(t->IncomingKind), 2);
  // A second rate into s3, so that deleting the first does not leave s3 without incoming
  // relationships.
  Join(s1, s3, 1);
  EXPECT_EQ(static_cast<int>(s3->IncomingKind), 1);
  editor.DeleteRelationship(out);
  EXPECT_EQ(static_cast<int>(s3->IncomingKind), 1) << "one rate relationship still ends at s3";
  for (TRelacionamento *r : {r1, r2, r3})
    editor.DeleteRelationship(r);
  EXPECT_EQ(static_cast<int>(t->IncomingKind), 2);
  EXPECT_TRUE(t->Relationships.empty());
  EXPECT_EQ(editor.Relationships.size(), 1u);
  EXPECT_EQ(s1->Relationships.size(), 1u);
}

TEST_F(ContainerTest, DeletingARelationshipUnlinksItFromBothEnds) {
  TVariavel *a = Place(100, 100);
  TVariavel *b = Place(300, 100);
  TRelacionamento *r = Join(a, b, 1);
  editor.Run.SetModified(false);
  editor.DeleteRelationship(r);
  EXPECT_TRUE(editor.Relationships.empty());
  EXPECT_TRUE(a->Relationships.empty());
  EXPECT_TRUE(b->Relationships.empty());
  // The rate had made this 1; with the last incoming relationship gone it falls back to 2.
  EXPECT_EQ(static_cast<int>(b->IncomingKind), 2);
  EXPECT_FALSE(editor.Run.Modified());
}

TEST_F(ContainerTest, ClearEmptiesTheModelAndBlanksTheArea) {
  TVariavel *a = Place(100, 100);
  TVariavel *b = Place(300, 100);
  Join(a, b, 1);
  // Gives Clear a selection to drop; otherwise SelectedObject would be null anyway.
  PressAt(100, 100);
  editor.Clear();
  EXPECT_TRUE(editor.Variables.empty());
  EXPECT_TRUE(editor.Relationships.empty());
  EXPECT_EQ(editor.SelectedObject, nullptr);
  EXPECT_FALSE(editor.Run.Modified());
  EXPECT_TRUE(AreaIsWhite());
  area.SetPixel(3, 3, kRed);
  editor.Clear();
  EXPECT_TRUE(AreaIsWhite()) << "clearing an empty model still clears the surface";
}

TEST_F(ContainerTest, RepaintRedrawsTheModelWithTheSelectionMark) {
  TVariavel *a = Place(100, 100);
  TVariavel *b = Place(300, 100);
  Join(a, b, 2);
  PressAt(a->X, a->Y);
  std::vector<std::uint32_t> before(area.Bits(), area.Bits() + 500 * 400);
  // Scribble over the area: a repaint must give back exactly what the edits drew.
  area.SetBrushColor(kRed);
  area.FillRect(0, 0, 500, 400);
  editor.Repaint();
  std::vector<std::uint32_t> after(area.Bits(), area.Bits() + 500 * 400);
  EXPECT_EQ(before, after);
  // The scribble is red as well, so this relies on the comparison above, which shows the pixel was
  // already red before it.
  EXPECT_EQ(area.Pixel(a->X - a->HalfWidth - 2, a->Y), kRed) << "selection frame shown";
}

} // namespace
} // namespace causim
