// What the model area shows of an animation, kept apart from the values' arithmetic
// (TEditor::Simulate): the picture at the start, and around each tick the level marks
// moving and a switch strip repainted when its threshold is crossed.
//
// While animating, the level marks of awake variables exist only as not-xor drawings in
// the variable's colour, so drawing one a second time removes it: a tick erases the marks
// at the old levels before the values move and draws them at the new ones after.
#pragma once

#include "editor/TickIntegrator.h"

namespace causim {

class Surface;

namespace AnimationPainter {

// The area as an animation starts: the relationships, the awake variables' fixed parts, the
// asleep variables whole, then the awake variables' level marks.
void ShowStart(Surface &canvas, const TTickIntegrator::RelationshipList &relationships,
               const TTickIntegrator::VariableList &variables);

// Before a tick: removes the awake variables' marks drawn at their current levels.
void EraseLevelMarks(Surface &canvas, const TTickIntegrator::VariableList &variables);

// After a tick: the marks at the new levels, and the switch strips whose threshold lies
// between the value and the next one.
void ShowLevelMarks(Surface &canvas, const TTickIntegrator::VariableList &variables);

} // namespace AnimationPainter
} // namespace causim
