// Copying the loop-relevant structure out of the editor.
#include "editor/LoopStructure.h"

#include "editor/uEditor.h"
#include "model/AnimationArithmetic.h"

namespace causim {

namespace {

// Flattens the live editor into plain values. LoopVariable copies one variable's traits, and
// TakeLoopStructure calls it for each variable in list order, then turns each relationship's two
// ends into positions in that list. The result holds no pointer into the editor.
TLoopVariable LoopVariable(const TVariavel &v) {
  TLoopVariable out;
  out.Name = v.Name;
  out.Awake = v.Awake;
  out.Combination = v.CombinationMode;
  out.SelfChange = SignedSelfChangeRate(v.SelfChangeRate, v.SelfChangeDecreases);
  out.OutputCanBeNegative = v.AnyValue();
  if (v.IsOnOff()) {
    out.OnOff = true;
    out.SwitchOnBelow = v.SwitchOnBelow;
    out.Threshold = v.Threshold;
    if (HasConstantOutput(v.EffectWhenOn)) {
      out.ConstantOutput = static_cast<double>(OnOffOutput(v.EffectWhenOn, 0));
      // Overrides the AnyValue() answer taken above: a constant output counts as not negative,
      // even in a class that allows any value.
      out.OutputCanBeNegative = false;
    }
  }
  return out;
}

} // namespace

TLoopStructure TakeLoopStructure(const TEditor &editor) {
  TLoopStructure s;
  s.Variables.reserve(editor.Variables.size());
  for (const auto &v : editor.Variables)
    s.Variables.push_back(LoopVariable(*v));
  // Looked up once for all the relationships; the variables were pushed in the editor's order, so
  // positions there are also indexes into s.Variables.
  const TVariablePositions positions = editor.VariablePositions();
  s.Relationships.reserve(editor.Relationships.size());
  for (const auto &r : editor.Relationships)
    s.Relationships.push_back({positions.Of(r->Source), positions.Of(r->Target), r->Awake,
                               r->SameDirection, r->Strength});
  return s;
}

} // namespace causim
