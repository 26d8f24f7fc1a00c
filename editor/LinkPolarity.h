// The sign of each relationship as a link of a feedback loop: whether a rise of its source
// moves its target the same way (positive) or the other way (negative), or whether that
// can change during a run (undetermined). docs/loops.md gives the rules and examples.
#pragma once

#include "editor/LoopStructure.h"

#include <vector>

namespace causim {

enum class TLinkSign { Positive, Negative, Undetermined };

// Whether a relationship takes part in the run: it, both its ends, and both awake.
bool LinkActs(const TLoopStructure &structure, const TLoopRelationship &r);

// One sign per relationship, indexed as structure.Relationships; a relationship that does
// not act gets Undetermined (it closes no loop).
std::vector<TLinkSign> LinkSigns(const TLoopStructure &structure);

} // namespace causim
