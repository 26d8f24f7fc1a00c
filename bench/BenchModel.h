// Deterministic models for the benchmarks: a given number of variables of all four classes
// with about three relationships each, settings mixed as in teaching models.
#pragma once

#include "editor/uEditor.h"

namespace causim::bench {

// Fills an empty editor. With a surface attached the objects are placed on it (spread over
// its area) and named, as the container does; headless they only get their settings.
void BuildBenchModel(TEditor &editor, int variables, int relationshipsPerVariable = 3);

} // namespace causim::bench
