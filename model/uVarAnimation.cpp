// One variable's share of an animation tick: combining the effects of its active incoming
// relationships, the Euler and Runge-Kutta updates, the level from the value.
#include "model/AnimationArithmetic.h"
#include "model/uRel.h"
#include "model/uVar.h"

#include <cassert>

namespace causim {

namespace {

struct Combination {
  Extended Value = 0;
  Extended Weight = 0; // sum of the strengths of the relationships that acted
};

// Walks the variable's own list in order, so the sums and products are formed in the
// order the relationships were added.
Combination Combine(const TVariavel &v) {
  const TCombination how = v.CombinationMode;
  Combination c;
  c.Value = CombinationStart(how);
  for (const TRelacionamento *r : v.Relationships) {
    if (!r->Active || r->Target != &v)
      continue;
    c.Value = Accumulate(how, c.Value, r->Effect);
    c.Weight += r->Strength;
  }
  c.Value = CombinationResult(how, c.Value, c.Weight);
  return c;
}

} // namespace

void TVariavel::EulerSubstep() {
  const Combination c = Combine(*this);
  if (CombinationActs(c.Weight))
    NextValue = TakesCombinedValue(IncomingKind) ? c.Value : EulerNext(Value, c.Value);
  const double rate = SignedSelfChangeRate(SelfChangeRate, SelfChangeDecreases);
  NextValue = FinishNext(NextValue, Value, rate);
}

void TVariavel::RungeKuttaStage(int stage) {
  assert(stage >= 1 && stage <= 4);
  if (stage == 1)
    StageValues[0] = Value;
  const Combination c = Combine(*this);
  if (CombinationActs(c.Weight)) {
    if (TakesCombinedValue(IncomingKind)) {
      NextValue = c.Value;
    } else {
      Extended *k = StageValues; // k[0] is y0
      k[stage] = c.Value;
      NextValue = stage < 4 ? RungeKuttaPoint(stage, k[0], k[stage])
                            : RungeKuttaResult(k[0], k[1], k[2], k[3], k[4]);
    }
  }
  // Without an acting relationship NextValue carries over from the last stage, so the
  // self-change accumulates over the four stages.
  const double rate = SignedSelfChangeRate(SelfChangeRate, SelfChangeDecreases);
  NextValue = FinishNext(NextValue, StageValues[0], rate);
}

void TVariavel::UpdateLevelFromValue() {
  SetLevel(LevelFromValue(Value));
}

void TVariavel::RestoreValueBeforeAnimation() {
  SetValue(ValueBeforeAnimation);
  UpdateLevelFromValue();
}

} // namespace causim
