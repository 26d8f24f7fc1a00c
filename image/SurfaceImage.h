// A QImage view of a drawing surface's pixels (no copy), PNG encoding, and saving a surface
// as a PNG file.
#pragma once

#include "platform/Result.h"
#include "platform/Surface.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>

namespace causim {

// The image shares the surface's buffer: valid while the surface is neither resized nor
// destroyed.
inline QImage WrapSurface(Surface &surface) {
  return QImage(reinterpret_cast<uchar *>(surface.Bits()), surface.Width(), surface.Height(),
                surface.BytesPerLine(), QImage::Format_RGB32);
}
inline QImage WrapSurface(const Surface &surface) {
  return QImage(reinterpret_cast<const uchar *>(surface.Bits()), surface.Width(), surface.Height(),
                surface.BytesPerLine(), QImage::Format_RGB32);
}

// The image as PNG bytes; an Unexpected failure with the encoder's reason when it cannot be
// encoded (a null image). The resolution recorded is a fixed
// 100 dpi, so that the bytes depend neither on the screen nor on whether the program has a
// display (100 dpi is Qt's own without one). Given a temporary (or a moved image), its
// pixels are encoded where they are, never copied: large pictures need them once.
TResultOf<QByteArray> PngBytes(QImage image);

// The surface's PNG bytes for the file `path`: a FileError naming it when they cannot be
// made.
TResultOf<QByteArray> SurfacePngBytes(const Surface &surface, const std::string &path);

// Writes the surface as a PNG file through an atomic output (platform/OutputFile.h); on
// failure (a FileError naming the file) the file on disk is as it was.
TResult SaveSurfacePng(const Surface &surface, const std::string &path);

} // namespace causim
