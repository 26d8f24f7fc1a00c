// Painting a highlighted loop over the drawing area, in the area's widget coordinates.
#include "forms/LoopHighlight.h"

#include "editor/KeyboardEditing.h"
#include "editor/uEditor.h"
#include "forms/SurfaceView.h"

#include <QPainter>
#include <QPainterPath>

namespace causim {

namespace {

// Orange: none of the variables' colours, and apart from the black of the drawing.
const QColor kLoopColor(235, 110, 0);
constexpr int kLoopWidth = 3; // surface pixels, so that it grows with the zoom

QPointF Centre(const TSurfaceView &view, int x, int y) {
  return view.ToWidget(Rect{x, y, x + 1, y + 1}).center();
}

} // namespace

void PaintLoopHighlight(QPainter &painter, const TSurfaceView &view, const TEditor &editor,
                        const TLoopHighlight &highlight) {
  const qreal width = view.ToWidget(Rect{0, 0, kLoopWidth, kLoopWidth}).width();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kLoopColor, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  QPointF sum;
  int points = 0;
  for (const TRelacionamento *r : highlight.Relationships) {
    if (!InModel(editor, r))
      continue;
    const QPointF path[] = {Centre(view, r->SourceAttachX, r->SourceAttachY),
                            Centre(view, r->X, r->Y),
                            Centre(view, r->TargetAttachX, r->TargetAttachY)};
    painter.drawPolyline(path, 3);
    painter.drawRect(view.ToWidget(ObjectBox(*r, 2)));
    sum += path[1];
    ++points;
  }
  for (const TVariavel *v : highlight.Variables) {
    if (!InModel(editor, v))
      continue;
    painter.drawRect(view.ToWidget(ObjectBox(*v, 3)));
    sum += Centre(view, v->X, v->Y);
    ++points;
  }
  if (points > 0 && !highlight.Label.isEmpty()) {
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(qRound(view.ToWidget(Rect{0, 0, 14, 14}).height()));
    painter.setFont(font);
    const qreal pad = width;
    QRectF box = QFontMetricsF(font).boundingRect(highlight.Label);
    box.adjust(-pad, -pad / 2, pad, pad / 2);
    // As causal-loop diagrams write it: inside the loop, at the centre of its objects. A
    // loop of one variable has no inside: the name goes above its right corner.
    const TVariavel *alone = highlight.Variables.size() == 1 ? highlight.Variables[0] : nullptr;
    if (alone && InModel(editor, alone))
      box.moveBottomLeft(view.ToWidget(ObjectBox(*alone, 3)).topRight());
    else
      box.moveCenter(sum / points);
    painter.setPen(QPen(kLoopColor, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(box, pad, pad);
    painter.setPen(kLoopColor.darker(130));
    painter.drawText(box, Qt::AlignCenter, highlight.Label);
  }
  painter.restore();
}

} // namespace causim
