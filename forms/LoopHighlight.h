// A feedback loop shown over the drawing area: its relationships and variables in a colour
// and width of their own, its name near its centre. Painted over the surface by the area,
// never into it, so that taking it away leaves the drawing as it was.
#pragma once

#include <QString>

#include <vector>

class QPainter;

namespace causim {

class TEditor;
class TRelacionamento;
class TSurfaceView;
class TVariavel;

struct TLoopHighlight {
  std::vector<const TVariavel *> Variables;
  std::vector<const TRelacionamento *> Relationships;
  QString Label; // R1, B2 ...
};

// Paints the objects of the highlight that are still in the model.
void PaintLoopHighlight(QPainter &painter, const TSurfaceView &view, const TEditor &editor,
                        const TLoopHighlight &highlight);

} // namespace causim
