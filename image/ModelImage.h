// The model area as a picture for export or the clipboard: the model drawn afresh (no
// selection mark) at the drawing area's size, enlarged by pixel repetition.
#pragma once

#include <QImage>

namespace causim {

class TEditor;

// Empty when the editor has no drawing surface.
QImage ModelImage(TEditor &editor, int factor);

} // namespace causim
