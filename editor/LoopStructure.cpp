// Copying the loop-relevant structure out of the editor.
#include "editor/LoopStructure.h"

#include "editor/MadeOrder.h"
#include "editor/uEditor.h"
#include "model/AnimationArithmetic.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <unordered_map>

namespace causim {

namespace {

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
      out.OutputCanBeNegative = false;
    }
  }
  return out;
}

} // namespace

TLoopStructure TakeLoopStructure(const TEditor &editor) {
  const TMadeOrder order(editor);
  TLoopStructure s;
  s.Variables.reserve(order.Variables.size());
  std::unordered_map<const TVariavel *, int> at;
  for (const TVariavel *v : order.Variables) {
    at.emplace(v, static_cast<int>(s.Variables.size())); // the first, should one repeat
    s.Variables.push_back(LoopVariable(*v));
  }
  std::vector<int> ranked(order.Variables.size());
  std::iota(ranked.begin(), ranked.end(), 0);
  std::stable_sort(ranked.begin(), ranked.end(), [&order](int a, int b) {
    const TVariavel &x = *order.Variables[static_cast<std::size_t>(a)];
    const TVariavel &y = *order.Variables[static_cast<std::size_t>(b)];
    return std::tie(x.Name, x.Y, x.X) < std::tie(y.Name, y.Y, y.X);
  });
  for (std::size_t r = 0; r < ranked.size(); ++r)
    s.Variables[static_cast<std::size_t>(ranked[r])].Rank = static_cast<int>(r);
  auto position = [&at](const TVariavel *v) {
    const auto found = at.find(v);
    return found == at.end() ? -1 : found->second;
  };
  s.Relationships.reserve(order.Relationships.size());
  for (const TRelacionamento *r : order.Relationships)
    s.Relationships.push_back(
        {position(r->Source), position(r->Target), r->Awake, r->SameDirection, r->Strength});
  return s;
}

} // namespace causim
