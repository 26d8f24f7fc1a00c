// Colour button glyphs.
#include "forms/ColorGlyph.h"

#include "image/SurfaceImage.h"
#include "platform/Surface.h"

#include <QPixmap>

namespace causim {

QImage ColorGlyphImage(TColor color) {
  Surface surface(kColorGlyphSize, kColorGlyphSize);
  surface.SetPenColor(kSilver);
  surface.SetBrushColor(color);
  // The outline runs along left/top and one pixel inside right/bottom: the whole 12 x 12
  // frame, with the brush filling the 10 x 10 inside.
  surface.Rectangle(0, 0, kColorGlyphSize, kColorGlyphSize);
  return WrapSurface(surface).copy();
}

QIcon ColorGlyphIcon(TColor color) {
  return QIcon(QPixmap::fromImage(ColorGlyphImage(color)));
}

} // namespace causim
