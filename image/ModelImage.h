// The model area as a picture for export or the clipboard: the model drawn afresh (no
// selection mark) at the drawing area's size, enlarged by pixel repetition.
#pragma once

#include <QImage>

namespace causim {

class TEditor;

// The widest and tallest picture of the model area, in pixels, as the headless pictures:
// 16384 x 16384 takes 1 GB to hold, a larger one several.
inline constexpr int kMaxModelImageSide = 16384;

// Whether the picture at `factor` keeps within kMaxModelImageSide.
bool ModelImageFits(const TEditor &editor, int factor);

// Empty when the editor has no drawing surface.
QImage ModelImage(TEditor &editor, int factor);

} // namespace causim
