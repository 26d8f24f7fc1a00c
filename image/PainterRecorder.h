// The painter back end of the drawing surface: attached to a surface as its recorder, it
// draws every call straight on a painter as vector shapes of the same geometry
// (platform/VectorRecorder.h), one surface pixel per painter unit, and the text as text, so a
// printer gets lines at its own resolution and names a reader can search, copy and read
// aloud. With a surface without pixels, a picture of any size costs only its shapes.
#pragma once

#include "platform/VectorRecorder.h"

#include <QFont>

class QPainter;

namespace causim {

class TPainterRecorder final : public TVectorRecorder {
public:
  // Draws on `painter` as it stands (its transform and clip), which it leaves as it found it.
  TPainterRecorder(QPainter &painter, int width, int height);
  // The same for this part of the plane, in the plane's coordinates.
  TPainterRecorder(QPainter &painter, const Rect &box);
  ~TPainterRecorder() override;
  TPainterRecorder(const TPainterRecorder &) = delete;
  TPainterRecorder &operator=(const TPainterRecorder &) = delete;

private:
  void ClipTo(const Rect &clip, bool whole) override;
  void Box(double left, double top, double width, double height, TColor fill) override;
  void Band(const TVectorBox &outer, const TVectorBox &inner, TColor fill) override;
  void Oval(double left, double top, double width, double height, TColor fill) override;
  void Outline(bool oval, double left, double top, double width, double height,
               std::optional<TColor> fill, const std::optional<TVectorStroke> &stroke) override;
  void Segment(double x0, double y0, double x1, double y1, const TVectorStroke &stroke) override;
  void Glyphs(int x, int baseline, TColor color, std::string_view utf8) override;

  QPainter &painter_;
  QFont font_;
};

} // namespace causim
