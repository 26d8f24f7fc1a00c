// Copying the loop-relevant structure out of the editor.
#include "editor/LoopStructure.h"

#include "editor/uEditor.h"
#include "model/AnimationArithmetic.h"


namespace causim {

namespace {

TLoopVariable LoopVariable(const TVariavel &v) {
  TLoopVariable out;
  out.Name = v.Name;
  out.Awake = v.Awake;
  out.Combination = v.CombinationMode;
  out.SelfChange = SignedSelfChangeRate(v.SelfChangeRate, v.SelfChangeDecreases);
  out.OutputCanBeNegative =
      Is<TVarContinuaQualquerValor>(&v) || Is<TVarLigaDesligaQualquerValor>(&v);
  if (const auto *onOff = As<TVarLigaDesliga>(&v)) {
    out.OnOff = true;
    out.SwitchOnBelow = onOff->SwitchOnBelow;
    out.Threshold = onOff->Threshold;
    if (HasConstantOutput(onOff->EffectWhenOn)) {
      out.ConstantOutput = static_cast<double>(OnOffOutput(onOff->EffectWhenOn, 0));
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
  const TVariablePositions positions = editor.VariablePositions();
  s.Relationships.reserve(editor.Relationships.size());
  for (const auto &r : editor.Relationships)
    s.Relationships.push_back({positions.Of(r->Source), positions.Of(r->Target), r->Awake,
                               r->SameDirection, r->Strength});
  return s;
}

} // namespace causim
