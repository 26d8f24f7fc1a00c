// The arithmetic of one animation substep and the scale of values: the compiled kernel,
// the variables' levels and the exports decide through these, and the tests' per-object
// reference tick uses them too, so that its bits and the kernel's agree.
#pragma once

#include "model/ModelValues.h"
#include "platform/Extended.h"

#include <cmath>

namespace causim {

inline constexpr Extended kTimeStep = 0.001L;
inline constexpr int kSubstepsPerTick = 100;
// Values stay within +-6 (a level of +-tanh 3); so does a threshold's value.
inline constexpr Extended kValueLimit = 6;
// Nearer than this counts as there: an effect this near zero has no usable reciprocal, a
// level this near +-1 has the value at the ends.
inline constexpr Extended kNearZero = 1e-16L;

// Euler: the rate applied over one time step from the substep's start value.
inline Extended EulerNext(Extended value, Extended rate) {
  return value + rate * kTimeStep;
}

// Classical Runge-Kutta: the stage points lie at half, half and a full step from y0 along
// the rate k of the stage just combined.
inline Extended RungeKuttaPoint(int stage, Extended y0, Extended k) {
  return stage == 3 ? y0 + k * kTimeStep : y0 + k * kTimeStep / 2;
}

// The substep's result weighs the four stage rates 1, 2, 2, 1. Evaluated left to right;
// the kernel relies on that order.
inline Extended RungeKuttaResult(Extended y0, Extended k1, Extended k2, Extended k3, Extended k4) {
  return y0 + (k1 + 2 * k2 + 2 * k3 + k4) * kTimeStep / 6;
}

// Self-change rate with its direction as a sign: next + base * signed rate is exactly
// next -/+ base * rate, since IEEE negation and round-to-nearest are symmetric.
inline double SignedSelfChangeRate(double rate, bool decreases) {
  return decreases ? -rate : rate;
}

inline Extended WithSelfChange(Extended next, Extended base, double signedRate) {
  return next + base * signedRate;
}

// The opposite direction into a product target: the reciprocal of the effect, with +-6 in
// place of the reciprocal of an effect within 1e-16 of zero.
inline Extended OppositeProductEffect(Extended effect) {
  if (-kNearZero < effect && effect < 0)
    return -kValueLimit;
  if (0 <= effect && effect < kNearZero)
    return kValueLimit;
  return 1 / effect;
}

// One factor into a product accumulator. Strengths read from a file are unbounded, and a
// product of many huge effects would reach inf (then inf x 0 gives NaN); the bound is far
// beyond any product of ordinary effects and keeps every later sum finite.
inline constexpr Extended kProductLimit = 1e4000L;
inline Extended MultiplyLimited(Extended product, Extended effect) {
  product *= effect;
  if (product > kProductLimit)
    return kProductLimit;
  if (product < -kProductLimit)
    return -kProductLimit;
  return product;
}

inline Extended ClampValue(Extended next) {
  next = next > kValueLimit ? kValueLimit : next;
  return next < -kValueLimit ? -kValueLimit : next;
}

// --- The rules of a tick. The compiled kernel calls them with the combination known at
// compile time; the tests' reference tick calls them per object.

// A relationship acts when it and its source are awake and an on-off source is on.
inline bool RelationshipActs(bool awake, bool sourceAwake, bool sourceOn) {
  return awake && sourceAwake && sourceOn;
}

// "Fraco" and "Forte" pass on a constant instead of the value.
inline constexpr Extended kWeakOutput = 0.2L;
inline constexpr Extended kStrongOutput = 1.0L;
inline bool HasConstantOutput(TOnOffOutput output) {
  return output == TOnOffOutput::Weak || output == TOnOffOutput::Strong;
}
inline Extended OnOffOutput(TOnOffOutput output, Extended value) {
  switch (output) {
  case TOnOffOutput::Weak:
    return kWeakOutput;
  case TOnOffOutput::Strong:
    return kStrongOutput;
  default:
    return value;
  }
}

// The effect of a relationship is its source's output times its strength. The opposite
// direction negates it, or into a product takes its reciprocal. Into a sum or mean the
// sign goes on the strength: out * -s is exactly -(out * s).
inline double SignedStrength(double strength, bool sameDirection) {
  return sameDirection ? strength : -strength;
}
inline Extended SumEffect(Extended output, double signedStrength) {
  return output * signedStrength;
}
inline Extended ProductEffect(Extended output, double strength, bool sameDirection) {
  const Extended effect = output * strength;
  return sameDirection ? effect : OppositeProductEffect(effect);
}
inline Extended RelationshipEffect(Extended output, double strength, bool sameDirection,
                                   TCombination into) {
  return into == TCombination::Product ? ProductEffect(output, strength, sameDirection)
                                       : SumEffect(output, SignedStrength(strength, sameDirection));
}

// Combining the acting relationships' effects in list order: a sum or a limited product
// from its neutral start; a mean divides the sum by the acting strengths. Without an
// acting strength (weight 0) the combination does not act at all.
inline bool CombinationActs(Extended weight) {
  return weight > 0;
}
inline Extended CombinationStart(TCombination how) {
  return how == TCombination::Product ? 1 : 0;
}
inline Extended Accumulate(TCombination how, Extended acc, Extended effect) {
  return how == TCombination::Product ? MultiplyLimited(acc, effect) : acc + effect;
}
inline Extended CombinationResult(TCombination how, Extended acc, Extended weight) {
  return how == TCombination::Mean && CombinationActs(weight) ? acc / weight : acc;
}

// A proportion target takes the combination as its next value; a rate target integrates it.
inline bool TakesCombinedValue(TRelationshipKind incoming) {
  return incoming == TRelationshipKind::Proportion;
}

// Every stage ends with the self-change from `base` (the value, or y0 under Runge-Kutta)
// and the clamp to +-6.
inline Extended FinishNext(Extended next, Extended base, double signedSelfChangeRate) {
  return ClampValue(WithSelfChange(next, base, signedSelfChangeRate));
}

// The positive classes store a negative value as 0.
inline Extended StoredValue(Extended value, bool positiveClass) {
  return positiveClass && value < 0 ? 0 : value;
}

// Level = (e^v - 1) / (e^v + 1) rounded to a double. Beyond |v| = 50 the double is +-1
// already; the cut keeps e^v from overflowing into inf / inf.
inline double LevelFromValue(Extended v) {
  if (v > 50)
    return 1.0;
  if (v < -50)
    return -1.0;
  Extended e = std::exp(v);
  return static_cast<double>((e - 1) / (e + 1));
}

} // namespace causim
