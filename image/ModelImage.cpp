// Pictures of the model area.
#include "image/ModelImage.h"

#include "editor/ModelPicture.h"
#include "editor/uEditor.h"
#include "image/PixelScale.h"

#include <QBuffer>

namespace causim {

QImage ModelImage(TEditor &editor, int factor) {
  if (!editor.Canvas)
    return {};
  Surface picture(editor.Canvas->Width(), editor.Canvas->Height());
  DrawModelOn(editor, picture);
  const QImage wrapped(reinterpret_cast<const uchar *>(picture.Bits()), picture.Width(),
                       picture.Height(), picture.BytesPerLine(), QImage::Format_RGB32);
  return RepeatPixels(wrapped, factor); // a copy: the surface goes away here
}

QByteArray PngBytes(const QImage &image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

} // namespace causim
