// The 12 x 12 glyph of a colour button: a 10 x 10 square of the colour in a one-pixel
// silver frame, drawn on our surface so it follows the diagram's rectangle convention.
#pragma once

#include "platform/Color.h"

#include <QIcon>
#include <QImage>

namespace causim {

constexpr int kColorGlyphSize = 12;

QImage ColorGlyphImage(TColor color);
QIcon ColorGlyphIcon(TColor color);

} // namespace causim
