// Copying the loop-relevant structure out of the editor.
#include "editor/LoopStructure.h"

#include "editor/ModelIndex.h"
#include "editor/uEditor.h"
#include "model/AnimationArithmetic.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace causim {

namespace {

// Rank is not set here: it depends on all the variables together, so TakeLoopStructure fills it in
// afterwards.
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
    // A constant output does not depend on the variable's value, so 0 serves as the argument, and
    // this overrides the sign taken from AnyValue above.
    if (HasConstantOutput(v.EffectWhenOn)) {
      out.ConstantOutput = static_cast<double>(OnOffOutput(v.EffectWhenOn, 0));
      out.OutputCanBeNegative = false;
    }
  }
  return out;
}

} // namespace

TLoopStructure TakeLoopStructure(const TEditor &editor) {
  // TLoopScores indexes the model in this same made order, so the positions stored in a loop mean
  // the same objects in both.
  const TModelIndex index = TModelIndex::MadeOrder(editor);
  const auto &variables = index.Variables();
  TLoopStructure s;
  s.Variables.reserve(variables.size());
  for (const TVariavel *v : variables)
    s.Variables.push_back(LoopVariable(*v));
  std::vector<int> ranked(variables.size());
  std::iota(ranked.begin(), ranked.end(), 0);
  std::stable_sort(ranked.begin(), ranked.end(), [&index](int a, int b) {
    const TVariavel &x = index.Variable(a);
    const TVariavel &y = index.Variable(b);
    // Equal names are told apart by position, Y before X; full ties keep the made order, as the
    // sort is stable.
    return std::tie(x.Name, x.Y, x.X) < std::tie(y.Name, y.Y, y.X);
  });
  // Inverts the sorted list: for variables named C, A, B, ranked is 1, 2, 0 and their ranks become
  // 2, 0, 1.
  for (std::size_t r = 0; r < ranked.size(); ++r)
    s.Variables[static_cast<std::size_t>(ranked[r])].Rank = static_cast<int>(r);
  const int relationships = static_cast<int>(index.Relationships().size());
  s.Relationships.reserve(static_cast<std::size_t>(relationships));
  for (int r = 0; r < relationships; ++r) {
    const TRelacionamento &rel = index.Relationship(r);
    // Sleeping relationships are copied too, so that place r here stays relationship r of the
    // index.
    s.Relationships.push_back(
        {index.Source(r), index.Target(r), rel.Awake, rel.SameDirection, rel.Strength});
  }
  return s;
}

} // namespace causim
