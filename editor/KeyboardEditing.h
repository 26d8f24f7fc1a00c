// What the keyboard needs of the model beyond the mouse's operations: an order to walk the
// objects in, moving the selected object by whole pixels, and the box an object covers.
#pragma once

#include "platform/Surface.h"

#include <vector>

namespace causim {

class TEditor;
class TObjGrafico;

// Variables, then relationships, each in reading order (top to bottom, then left to
// right). Selecting raises an object in its list; the walk must not follow that.
std::vector<TObjGrafico *> KeyboardOrder(const TEditor &editor, bool variablesOnly);

// The object after (or before) `from` in KeyboardOrder, wrapping round; the first (or
// last) when `from` is not in it. None when the order is empty.
TObjGrafico *NextInKeyboardOrder(const TEditor &editor, const TObjGrafico *from, bool forward,
                                 bool variablesOnly);

// Whether the object is in one of the model's lists (and not only kept by an undo step).
bool InModel(const TEditor &editor, const TObjGrafico *object);

// The surface pixels of an object's box, `margin` pixels wider on every side (right and
// bottom exclusive): what a tick repaints, the focus frame's place, a screen reader's hit.
Rect ObjectBox(const TObjGrafico &object, int margin = 0);

// Moves the selected object as a drag to (X + dx, Y + dy) would, and repaints.
void MoveSelectedBy(TEditor &editor, int dx, int dy);

} // namespace causim
