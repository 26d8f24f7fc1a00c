// PNG output of drawing surfaces.
#include "image/SurfaceImage.h"

#include "platform/OutputFile.h"
#include "platform/UserText.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

namespace causim {

namespace {
// Encoding happens wholly in memory first, and only a successful result is handed to the file
// writer, so an encoding failure never touches the disk.
constexpr int kPngDotsPerMeter = 3937; // 100 dpi
} // namespace

TResultOf<QByteArray> PngBytes(QImage image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  // The image's own: setting the resolution of a shared image would copy its pixels.
  image.setDotsPerMeterX(kPngDotsPerMeter);
  image.setDotsPerMeterY(kPngDotsPerMeter);
  if (writer.write(image))
    return png;
  return TResult::Failure(TResultKind::Unexpected, writer.errorString().toStdString());
}

TResultOf<QByteArray> SurfacePngBytes(const Surface &surface, const std::string &path) {
  // The wrapped image borrows the surface's pixels, so the surface must stay alive and unchanged
  // until the encoding returns.
  TResultOf<QByteArray> encoded = PngBytes(WrapSurface(surface));
  if (encoded.Ok())
    return encoded;
  // The path is given twice: inside the readable message and as the failure's own file argument.
  return TResult::Failure(
      TResultKind::FileError,
      Fill(Tr("OutputFile", "Não foi possível gravar \"%1\": %2"), {path, encoded.Status().Reason}),
      path);
}

TResult SaveSurfacePng(const Surface &surface, const std::string &path) {
  const TResultOf<QByteArray> png = SurfacePngBytes(surface, path);
  if (!png.Ok())
    return png.Status();
  // The length is passed explicitly because PNG data contains zero bytes, which would cut a C
  // string short.
  return WriteFileAtomically(path, std::string_view(png->constData(), png->size()));
}

} // namespace causim
