// PNG output of drawing surfaces.
#include "cli/SurfaceImage.h"

#include <QImageWriter>
#include <QString>

namespace causim {

// Encodes the surface as PNG through Qt's image writer; a failure returns false and fills the
// error, which success leaves untouched.
bool SaveSurfacePng(const Surface &surface, const std::string &path, std::string &error) {
  QImageWriter writer(QString::fromStdString(path), "png");
  if (writer.write(WrapSurface(surface)))
    return true;
  error = "Não foi possível gravar \"" + path + "\": " + writer.errorString().toStdString();
  return false;
}

} // namespace causim
