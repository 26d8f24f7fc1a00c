// Raster drawing surface: the canvas every diagram object and the graph paint on.
//
// A 32-bit pixel buffer (QImage::Format_RGB32 layout, 0xFFRRGGBB per pixel, rows packed
// with no padding) with a pen, a brush and a font colour, following the classic desktop
// raster conventions: rectangle outlines along left/top and one pixel inside right/bottom,
// fills one column and row smaller without an outline, line end points left out, a
// not-xor raster mode that undoes itself when a figure is drawn twice. Every pixel write
// is clipped to the clip rectangle, whatever the coordinates. A surface may hold a part of
// a larger plane away from its top-left corner (SetOrigin): coordinates are the plane's.
#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace causim {

enum class PenStyle { Solid, Dotted, Clear };
enum class PenMode { Copy, NotXor };
enum class BrushStyle { Solid, Clear };

class RingShape; // a closed figure described row by row (Surface.cpp)
class TSurfaceRecorder;

class Surface {
public:
  // A white surface of the given size (negative sizes count as 0).
  Surface(int width, int height);
  // A surface of the given size that keeps no pixels: its drawing calls reach only its
  // recorder, so a picture of any size (a model a million pixels wide, for a printer) costs
  // no memory for its pixels. Pixel() answers white; Bits() holds nothing.
  static Surface WithoutPixels(int width, int height);

  // Reallocates the buffer (white; none without pixels) and resets the clip rectangle to the whole
  // surface. Pens, brush and font colour are kept.
  void Resize(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The plane point the buffer's first pixel holds; every coordinate below (pixels, clip,
  // figures, text) is the plane's. Setting it resets the clip to the whole surface and
  // leaves the pixels as they are; Resize keeps it.
  void SetOrigin(int x, int y);
  int OriginX() const { return originX_; }
  int OriginY() const { return originY_; }
  // The plane's part the surface holds.
  Rect Bounds() const { return {originX_, originY_, originX_ + width_, originY_ + height_}; }
  // The pixel buffer, Width() * Height() values; a QImage can wrap it without copying.
  std::uint32_t *Bits() { return pixels_.data(); }
  const std::uint32_t *Bits() const { return pixels_.data(); }
  int BytesPerLine() const { return width_ * 4; }

  // Colour of one pixel (0x00BBGGRR) of the plane; outside the surface answers white.
  TColor Pixel(int x, int y) const;

  // Pen.
  void SetPenColor(TColor c) { penColor_ = c; }
  TColor PenColor() const { return penColor_; }
  void SetPenWidth(int w) { penWidth_ = w < 1 ? 1 : w; }
  int PenWidth() const { return penWidth_; }
  void SetPenStyle(PenStyle s) { penStyle_ = s; }
  PenStyle GetPenStyle() const { return penStyle_; }
  void SetPenMode(PenMode m) { penMode_ = m; }
  PenMode GetPenMode() const { return penMode_; }

  // Brush. Setting a colour on a clear brush makes it solid.
  void SetBrushColor(TColor c) {
    brushColor_ = c;
    brushStyle_ = BrushStyle::Solid;
  }
  TColor BrushColor() const { return brushColor_; }
  void SetBrushStyle(BrushStyle s) { brushStyle_ = s; }
  BrushStyle GetBrushStyle() const { return brushStyle_; }

  // Font colour (glyphs of TextOut).
  void SetFontColor(TColor c) { fontColor_ = c; }
  TColor FontColor() const { return fontColor_; }

  // Clip rectangle: defaults to the whole surface; always kept inside it.
  Rect ClipRect() const { return clip_; }
  void SetClipRect(Rect r);

  // Figures. Corners may come in either order.
  void Rectangle(int left, int top, int right, int bottom);
  void Ellipse(int left, int top, int right, int bottom);
  // Plain fill with the brush colour over [left, right-1] x [top, bottom-1], copy mode,
  // whatever the pen and brush style (clearing an area).
  void FillRect(int left, int top, int right, int bottom);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  int PenX() const { return penX_; }
  int PenY() const { return penY_; }
  void SetPixel(int x, int y, TColor c);

  // Text in Liberation Sans, 11 pixels: top-left corner at (x, y). Under a solid brush the
  // cell (text width x TextHeight()) is filled with the brush colour first. Text ignores the
  // pen mode.
  void TextOut(int x, int y, std::string_view utf8);
  int TextWidth(std::string_view utf8) const;
  int TextHeight() const;

  // A recorder told of every drawing call from now on (nullptr: none); not owned. The
  // pixels are drawn as before. It records this surface only: a copy starts without one,
  // and an assignment keeps the recorder of the surface assigned to.
  void SetRecorder(TSurfaceRecorder *recorder) { recorder_.to = recorder; }

private:
  enum class Outline { Pen, Brush };
  enum class Figure { Box, Oval };

  // Every pixel write goes through these: mode Copy or NotXor, clipped to clip_.
  void WriteSpan(long long x0, long long x1, long long y, TColor c, PenMode mode);
  void WriteColumnSpan(long long x, long long y0, long long y1, TColor c, PenMode mode);
  void WritePixel(long long x, long long y, TColor c, PenMode mode);

  // A closed figure: outline with the pen (or the brush, for figures without an outline),
  // interior with the brush when it is solid. Each pixel is written once.
  void DrawRing(const RingShape &ring, Outline outline);
  // Rectangle and Ellipse, in the box FigureBox lays out.
  void DrawFigure(Figure figure, int left, int top, int right, int bottom);
  void ThinLine(long long x0, long long y0, long long x1, long long y1);
  void WideLine(long long x0, long long y0, long long x1, long long y1);
  // Dotted pattern of a 1-pixel pen: on pixels in the pen colour, gaps in the brush colour
  // when the brush is solid.
  void DottedPixel(long long x, long long y, long long index);

  // The buffer's place in `pixels_` of a plane point inside the surface.
  std::size_t Index(long long x, long long y) const;

  int width_ = 0;
  int height_ = 0;
  int originX_ = 0;
  int originY_ = 0;
  std::vector<std::uint32_t> pixels_;
  Rect clip_;

  TColor penColor_ = kBlack;
  int penWidth_ = 1;
  PenStyle penStyle_ = PenStyle::Solid;
  PenMode penMode_ = PenMode::Copy;
  TColor brushColor_ = kWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  TColor fontColor_ = kBlack;
  int penX_ = 0;
  int penY_ = 0;
  struct RecorderLink {
    RecorderLink() = default;
    RecorderLink(const RecorderLink &) {}
    RecorderLink &operator=(const RecorderLink &) { return *this; }
    explicit operator bool() const { return to != nullptr; }
    TSurfaceRecorder *operator->() const { return to; }
    TSurfaceRecorder *to = nullptr;
  };
  RecorderLink recorder_;
  bool keepsPixels_ = true;
};

} // namespace causim
