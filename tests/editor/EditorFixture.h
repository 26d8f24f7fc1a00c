// Test support for the editor's animation and graph: models built directly into TEditor's
// lists the way the container builds them, and a fixture with a model area and a graph.
#pragma once

#include "editor/EditorHost.h"
#include "editor/uEditor.h"
#include "platform/Surface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace causim::test {

// Appends a variable of class C at (x, y): with a surface as CreateVariable places one
// (surface, position kept inside the area, name); headless, the centre is only assigned.
template <TVariableClass C = TVariableClass::Continuous>
TVariavel &AddVariable(TEditor &editor, int x, int y, const std::string &name = "Nome") {
  auto owned = std::make_unique<TVariavel>(C);
  TVariavel &v = *owned;
  v.SetCanvas(editor.Canvas);
  if (editor.Canvas) {
    v.SetPosition(x, y);
  } else {
    v.X = x;
    v.Y = y;
  }
  v.SetName(name);
  editor.Variables.push_back(std::move(owned));
  return v;
}

// Joins source to target as CreateRelationship does (Join, kind copied to every
// relationship ending at the target, registered at both ends, appended), without its
// redraw; headless, the two ends are only assigned.
TRelacionamento &AddRelationship(TEditor &editor, TVariavel &source, TVariavel &target, int kind,
                                 bool sameDirection = true, double strength = 1.0);

// A value the animation then carries on from (Value and NextValue), as though the level
// had led to it; for values no level gives exactly.
void HoldValue(TVariavel &v, Extended value);

// An editor on a 600 x 400 model area with a 200 x 100 graph, reset as at program start.
class EditorTest : public ::testing::Test {
protected:
  EditorTest();

  void Ticks(int count);

  Surface Area{600, 400};
  Surface Graph{200, 100};
  TPlainEditorHost Host;
  TEditor Editor{Host};
};

} // namespace causim::test
