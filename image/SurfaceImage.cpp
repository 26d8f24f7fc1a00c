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

TResult PngBytes(QImage image, QByteArray &png) {
  png.clear();
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  // The image's own: setting the resolution of a shared image would copy its pixels.
  image.setDotsPerMeterX(kPngDotsPerMeter);
  image.setDotsPerMeterY(kPngDotsPerMeter);
  if (writer.write(image))
    return TResult::Success();
  png.clear();
  return TResult::Failure(TResultKind::Unexpected, writer.errorString().toStdString());
}

TResult SurfacePngBytes(const Surface &surface, const std::string &path, QByteArray &png) {
  if (TResult encoded = PngBytes(WrapSurface(surface), png); !encoded.Ok())
    return TResult::Failure(
        TResultKind::FileError,
        Fill(Tr("OutputFile", "Não foi possível gravar \"%1\": %2"), {path, encoded.Reason}), path);
  return TResult::Success();
}

TResult SaveSurfacePng(const Surface &surface, const std::string &path) {
  QByteArray png;
  if (TResult encoded = SurfacePngBytes(surface, path, png); !encoded.Ok())
    return encoded;
  return WriteFileAtomically(path, std::string_view(png.constData(), png.size()));
}

} // namespace causim
