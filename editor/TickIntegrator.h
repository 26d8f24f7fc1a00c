// What integrates the substeps of a tick into the objects. The program has one, the compiled
// kernel (AnimationKernel.h); the tests put a plain per-object reference beside it to check
// the kernel's bits against.
#pragma once

#include <memory>
#include <vector>

namespace causim {

class TRelacionamento;
class TVariavel;

class TTickIntegrator {
public:
  using VariableList = std::vector<std::unique_ptr<TVariavel>>;
  using RelationshipList = std::vector<std::unique_ptr<TRelacionamento>>;

  virtual ~TTickIntegrator() = default;

  // The 100 substeps of one tick, after the previous values are remembered and before the
  // levels follow the values: writes Value, NextValue, StageValues and each relationship's
  // Active and Effect. False, with nothing done, when the lists are not a model it can read.
  virtual bool Integrate(const VariableList &variables, const RelationshipList &relationships,
                         bool euler) = 0;
};

} // namespace causim
