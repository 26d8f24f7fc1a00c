// Pictures from the recording surface drawn with a painter at any scale: the SVG that the
// surface's recorder writes is rendered as vectors, so lines and text stay sharp on a
// magnified view and at a printer's resolution.
#pragma once

#include <QSize>

#include <string>

class QPainter;

namespace causim {

// Draws `svg`, a document of `size` surface pixels, with one surface pixel per painter unit
// and its top-left corner at the painter's origin.
void PaintSvgPicture(QPainter &painter, const std::string &svg, QSize size);

} // namespace causim
