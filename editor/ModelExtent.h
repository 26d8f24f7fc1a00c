// How large a drawing area must be to hold the whole model where it stands: the window's
// area grows to it when a model comes in, so that the scroll bars reach every object and no
// object is moved to fit.
#pragma once

#include "platform/Geometry.h"

namespace causim {

class TEditor;

// The smallest area, from (0, 0), in which no object would be moved by the keep-inside
// rules of a drag: a variable with its name above it and its frame's last row, a
// relationship's symbol. An empty model needs none; sides stop at the int range.
Size ModelExtent(const TEditor &editor);

// The plane pixels a drawing area covers for this model, measured as ModelExtent measures:
// the origin and every object where it stands, above and left of the origin included (with
// a few pixels' room before them), when that takes at most `maxSide` pixels a side. A model
// spread further begins, along that side, a few pixels before its first object when its
// objects alone fit, else at the origin or the first object past it. An empty model covers
// nothing, at the origin.
Rect ModelArea(const TEditor &editor, int maxSide);

} // namespace causim
