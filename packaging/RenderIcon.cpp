// Build tool: renders one of our SVG icons as a square PNG of the given side, so the bitmap
// icons of every size come from the same drawing.
// Usage: causim_render_icon ICON.svg SIDE OUT.png
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: causim_render_icon ICON.svg SIDE OUT.png\n");
    return 2;
  }
  const int side = std::atoi(argv[2]);
  if (side < 1 || side > 1024) {
    std::fprintf(stderr, "causim_render_icon: bad side %s\n", argv[2]);
    return 2;
  }
  // Our icons hold no text, so no application object (and no display) is needed.
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "causim_render_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  svg.render(&painter);
  painter.end();
  if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "causim_render_icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
