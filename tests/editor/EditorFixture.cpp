// Test support for the editor's animation and graph.
#include "EditorFixture.h"

namespace causim::test {

// Builds a relationship that the editor's list owns, while the two variables are handed plain
// pointers to it. The returned reference survives growth of that list, because only the unique_ptr
// moves, not the object.
TRelacionamento &AddRelationship(TEditor &editor, TVariavel &source, TVariavel &target, int kind,
                                 bool sameDirection, double strength) {
  auto owned = std::make_unique<TRelacionamento>();
  TRelacionamento &r = *owned;
  r.SetCanvas(editor.Canvas);
  if (editor.Canvas) {
    r.Join(&source, &target);
  } else {
    r.Source = &source;
    r.Target = &target;
  }
  // The cast checks no range, so the caller must pass a valid kind number.
  r.Kind = static_cast<TRelationshipKind>(kind);
  r.SameDirection = sameDirection;
  r.Strength = strength;
  target.SetIncomingKind(static_cast<TRelationshipKind>(kind));
  source.AddRelationship(&r);
  target.AddRelationship(&r);
  editor.Relationships.push_back(std::move(owned));
  return r;
}

void HoldValue(TVariavel &v, Extended value) {
  v.Value = value;
  v.NextValue = value;
}

EditorTest::EditorTest() {
  // With this canvas set, AddRelationship goes through Join instead of assigning the ends.
  Editor.AttachCanvas(&Area);
  Editor.PointGraphAt(&Graph);
  Editor.ResetGraph();
}

void EditorTest::Ticks(int count) {
  // A zero or negative count runs no step.
  for (int i = 0; i < count; ++i)
    Editor.Step();
}

} // namespace causim::test
