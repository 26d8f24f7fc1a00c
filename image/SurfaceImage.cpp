// PNG output of drawing surfaces.
#include "image/SurfaceImage.h"

#include "platform/OutputFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

namespace causim {

bool SaveSurfacePng(const Surface &surface, const std::string &path, std::string &error) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(WrapSurface(surface))) {
    error = "Não foi possível gravar \"" + path + "\": " + writer.errorString().toStdString();
    return false;
  }
  return WriteFileAtomically(path, std::string_view(png.constData(), png.size()), error);
}

} // namespace causim
