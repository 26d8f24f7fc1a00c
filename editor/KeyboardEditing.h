// What the keyboard needs of the model beyond the mouse's operations: an order to walk the
// objects in, moving the selected object by whole pixels, setting a level or a threshold,
// and the box an object covers.
#pragma once

#include "model/uObjGrf.h"
#include "platform/Geometry.h"

#include <vector>

namespace causim {

class TEditor;
class TVariavel;

// Variables, then relationships, each in reading order (top to bottom, then left to
// right). Selecting raises an object in its list; the walk must not follow that.
std::vector<TObjGrafico *> KeyboardOrder(const TEditor &editor, bool variablesOnly);

// The object after (or before) `from` in KeyboardOrder, wrapping round; the first (or
// last) when `from` is not in it. None when the order is empty.
TObjGrafico *NextInKeyboardOrder(const TEditor &editor, const TObjGrafico *from, bool forward,
                                 bool variablesOnly);

// Whether the object is in one of the model's lists (and not only kept by an undo step).
bool InModel(const TEditor &editor, const TObjGrafico *object);
// The object of the model with this serial, or none (it left the model, or was freed).
TObjGrafico *FindInModel(const TEditor &editor, TObjectSerial serial);

// The surface pixels of an object's box, `margin` pixels wider on every side (right and
// bottom exclusive): what a tick repaints, the focus frame's place, a screen reader's hit.
Rect ObjectBox(const TObjGrafico &object, int margin = 0);

// Where Enter with a variable tool puts the new variable: `wanted` (the middle of the view)
// when a new variable there, with its name above its box and a gap around, covers no
// object; else the nearest such place of a grid of variable-sized steps around it that lies
// inside `view`; `wanted` when the view holds none. So each Enter places a variable of its
// own, beside the last, instead of one on top of another.
Point FreePlaceForVariable(const TEditor &editor, bool onOff, Point wanted, const Rect &view);

// Moves the selected object as a drag to (X + dx, Y + dy) would, and repaints.
void MoveSelectedBy(TEditor &editor, int dx, int dy);

// The keys that do what dragging a level mark (or an on-off variable's threshold mark)
// does: a step up or down, or to the lower or upper end of the variable's scale.
enum class TLevelKey { StepUp, StepDown, Lowest, Highest };
inline constexpr double kLevelKeyStep = 0.05;

// Sets the variable's level, or with `threshold` an on-off variable's threshold, as the key
// says, within its class's scale (0 to 1; -1 to 1 for the any-value classes). Steps are
// rounded to nine decimals so that twenty of them make exactly a whole scale. False when
// nothing changed: at the end of the scale, or a threshold asked of a continuous variable.
bool SetLevelByKey(TVariavel &variable, TLevelKey key, bool threshold);

} // namespace causim
