// Rendering the recorder's SVG with Qt's SVG renderer.
#include "image/VectorPicture.h"

#include <QByteArray>
#include <QPainter>
#include <QSvgRenderer>

namespace causim {

void PaintSvgPicture(QPainter &painter, const std::string &svg, QSize size) {
  QSvgRenderer renderer(QByteArray::fromRawData(svg.data(), static_cast<qsizetype>(svg.size())));
  if (!renderer.isValid())
    return;
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
}

} // namespace causim
