// A surface's drawing kept as its calls, to draw it again elsewhere: attached to a surface as
// its recorder, the log keeps every call with the pen, brush, font colour and clip it was
// drawn with, and Replay draws them in the same order on another surface (one without
// pixels whose recorder writes vectors, for a printer). A strip chart draws for as long as an
// animation runs, so the log forgets the calls that later drawing hides wholly: everything
// before an opaque fill of the whole surface, and what lies only in columns that a later
// opaque line down the whole height has covered.
#pragma once

#include "platform/Surface.h"
#include "platform/SurfaceRecorder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace causim {

class TDrawingLog final : public TSurfaceRecorder {
public:
  void Figure(const Surface &surface, bool oval, int left, int top, int right, int bottom) override;
  void Fill(const Surface &surface, int left, int top, int right, int bottom) override;
  void Line(const Surface &surface, int x0, int y0, int x1, int y1) override;
  void Pixel(const Surface &surface, int x, int y, TColor color) override;
  void Text(const Surface &surface, int x, int y, std::string_view utf8) override;

  // Draws the calls kept that still show on `target`, each with its own state and clip;
  // leaves the target's pen, brush, font colour and clip as the last call had them.
  void Replay(Surface &target) const;
  // The calls kept.
  std::size_t Size() const { return calls_.size(); }
  void Clear();

private:
  enum class Kind : std::uint8_t { Rectangle, Ellipse, Fill, Line, Pixel, Text };
  struct Call {
    Kind What;
    int A, B, C, D; // corners, or the line's ends, or the pixel's or text's place
    TColor Colour;  // of the pixel
    TColor Pen, Brush, Font;
    int PenWidth;
    PenStyle PenLook;
    PenMode Mode;
    BrushStyle BrushLook;
    Rect Clip;
    std::uint64_t Order;
    std::string Utf8;
  };

  void Keep(const Surface &surface, Kind what, int a, int b, int c, int d, TColor colour = kBlack,
            std::string_view utf8 = {});
  // The columns a call may touch: [first, last], within its clip.
  static void Columns(const Call &call, long long &first, long long &last);
  bool Hidden(const Call &call) const;
  void Forget();

  std::vector<Call> calls_;
  // For each column, the order of the last call that covered it from top to bottom.
  std::vector<std::uint64_t> covered_;
  std::uint64_t next_ = 1;
  std::size_t keptAfterForgetting_ = 0;
};

} // namespace causim
