// PNG output of drawing surfaces.
#include "image/SurfaceImage.h"

#include "platform/OutputFile.h"
#include "platform/UserText.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

namespace causim {

namespace {
constexpr int kPngDotsPerMeter = 3937; // 100 dpi
} // namespace

QByteArray PngBytes(const QImage &image, QString *error) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  QImage recorded = image;
  recorded.setDotsPerMeterX(kPngDotsPerMeter);
  recorded.setDotsPerMeterY(kPngDotsPerMeter);
  if (writer.write(recorded))
    return png;
  if (error)
    *error = writer.errorString();
  return {};
}

bool SaveSurfacePng(const Surface &surface, const std::string &path, std::string &error) {
  QString reason;
  const QByteArray png = PngBytes(WrapSurface(surface), &reason);
  if (png.isEmpty()) {
    error =
        Fill(Tr("OutputFile", "Não foi possível gravar \"%1\": %2"), {path, reason.toStdString()});
    return false;
  }
  return WriteFileAtomically(path, std::string_view(png.constData(), png.size()), error);
}

} // namespace causim
