// The vector back ends of the drawing surface share one layout of each drawing call: a
// recorder of this kind turns the surface's calls into boxes, outlines, lines and text of
// the same geometry, which a back end writes out its own way (an SVG document, a painter
// on a printer). The raster surface stays the reference:
//
// - Rectangles, fills, pixels and straight lines along a row or column cover exactly the
//   surface's pixels (strokes run along pixel centres, so nothing is smoothed).
// - Ellipses and slanted lines follow the same centres and ends; a renderer smooths their
//   edges where the surface sets whole pixels.
// - Text is text in Liberation Sans at 11 pixels from the same baseline; glyphs are the
//   back end's.
// - Figures and lines drawn in not-xor mode are left out: they are the transient marks
//   (selection, drag outlines) that a second drawing removes, and vectors have no such
//   mode. A picture of what the window shows may keep them (KeepMarks): drawn once on
//   white, not-xor gives the pen's own colour, which is how they are drawn then.
#pragma once

#include "platform/Geometry.h"
#include "platform/SurfaceRecorder.h"

#include <optional>

namespace causim {

// A stroke along a line or an outline, `Width` pixels wide, its ends cut square at the end
// points (or, with SquareCap, half the width beyond them); dashed when Dash > 0, `Dash`
// pixels on and off, the pattern moved back by DashOffset.
struct TVectorStroke {
  TColor Color = kBlack;
  int Width = 1;
  bool SquareCap = false;
  double Dash = 0;
  double DashOffset = 0;
};

// Box corners in surface pixels (left and top inclusive, right and bottom exclusive).
struct TVectorBox {
  long long Left, Top, Right, Bottom;
};

class TVectorRecorder : public TSurfaceRecorder {
public:
  // The picture's size in pixels (that of the surface it records).
  TVectorRecorder(int width, int height);
  // A picture of this part of the plane (that of a surface with an origin), in the plane's
  // coordinates.
  explicit TVectorRecorder(const Rect &box);

  void Figure(const Surface &surface, bool oval, int left, int top, int right, int bottom) final;
  void Fill(const Surface &surface, int left, int top, int right, int bottom) final;
  void Line(const Surface &surface, int x0, int y0, int x1, int y1) final;
  void Pixel(const Surface &surface, int x, int y, TColor color) final;
  void Text(const Surface &surface, int x, int y, std::string_view utf8) final;

  // Draws the not-xor figures and lines too, in the pen's colour.
  void KeepMarks(bool keep) { keepMarks_ = keep; }
  // Leaves out what falls wholly outside the surface's clip rectangle, so that a picture of
  // a small part of a large model stays small.
  void LeaveOutUnseen(bool leave) { leaveOutUnseen_ = leave; }

protected:
  // The part of the plane pictured.
  const Rect &PictureBox() const { return box_; }

  // What the back ends draw. Every call comes after ClipTo for the clip rectangle in force
  // when it changed; `whole` says the clip is the whole picture again.
  virtual void ClipTo(const Rect &clip, bool whole) = 0;
  virtual void Box(double left, double top, double width, double height, TColor fill) = 0;
  // The band between two boxes, the inner one strictly inside the outer.
  virtual void Band(const TVectorBox &outer, const TVectorBox &inner, TColor fill) = 0;
  // An ellipse filling the box, without an outline.
  virtual void Oval(double left, double top, double width, double height, TColor fill) = 0;
  // The outline of a box (from its top-right corner counter-clockwise, the way the dots are
  // counted) or of the ellipse inside it, along the stroke's centre: inside filled unless
  // `fill` is empty; no stroke when `stroke` is empty.
  virtual void Outline(bool oval, double left, double top, double width, double height,
                       std::optional<TColor> fill, const std::optional<TVectorStroke> &stroke) = 0;
  virtual void Segment(double x0, double y0, double x1, double y1, const TVectorStroke &stroke) = 0;
  // Text in Liberation Sans at 11 pixels, its baseline starting at (x, baseline).
  virtual void Glyphs(int x, int baseline, TColor color, std::string_view utf8) = 0;

private:
  void Clip(const Surface &surface);
  // Whether drawing within these plane pixels (right/bottom exclusive) is left out.
  bool Unseen(const Surface &surface, long long left, long long top, long long right,
              long long bottom) const;
  void FilledBox(const Surface &surface, double left, double top, double width, double height,
                 TColor color);

  Rect box_;
  Rect clip_;
  bool keepMarks_ = false;
  bool leaveOutUnseen_ = false;
};

} // namespace causim
