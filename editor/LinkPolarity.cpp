// Link signs from the way each target combines its incoming effects (AnimationArithmetic.h):
// a sum or a mean passes the signed strength on, a product multiplies it by the other
// factors, the opposite direction into a product is a reciprocal, and an on-off source
// acts through its switch.
#include "editor/LinkPolarity.h"

#include <cstddef>

namespace causim {

namespace {

// Signs as +1, -1, and 0 for undetermined, which a product keeps.
using TSign = int;

TSign SignOf(double x) {
  return x < 0 ? -1 : 1;
}

TSign Base(const TLoopRelationship &r) {
  return (r.SameDirection ? 1 : -1) * SignOf(r.Strength);
}

// The sign of the factor a relationship puts into a product while it acts. Outputs that
// cannot be negative give the strength's sign, but the reciprocal of a zero effect is +6
// whatever the strength, and a factor that an off switch turns into the neutral 1 must not
// be negative while on.
TSign FactorSign(const TLoopRelationship &r, const TLoopVariable &source) {
  if (source.OutputCanBeNegative)
    return 0;
  if (!r.SameDirection && r.Strength < 0)
    return 0;
  const TSign f = SignOf(r.Strength);
  return source.OnOff && f < 0 ? 0 : f;
}

// What the other acting relationships into a target add up to, for the rules that depend
// on them.
struct TIncoming {
  int Acting = 0;
  int UndeterminedFactors = 0;
  TSign DeterminedFactors = 1;
};

// The product of the factors other than r's own.
TSign OtherFactors(const TIncoming &in, TSign own) {
  if (in.UndeterminedFactors > (own == 0 ? 1 : 0))
    return 0;
  return own == 0 ? in.DeterminedFactors : in.DeterminedFactors * own;
}

// An on-off source's effect appears as it switches on and vanishes as it switches off: a
// rise of the source switches it on when it is on above the threshold, off when below.
TSign SwitchedLinkSign(const TLoopRelationship &r, const TLoopVariable &source,
                       const TLoopVariable &target, const TIncoming &in, TSign rest) {
  const TSign rising = source.SwitchOnBelow ? -1 : 1;
  // A mean's value moves towards or away from an arriving effect depending on the others.
  if (target.Combination == TCombination::Mean && in.Acting > 1)
    return 0;
  if (source.ConstantOutput) {
    if (target.Combination != TCombination::Product)
      return rising * Base(r);
    // The factor replaces the neutral 1: the product grows when the factor exceeds 1.
    const double effect = *source.ConstantOutput * r.Strength;
    const double factor = r.SameDirection ? effect : 1 / effect;
    return rising * rest * (factor >= 1 ? 1 : -1);
  }
  // Passing its value on, the effect follows the value while on, and the switch must not
  // add a jump the other way: on above a threshold at or above zero, or on below one at or
  // below zero. Into a product the jump from the neutral 1 depends on the value.
  if (target.Combination == TCombination::Product)
    return 0;
  const bool steady = source.SwitchOnBelow ? source.Threshold <= 0 : source.Threshold >= 0;
  return steady ? Base(r) : 0;
}

TLinkSign AsLinkSign(TSign s) {
  return s > 0 ? TLinkSign::Positive : s < 0 ? TLinkSign::Negative : TLinkSign::Undetermined;
}

} // namespace

bool LinkActs(const TLoopStructure &structure, const TLoopRelationship &r) {
  const auto n = static_cast<int>(structure.Variables.size());
  if (!r.Awake || r.Source < 0 || r.Source >= n || r.Target < 0 || r.Target >= n)
    return false;
  return structure.Variables[static_cast<std::size_t>(r.Source)].Awake &&
         structure.Variables[static_cast<std::size_t>(r.Target)].Awake;
}

std::vector<TLinkSign> LinkSigns(const TLoopStructure &structure) {
  const auto variable = [&](int i) -> const TLoopVariable & {
    return structure.Variables[static_cast<std::size_t>(i)];
  };
  std::vector<TIncoming> incoming(structure.Variables.size());
  for (const TLoopRelationship &r : structure.Relationships) {
    if (!LinkActs(structure, r))
      continue;
    TIncoming &in = incoming[static_cast<std::size_t>(r.Target)];
    ++in.Acting;
    const TSign f = FactorSign(r, variable(r.Source));
    if (f == 0)
      ++in.UndeterminedFactors;
    else
      in.DeterminedFactors *= f;
  }
  std::vector<TLinkSign> signs;
  signs.reserve(structure.Relationships.size());
  for (const TLoopRelationship &r : structure.Relationships) {
    if (!LinkActs(structure, r)) {
      signs.push_back(TLinkSign::Undetermined);
      continue;
    }
    const TLoopVariable &source = variable(r.Source);
    const TLoopVariable &target = variable(r.Target);
    const TIncoming &in = incoming[static_cast<std::size_t>(r.Target)];
    const bool product = target.Combination == TCombination::Product;
    const TSign rest = product ? OtherFactors(in, FactorSign(r, source)) : 1;
    const TSign sign =
        source.OnOff ? SwitchedLinkSign(r, source, target, in, rest) : Base(r) * rest;
    signs.push_back(AsLinkSign(sign));
  }
  return signs;
}

} // namespace causim
