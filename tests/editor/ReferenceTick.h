// The tick written the plain way, object by object in list order, for the tests to check
// the compiled kernel against: the same rules (model/AnimationArithmetic.h) with none of
// the kernel's layout, planning or threads. An editor uses it through UseIntegrator.
#pragma once

#include "editor/TickIntegrator.h"

namespace causim::test {

class TReferenceTick final : public TTickIntegrator {
public:
  bool Integrate(const VariableList &variables, const RelationshipList &relationships,
                 bool euler) override;
};

} // namespace causim::test
