// The arithmetic of one animation substep, shared by the per-object operations and the
// compiled kernel so that both produce the same bits.
#pragma once

#include "platform/Extended.h"

#include <cmath>

namespace causim {

inline constexpr Extended kTimeStep = 0.001L;
inline constexpr int kSubstepsPerTick = 100;
inline constexpr Extended kValueLimit = 6;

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
inline constexpr Extended kNearZero = 1e-16L;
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
