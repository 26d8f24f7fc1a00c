// The vector back end of the drawing surface: attached to a surface as its recorder, it
// writes every drawing call as an SVG element of the same geometry, so a picture drawn on
// the surface can also be saved as SVG. The raster surface stays the reference:
//
// - Rectangles, fills, pixels and straight lines along a row or column cover exactly the
//   surface's pixels (strokes run along pixel centres, so nothing is smoothed).
// - Ellipses and slanted lines follow the same centres and ends; a renderer smooths their
//   edges where the surface sets whole pixels.
// - Text is SVG text in Liberation Sans at 11 pixels from the same baseline; glyphs are
//   the renderer's.
// - Figures and lines drawn in not-xor mode are left out: they are the transient marks
//   (selection, drag outlines) that a second drawing removes, and SVG has no such mode.
//   A picture of what the window shows may keep them (KeepMarks): drawn once on white,
//   not-xor gives the pen's own colour, which is how they are drawn then.
#pragma once

#include "platform/Surface.h"
#include "platform/SurfaceRecorder.h"

#include <string>

namespace causim {

class TSvgRecorder final : public TSurfaceRecorder {
public:
  // The picture's size in pixels (that of the surface it records).
  TSvgRecorder(int width, int height);
  // A picture of this part of the plane (that of a surface with an origin), in the plane's
  // coordinates.
  explicit TSvgRecorder(const Rect &box);

  void Figure(const Surface &surface, bool oval, int left, int top, int right, int bottom) override;
  void Fill(const Surface &surface, int left, int top, int right, int bottom) override;
  void Line(const Surface &surface, int x0, int y0, int x1, int y1) override;
  void Pixel(const Surface &surface, int x, int y, TColor color) override;
  void Text(const Surface &surface, int x, int y, std::string_view utf8) override;

  // Draws the not-xor figures and lines too, in the pen's colour.
  void KeepMarks(bool keep) { keepMarks_ = keep; }
  // Leaves out what falls wholly outside the surface's clip rectangle, so that a picture of
  // a small part of a large model stays small.
  void LeaveOutUnseen(bool leave) { leaveOutUnseen_ = leave; }

  // The whole SVG document of what was recorded so far.
  std::string Document() const;

private:
  // Opens a group clipped to the surface's clip rectangle when it changed.
  void Clip(const Surface &surface);
  // Whether drawing within these plane pixels (right/bottom exclusive) is left out.
  bool Unseen(const Surface &surface, long long left, long long top, long long right,
              long long bottom) const;
  void Element(const Surface &surface, const std::string &element);
  void FilledBox(const Surface &surface, double left, double top, double width, double height,
                 TColor color);

  Rect box_;
  std::string defs_;
  std::string body_;
  Rect clip_;
  bool grouped_ = false;
  int clipCount_ = 0;
  bool keepMarks_ = false;
  bool leaveOutUnseen_ = false;
};

} // namespace causim
