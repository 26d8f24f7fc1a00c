// The SVG back end of the drawing surface: attached to a surface as its recorder, it
// writes every drawing call as an SVG element of the same geometry (VectorRecorder.h), so a
// picture drawn on the surface can also be saved as SVG. Text is SVG text; glyphs are the
// renderer's.
#pragma once

#include "platform/VectorRecorder.h"

#include <string>

namespace causim {

class TSvgRecorder final : public TVectorRecorder {
public:
  using TVectorRecorder::TVectorRecorder;

  // The whole SVG document of what was recorded so far.
  std::string Document() const;

private:
  void ClipTo(const Rect &clip, bool whole) override;
  void Box(double left, double top, double width, double height, TColor fill) override;
  void Band(const TVectorBox &outer, const TVectorBox &inner, TColor fill) override;
  void Oval(double left, double top, double width, double height, TColor fill) override;
  void Outline(bool oval, double left, double top, double width, double height,
               std::optional<TColor> fill, const std::optional<TVectorStroke> &stroke) override;
  void Segment(double x0, double y0, double x1, double y1, const TVectorStroke &stroke) override;
  void Glyphs(int x, int baseline, TColor color, std::string_view utf8) override;

  void Element(const std::string &element);

  std::string defs_;
  std::string body_;
  bool grouped_ = false;
  int clipCount_ = 0;
};

} // namespace causim
