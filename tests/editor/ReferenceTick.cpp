// Each substep: every relationship forms its effect from its source's output, then every
// awake variable combines the effects of its acting incoming relationships and computes
// its next value, then the next values become the values. Runge-Kutta does that four
// times per substep, keeping y0 and the stage rates in StageValues.
#include "ReferenceTick.h"

#include "model/AnimationArithmetic.h"
#include "model/uRel.h"
#include "model/uVar.h"

namespace causim::test {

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

double SelfChange(const TVariavel &v) {
  return SignedSelfChangeRate(v.SelfChangeRate, v.SelfChangeDecreases);
}

void EulerSubstep(TVariavel &v) {
  const Combination c = Combine(v);
  if (CombinationActs(c.Weight))
    v.NextValue = TakesCombinedValue(v.IncomingKind) ? c.Value : EulerNext(v.Value, c.Value);
  v.NextValue = FinishNext(v.NextValue, v.Value, SelfChange(v));
}

void RungeKuttaStage(TVariavel &v, int stage) {
  Extended *k = v.StageValues; // k[0] is y0
  if (stage == 1)
    k[0] = v.Value;
  const Combination c = Combine(v);
  if (CombinationActs(c.Weight)) {
    if (TakesCombinedValue(v.IncomingKind)) {
      v.NextValue = c.Value;
    } else {
      k[stage] = c.Value;
      v.NextValue = stage < 4 ? RungeKuttaPoint(stage, k[0], k[stage])
                              : RungeKuttaResult(k[0], k[1], k[2], k[3], k[4]);
    }
  }
  // Without an acting relationship NextValue carries over from the last stage, so the
  // self-change accumulates over the four stages.
  v.NextValue = FinishNext(v.NextValue, k[0], SelfChange(v));
}

template <class F>
void Stage(const TTickIntegrator::VariableList &variables,
           const TTickIntegrator::RelationshipList &relationships, F integrate) {
  for (auto &r : relationships)
    r->EvaluateEffect();
  for (auto &v : variables)
    if (v->Awake)
      integrate(*v);
  for (auto &v : variables)
    if (v->Awake)
      v->SetValue(v->NextValue);
}

} // namespace

bool TReferenceTick::Integrate(const VariableList &variables, const RelationshipList &relationships,
                               bool euler) {
  for (int substep = 0; substep < kSubstepsPerTick; ++substep) {
    if (euler) {
      Stage(variables, relationships, EulerSubstep);
      continue;
    }
    for (int stage = 1; stage <= 4; ++stage)
      Stage(variables, relationships, [stage](TVariavel &v) { RungeKuttaStage(v, stage); });
  }
  return true;
}

} // namespace causim::test
