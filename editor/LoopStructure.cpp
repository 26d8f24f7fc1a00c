// Copying the loop-relevant structure out of the editor.
#include "editor/LoopStructure.h"

#include "editor/uEditor.h"
#include "model/AnimationArithmetic.h"

#include <unordered_map>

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
  std::unordered_map<const TVariavel *, int> position;
  s.Variables.reserve(editor.Variables.size());
  for (const auto &v : editor.Variables) {
    position.emplace(v.get(), static_cast<int>(s.Variables.size()));
    s.Variables.push_back(LoopVariable(*v));
  }
  const auto at = [&](const TVariavel *v) {
    const auto it = position.find(v);
    return it == position.end() ? -1 : it->second;
  };
  s.Relationships.reserve(editor.Relationships.size());
  for (const auto &r : editor.Relationships)
    s.Relationships.push_back(
        {at(r->Source), at(r->Target), r->Awake, r->SameDirection, r->Strength});
  return s;
}

} // namespace causim
