// The floor the compiled kernel is measured against: the same arithmetic over flat arrays
// of long doubles done the plain way, every effect of a stage evaluated into an array,
// then each variable combining its incoming effects through a list of indices.
#pragma once

#include "editor/uEditor.h"

#include <cstdint>
#include <vector>

namespace causim::bench {

class FlatKernel {
public:
  // Reads the model as the start of a run left it.
  explicit FlatKernel(const TEditor &editor);

  // The 100 substeps of one tick.
  void Tick(bool euler);

private:
  void Evaluate();
  template <int Stage> void Integrate();
  void Apply();

  // Variables.
  std::vector<Extended> value_, next_, stage_; // stage_: 5 per variable, as StageValues
  std::vector<std::uint8_t> awake_, floor_, proportion_;
  std::vector<int> mode_;
  std::vector<double> selfChange_;
  std::vector<std::uint32_t> inBegin_, inRel_;
  // Relationships.
  std::vector<std::uint32_t> slot_; // source value, or n + source for a constant output
  std::vector<std::uint8_t> active_, same_, productTarget_;
  std::vector<double> strength_;
  std::vector<Extended> effect_;
};

} // namespace causim::bench
