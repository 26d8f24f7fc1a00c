// PNG output of drawing surfaces.
#include "image/SurfaceImage.h"

#include "platform/OutputFile.h"
#include "platform/UserText.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

namespace causim {

namespace {
// Encodes images as PNG in memory and saves surfaces through that encoder. SaveSurfacePng hands
// the file writer only a complete picture, so an encoding failure never reaches the disk.
constexpr int kPngDotsPerMeter = 3937; // 100 dpi
} // namespace

TResult PngBytes(const QImage &image, QByteArray &png) {
  png.clear();
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  // Setting the resolution on a copy leaves the caller's image as it was.
  QImage recorded = image;
  recorded.setDotsPerMeterX(kPngDotsPerMeter);
  recorded.setDotsPerMeterY(kPngDotsPerMeter);
  if (writer.write(recorded))
    return TResult::Success();
  // Drops whatever was written before the failure.
  png.clear();
  return TResult::Failure(TResultKind::Unexpected, writer.errorString().toStdString());
}

TResult SaveSurfacePng(const Surface &surface, const std::string &path) {
  QByteArray png;
  // Encoding failures come back as Unexpected and are reworded here as a FileError with the path.
  if (TResult encoded = PngBytes(WrapSurface(surface), png); !encoded.Ok())
    return TResult::Failure(
        TResultKind::FileError,
        Fill(Tr("OutputFile", "Não foi possível gravar \"%1\": %2"), {path, encoded.Reason}), path);
  return WriteFileAtomically(path, std::string_view(png.constData(), png.size()));
}

} // namespace causim
