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
  const bool product = v.CombinationMode == 2;
  Combination c;
  c.Value = product ? 1 : 0;
  for (const TRelacionamento *r : v.Relationships) {
    if (!r->Active || r->Target != &v)
      continue;
    if (product)
      c.Value = MultiplyLimited(c.Value, r->Effect);
    else
      c.Value += r->Effect;
    c.Weight += r->Strength;
  }
  if (v.CombinationMode == 3 && c.Weight > 0)
    c.Value /= c.Weight;
  return c;
}

} // namespace

void TVariavel::EulerSubstep() {
  const Combination c = Combine(*this);
  if (c.Weight > 0)
    NextValue = IncomingKind == 2 ? c.Value : EulerNext(Value, c.Value);
  const double rate = SignedSelfChangeRate(SelfChangeRate, SelfChangeDecreases);
  NextValue = ClampValue(WithSelfChange(NextValue, Value, rate));
}

void TVariavel::RungeKuttaStage(int stage) {
  assert(stage >= 1 && stage <= 4);
  if (stage == 1)
    StageValues[0] = Value;
  const Combination c = Combine(*this);
  if (c.Weight > 0) {
    if (IncomingKind == 2) {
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
  NextValue = ClampValue(WithSelfChange(NextValue, StageValues[0], rate));
}

void TVariavel::UpdateLevelFromValue() {
  SetLevel(LevelFromValue(Value));
}

void TVariavel::RestoreValueBeforeAnimation() {
  SetValue(ValueBeforeAnimation);
  UpdateLevelFromValue();
}

} // namespace causim
