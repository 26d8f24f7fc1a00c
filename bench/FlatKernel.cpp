// The plain flat-array kernel of the benchmarks.
#include "FlatKernel.h"

#include "editor/ModelIndex.h"
#include "model/AnimationArithmetic.h"

namespace causim::bench {

// The constructor flattens the editor's model into parallel arrays, indexed by variable or by
// relationship, and Tick then works on those arrays alone. In each stage Evaluate turns value_
// into effects, Integrate combines them into next_, and Apply copies next_ back, so all variables
// of a stage read the same earlier values. Later changes to the editor are not seen: going back to
// the start takes a new kernel.
FlatKernel::FlatKernel(const TEditor &editor) {
  const TModelIndex index = TModelIndex::ListOrder(editor);
  const size_t n = index.Variables().size();
  auto constantOutput = [](const TVariavel &v) {
    return v.IsOnOff() &&
           (v.EffectWhenOn == TOnOffOutput::Weak || v.EffectWhenOn == TOnOffOutput::Strong);
  };
  // The upper half holds constant outputs, which Apply never overwrites. With n = 10, a constant
  // source 3 is read from slot 13, any other from slot 3.
  value_.assign(2 * n, 0);
  for (size_t i = 0; i < n; ++i) {
    const TVariavel &v = index.Variable(static_cast<int>(i));
    value_[i] = v.Value;
    next_.push_back(v.NextValue);
    awake_.push_back(v.Awake);
    floor_.push_back(!v.AnyValue());
    proportion_.push_back(TakesCombinedValue(v.IncomingKind));
    mode_.push_back(static_cast<int>(v.CombinationMode));
    selfChange_.push_back(SignedSelfChangeRate(v.SelfChangeRate, v.SelfChangeDecreases));
    if (constantOutput(v))
      value_[n + i] = v.OutputValue();
  }
  stage_.assign(5 * n, 0);
  for (int j = 0; j < static_cast<int>(index.Relationships().size()); ++j) {
    const TRelacionamento &r = index.Relationship(j);
    const auto s = static_cast<std::uint32_t>(index.Source(j));
    slot_.push_back(constantOutput(*r.Source) ? static_cast<std::uint32_t>(n + s) : s);
    active_.push_back(index.ActsNow(j));
    same_.push_back(r.SameDirection);
    productTarget_.push_back(r.Target->CombinationMode == TCombination::Product);
    strength_.push_back(r.Strength);
  }
  effect_.assign(slot_.size(), 0);
  for (size_t i = 0; i < n; ++i) {
    inBegin_.push_back(static_cast<std::uint32_t>(inRel_.size()));
    for (int j : index.Inputs(static_cast<int>(i)))
      inRel_.push_back(static_cast<std::uint32_t>(j));
  }
  // The closing entry lets i + 1 be read for the last variable: input counts 2, 0, 3 give 0, 2, 2,
  // 5.
  inBegin_.push_back(static_cast<std::uint32_t>(inRel_.size()));
}

void FlatKernel::Evaluate() {
  for (size_t j = 0; j < slot_.size(); ++j) {
    if (!active_[j])
      continue;
    Extended e = value_[slot_[j]] * strength_[j];
    if (!same_[j])
      e = productTarget_[j] ? OppositeProductEffect(e) : -e;
    effect_[j] = e;
  }
}

template <int Stage> void FlatKernel::Integrate() {
  for (size_t i = 0; i < next_.size(); ++i) {
    if (!awake_[i])
      continue;
    Extended *s = &stage_[5 * i];
    // Apply replaces value_ with intermediate points, so the substep's starting value is kept here
    // for stages 2 to 4.
    if (Stage == 1)
      s[0] = value_[i];
    const Extended base = Stage == 0 ? value_[i] : s[0];
    Extended acc = mode_[i] == 2 ? 1 : 0;
    Extended weight = 0;
    for (std::uint32_t k = inBegin_[i]; k < inBegin_[i + 1]; ++k) {
      const std::uint32_t j = inRel_[k];
      if (!active_[j])
        continue;
      acc = mode_[i] == 2 ? MultiplyLimited(acc, effect_[j]) : acc + effect_[j];
      weight += strength_[j];
    }
    // The effects already carry their strengths, so this gives a weighted mean: values 8 and 4
    // with strengths 0.25 and 0.75 give (2 + 3) / 1 = 5.
    if (mode_[i] == 3 && weight > 0)
      acc /= weight;
    // With no active input of positive strength, next_ keeps its earlier value and only the
    // self-change and the clamp act on it.
    if (weight > 0) {
      if (proportion_[i]) {
        next_[i] = acc;
      } else if (Stage == 0) {
        next_[i] = EulerNext(value_[i], acc);
      } else {
        s[Stage] = acc;
        next_[i] = Stage < 4 ? RungeKuttaPoint(Stage, s[0], acc)
                             : RungeKuttaResult(s[0], s[1], s[2], s[3], s[4]);
      }
    }
    next_[i] = ClampValue(WithSelfChange(next_[i], base, selfChange_[i]));
  }
}

void FlatKernel::Apply() {
  // The floor applies to value_ only; next_ stays negative.
  for (size_t i = 0; i < next_.size(); ++i)
    if (awake_[i])
      value_[i] = floor_[i] && next_[i] < 0 ? 0 : next_[i];
}

void FlatKernel::Tick(bool euler) {
  for (int substep = 0; substep < kSubstepsPerTick; ++substep) {
    if (euler) {
      Evaluate();
      Integrate<0>();
      Apply();
      continue;
    }
    Evaluate();
    Integrate<1>();
    Apply();
    Evaluate();
    Integrate<2>();
    Apply();
    Evaluate();
    Integrate<3>();
    Apply();
    Evaluate();
    Integrate<4>();
    Apply();
  }
}

} // namespace causim::bench
