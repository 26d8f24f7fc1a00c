// Pictures of the model for export: the whole model drawn afresh on a surface of its own,
// as a repaint draws it (white, relationships, variables) but without the selection mark,
// while the model area's own surface stays exactly as it is (an animation may be drawing
// not-xor level marks on it).
#pragma once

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

// What the model area shows while no drag is under way, as an SVG document of the given size:
// the model as a repaint draws it, the selection mark included.
std::string ViewSvg(TEditor &editor, int width, int height);

} // namespace causim
