// The pointer's tooltips: the object described, and nothing changed by looking.
#include "editor/ObjectDescription.h"
#include "EditorFixture.h"

namespace causim::test {
namespace {

class ObjectDescriptionTest : public EditorTest {
protected:
  ObjectDescriptionTest() {
    AddRelationship(Editor, Switch, River, 1);
    Switch.Threshold = 0.25L;
  }

  TVariavel &Switch = AddVariable<TVariableClass::OnOff>(Editor, 150, 150, "Chave");
  TVariavel &River = AddVariable(Editor, 350, 150, "Rio");
};

// A press from the keyboard begins the drag its object's DragMode names, so a tooltip
// resting on a level or threshold mark, or beside a variable, must not set it; nor may it
// select, which would also move the object to the end of its list (drawn on top).
TEST_F(ObjectDescriptionTest, DescribesTheObjectUnderThePointerAndChangesNothing) {
  const TRelacionamento &link = *Editor.Relationships.front();
  struct Case {
    int X, Y;
    const char *Begins; // start of the description; empty: no object there
  };
  const Case cases[] = {
      {Switch.X, Switch.YFromLevel(Switch.Level), "Chave\n"},               // level mark
      {Switch.StripLeft(), Switch.YFromLevel(Switch.Threshold), "Chave\n"}, // threshold mark
      {River.X, River.YFromLevel(River.Level), "Rio\n"},                    // level mark
      {River.X, River.Y - River.HalfHeight - 1, "Rio\n"},                   // name strip
      {link.X, link.Y, "Relacionamento de taxa\n"},
      {550, 350, ""},
  };
  ASSERT_TRUE(Switch.OnLevelMark(cases[0].X, cases[0].Y));
  ASSERT_TRUE(Switch.OnThresholdMark(cases[1].X, cases[1].Y));
  ASSERT_TRUE(River.OnLevelMark(cases[2].X, cases[2].Y));
  Editor.SelectedObject = &Switch;
  Switch.Selected = true;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Begins);
    Switch.DragMode = TDragMode::Move;
    River.DragMode = TDragMode::Level;
    const std::string text = DescribeObjectAt(Editor, c.X, c.Y);
    EXPECT_EQ(text.rfind(c.Begins, 0), 0u) << text;
    EXPECT_EQ(text.empty(), *c.Begins == '\0');
    EXPECT_EQ(Switch.DragMode, TDragMode::Move);
    EXPECT_EQ(River.DragMode, TDragMode::Level);
    EXPECT_EQ(Editor.SelectedObject, &Switch);
    EXPECT_TRUE(Switch.Selected);
    EXPECT_FALSE(River.Selected);
    EXPECT_FALSE(link.Selected);
    EXPECT_EQ(Editor.Variables.front().get(), &Switch);
  }
}

} // namespace
} // namespace causim::test
