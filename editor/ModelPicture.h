// Pictures of the model for export: the whole model drawn afresh on a surface of its own,
// as a repaint draws it (white, relationships, variables) but without the selection mark,
// while the model area's own surface stays exactly as it is (an animation may be drawing
// not-xor level marks on it).
#pragma once

#include "platform/Geometry.h"

#include <string>

namespace causim {

class Surface;
class TEditor;

void DrawModelOn(TEditor &editor, Surface &surface);

// The model area as the stop command would leave it now, on a copy: the area's pixels
// (level marks drawn during an animation included) with the model drawn over them. The
// editor's own surface is not touched, so an animation goes on from where it was.
void DrawStoppedOn(TEditor &editor, Surface &copy);

// The same drawing as an SVG document of the given size.
std::string ModelSvg(TEditor &editor, int width, int height);
// The same of this part of the plane, in the plane's coordinates (a drawing area's part).
std::string ModelSvg(TEditor &editor, const Rect &part);

// What the model area shows of this part of the plane while no drag is under way, as an
// SVG document in the plane's coordinates: the model as a repaint draws it, the selection
// mark included. Only what reaches the part is drawn, so the picture's memory and time
// follow the part, not the model's extent.
std::string ViewSvg(TEditor &editor, const Rect &part);

} // namespace causim
