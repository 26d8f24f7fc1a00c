// Raster drawing surface: clipped pixel writes, closed figures, lines and text.
#include "platform/Surface.h"

#include "platform/FigureLayout.h"
#include "platform/FontEngine.h"
#include "platform/SurfaceRecorder.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace causim {

using i64 = long long;
using i128 = __int128;

// A closed figure symmetric about both axes of its box, described one row at a time.
// Offsets from the box centre are doubled so that boxes of even size (centre on a half
// pixel) stay in integers: a doubled offset has the parity of A = width - 1 across and
// of B = height - 1 down. On the row with doubled offset v the 1-pixel outline covers, on each
// side, the offsets Inner(|v|) to Outer(|v|); both shrink as |v| grows, so the outline of
// neighbouring rows touches and a band of rows can be summed up from its two end rows.
class RingShape {
public:
  RingShape(i64 left, i64 top, i64 width, i64 height)
      : L(left), T(top), A(width - 1), B(height - 1) {}
  virtual ~RingShape() = default;

  virtual i64 Inner(i64 vAbs) const = 0;
  virtual i64 Outer(i64 vAbs) const = 0;
  // Position of an outline pixel along the dotted pen's walk, which starts at the top and
  // runs counter-clockwise.
  virtual i64 WalkIndex(i64 x, i64 y) const = 0;

  i64 RowOffset(i64 y) const { return 2 * (y - T) - B; }
  i64 ColumnOffset(i64 x) const { return 2 * (x - L) - A; }
  i64 LeftColumn(i64 offset) const { return L + (A - offset) / 2; }
  i64 RightColumn(i64 offset) const { return L + (A + offset) / 2; }

  const i64 L, T, A, B;
};

namespace {

// Floor of n / d for d > 0.
i64 FloorDiv(i128 n, i128 d) {
  i128 q = n / d;
  if (n % d != 0 && n < 0)
    --q;
  return static_cast<i64>(q);
}

// n / d to the nearest integer, a tie going to the smaller one (d > 0).
i64 RoundTieDown(i128 n, i64 d) {
  return FloorDiv(2 * n + d - 1, 2 * static_cast<i128>(d));
}

class BoxShape final : public RingShape {
public:
  using RingShape::RingShape;

  // Top and bottom rows are full; between them only the two side columns.
  i64 Inner(i64 vAbs) const override { return vAbs == B ? A % 2 : A; }
  i64 Outer(i64) const override { return A; }

  // From (R-1, T) left along the top, down the left side, right along the bottom, up the
  // right side.
  i64 WalkIndex(i64 x, i64 y) const override {
    const i64 right = L + A, bottom = T + B;
    if (y == T)
      return right - x;
    if (x == L)
      return A + (y - T);
    if (y == bottom)
      return A + B + (x - L);
    return 2 * A + B + (bottom - y);
  }
};

// The outline of an ellipse of semi-axes A/2 and B/2 through the outermost pixel centres of
// its box; it depends on the box's size alone. Each row takes the nearest column e of the
// exact curve; where the curve runs flat, the row's run extends outward to meet the next row
// inward, which keeps the outline 8-connected.
class OvalOutline {
public:
  // Up to this height (B) the column of every row is worked out once, at the start.
  static constexpr i64 kListedRows = 2048;

  OvalOutline(i64 a, i64 b) : A(a), B(b) {
    if (B <= kListedRows) {
      columns_.resize(static_cast<std::size_t>(B / 2 + 1));
      for (i64 vAbs = B % 2; vAbs <= B; vAbs += 2)
        columns_[static_cast<std::size_t>(vAbs / 2)] = Column(vAbs);
    }
    lastUpperRow_ = B / 2;
    FindSteepRow();
    const i64 centre = Offset(lastUpperRow_);
    const i64 upperArc = ArcIndex(lastUpperRow_, Inner(centre)) + 1;
    leftHalf_ = 2 * upperArc - (B % 2 == 0 ? 1 : 0);
    loop_ = 2 * leftHalf_ - (A % 2 == 0 ? 2 : 0);
  }

  // vAbs has the parity of B and lies within 0..B.
  i64 Inner(i64 vAbs) const {
    return columns_.empty() ? Column(vAbs) : columns_[static_cast<std::size_t>(vAbs / 2)];
  }
  i64 Outer(i64 vAbs) const { return std::max(Inner(vAbs), Inner(std::abs(vAbs - 2)) - 2); }

  // The pixel at doubled offsets (u, v) from the centre: the upper-left quarter is numbered
  // from the top; the other three follow by symmetry.
  i64 WalkIndex(i64 u, i64 v) const {
    const i64 k = ArcIndex((B - std::abs(v)) / 2, std::abs(u));
    const i64 onLeft = v <= 0 ? k : leftHalf_ - 1 - k;
    if (u <= 0)
      return onLeft;
    return A % 2 == 0 ? loop_ - onLeft : loop_ - 1 - onLeft;
  }

  const i64 A, B;

private:
  i64 Column(i64 vAbs) const {
    const long double exact = Exact(vAbs);
    i64 e = A % 2 == 0 ? 2 * std::llround(exact / 2) : 2 * std::llround(std::floor(exact / 2)) + 1;
    return std::clamp<i64>(e, A % 2, A);
  }
  long double Exact(i64 vAbs) const {
    const long double rows =
        static_cast<long double>(B - vAbs) * static_cast<long double>(B + vAbs);
    return static_cast<long double>(A) * std::sqrt(rows) / static_cast<long double>(B);
  }
  i64 Offset(i64 row) const { return B - 2 * row; } // |v| of upper row `row` (0 = top)
  i64 Step(i64 row) const { return Inner(Offset(row + 1)) - Inner(Offset(row)); }

  // Above steepRow_ every row meets the next one diagonally, so the walk moves one column
  // per pixel; below it every row holds one pixel, so the walk moves one row per pixel.
  // The exact curve is concave, so one boundary separates the two; it is found by bisection
  // on the exact slope and then checked against the rounded columns.
  void FindSteepRow() {
    i64 lo = 0, hi = lastUpperRow_;
    while (lo < hi) {
      const i64 mid = lo + (hi - lo) / 2;
      if (Exact(Offset(mid + 1)) - Exact(Offset(mid)) < 2)
        hi = mid;
      else
        lo = mid + 1;
    }
    steepRow_ = lo;
    while (steepRow_ > 0 && Step(steepRow_ - 1) == 0)
      --steepRow_;
    while (steepRow_ + 1 < lastUpperRow_ && Step(steepRow_ + 1) > 2)
      ++steepRow_;
    steepStart_ = (Outer(Offset(steepRow_)) - A % 2) / 2;
  }
  i64 ArcIndex(i64 row, i64 uAbs) const {
    return row <= steepRow_ ? (uAbs - A % 2) / 2 : steepStart_ + (row - steepRow_);
  }

  std::vector<i64> columns_; // Inner of vAbs = B % 2, B % 2 + 2, ... B; empty above the limit
  i64 lastUpperRow_ = 0;
  i64 steepRow_ = 0;
  i64 steepStart_ = 0;
  i64 leftHalf_ = 0;
  i64 loop_ = 0;
};

// The model draws its ellipses in a handful of sizes (the rate symbols and their selection
// marks): each thread keeps the outlines of the last sizes it drew, so that another ellipse
// of one of them costs no square root.
const OvalOutline &ListedOutline(i64 a, i64 b) {
  constexpr std::size_t kKept = 8;
  thread_local std::array<std::unique_ptr<OvalOutline>, kKept> kept;
  thread_local std::size_t next = 0;
  for (const auto &outline : kept)
    if (outline && outline->A == a && outline->B == b)
      return *outline;
  std::unique_ptr<OvalOutline> &slot = kept[next];
  next = (next + 1) % kKept;
  slot = std::make_unique<OvalOutline>(a, b);
  return *slot;
}

// An ellipse placed in its box.
class OvalShape final : public RingShape {
public:
  OvalShape(i64 left, i64 top, const OvalOutline &outline)
      : RingShape(left, top, outline.A + 1, outline.B + 1), outline_(outline) {}

  i64 Inner(i64 vAbs) const override { return outline_.Inner(vAbs); }
  i64 Outer(i64 vAbs) const override { return outline_.Outer(vAbs); }
  i64 WalkIndex(i64 x, i64 y) const override {
    return outline_.WalkIndex(ColumnOffset(x), RowOffset(y));
  }

private:
  const OvalOutline &outline_;
};

// Sets n pixels to p. White, which every clearing writes, has four equal bytes: memset fills
// whole rows of it many times faster than a loop of 4-byte stores.
void FillPixels(std::uint32_t *from, i64 n, std::uint32_t p) {
  const auto byte = static_cast<unsigned char>(p);
  if (p == byte * 0x01010101u)
    std::memset(from, byte, static_cast<std::size_t>(n) * sizeof p);
  else
    std::fill(from, from + n, p);
}

// A line as seen along its major axis (the one with the larger extent).
struct LinePath {
  LinePath(i64 x0, i64 y0, i64 x1, i64 y1) {
    xMajor = std::llabs(x1 - x0) >= std::llabs(y1 - y0);
    major0 = xMajor ? x0 : y0;
    minor0 = xMajor ? y0 : x0;
    const i64 dMajor = xMajor ? x1 - x0 : y1 - y0;
    dMinor = xMajor ? y1 - y0 : x1 - x0;
    step = dMajor < 0 ? -1 : 1;
    length = std::llabs(dMajor);
  }
  i64 MajorAt(i64 k) const { return major0 + step * k; }
  // Exact minor coordinate at major coordinate m, rounded to nearest, ties to the smaller
  // coordinate so that both directions give the same pixels.
  i64 MinorAt(i64 m) const {
    if (length == 0)
      return minor0;
    return minor0 + RoundTieDown(static_cast<i128>(dMinor) * ((m - major0) * step), length);
  }

  bool xMajor;
  i64 major0, minor0, dMinor, step, length;
};

// The minor coordinates of a line's steps k, k + 1, ... one after another, as MinorAt gives
// them: the rounded quotient is kept with its remainder, so that a step costs an addition
// instead of a 128-bit division. The line must have a length.
class MinorSteps {
public:
  MinorSteps(const LinePath &path, i64 k)
      : minor0_(path.minor0), divisor_(2 * path.length), rise_(2 * path.dMinor) {
    // MinorAt's rounding: floor((2 dMinor k + length - 1) / (2 length)).
    const i128 n = static_cast<i128>(rise_) * k + path.length - 1;
    quotient_ = FloorDiv(n, divisor_);
    remainder_ = static_cast<i64>(n - static_cast<i128>(quotient_) * divisor_);
  }
  i64 At() const { return minor0_ + quotient_; }
  // Moves to the next step and answers how the minor coordinate moved: -1, 0 or 1.
  // |rise| <= divisor, so the remainder leaves [0, divisor) by at most one divisor.
  int Next() {
    remainder_ += rise_;
    if (remainder_ >= divisor_) {
      remainder_ -= divisor_;
      ++quotient_;
      return 1;
    }
    if (remainder_ < 0) {
      remainder_ += divisor_;
      --quotient_;
      return -1;
    }
    return 0;
  }

private:
  i64 minor0_, divisor_, rise_, quotient_ = 0, remainder_ = 0;
};

} // namespace

Surface::Surface(int width, int height) {
  Resize(width, height);
}

Surface Surface::WithoutPixels(int width, int height) {
  Surface surface(0, 0);
  surface.keepsPixels_ = false;
  surface.Resize(width, height);
  return surface;
}

void Surface::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  const std::size_t count =
      keepsPixels_ ? static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) : 0;
  pixels_.assign(count, PixelFromColor(kWhite));
  clip_ = Bounds();
}

void Surface::SetOrigin(int x, int y) {
  originX_ = x;
  originY_ = y;
  clip_ = Bounds();
}

std::size_t Surface::Index(i64 x, i64 y) const {
  return static_cast<std::size_t>(y - originY_) * static_cast<std::size_t>(width_) +
         static_cast<std::size_t>(x - originX_);
}

TColor Surface::Pixel(int x, int y) const {
  if (!Bounds().Contains(x, y) || !keepsPixels_)
    return kWhite;
  return ColorFromPixel(pixels_[Index(x, y)]);
}

void Surface::SetClipRect(Rect r) {
  const Rect whole = Bounds();
  clip_.Left = std::clamp(r.Left, whole.Left, whole.Right);
  clip_.Top = std::clamp(r.Top, whole.Top, whole.Bottom);
  clip_.Right = std::clamp(r.Right, clip_.Left, whole.Right);
  clip_.Bottom = std::clamp(r.Bottom, clip_.Top, whole.Bottom);
}

void Surface::WriteSpan(i64 x0, i64 x1, i64 y, TColor c, PenMode mode) {
  if (y < clip_.Top || y >= clip_.Bottom)
    return;
  x0 = std::max<i64>(x0, clip_.Left);
  x1 = std::min<i64>(x1, clip_.Right - 1);
  if (x0 > x1)
    return;
  std::uint32_t *span = pixels_.data() + Index(x0, y);
  const std::uint32_t p = PixelFromColor(c);
  if (mode == PenMode::Copy) {
    FillPixels(span, x1 - x0 + 1, p);
    return;
  }
  // Not-xor: the complement of pen xor destination; applied twice it restores the pixel.
  for (i64 i = 0; i <= x1 - x0; ++i)
    span[i] = ~(span[i] ^ p);
}

void Surface::WriteColumnSpan(i64 x, i64 y0, i64 y1, TColor c, PenMode mode) {
  if (x < clip_.Left || x >= clip_.Right)
    return;
  y0 = std::max<i64>(y0, clip_.Top);
  y1 = std::min<i64>(y1, clip_.Bottom - 1);
  for (i64 y = y0; y <= y1; ++y)
    WriteSpan(x, x, y, c, mode);
}

void Surface::WritePixel(i64 x, i64 y, TColor c, PenMode mode) {
  WriteSpan(x, x, y, c, mode);
}

void Surface::DottedPixel(i64 x, i64 y, i64 index) {
  if (index % 6 < 3)
    WritePixel(x, y, penColor_, penMode_);
  else if (brushStyle_ == BrushStyle::Solid)
    WritePixel(x, y, brushColor_, penMode_);
}

void Surface::DrawRing(const RingShape &ring, Outline outline) {
  const bool brush = brushStyle_ == BrushStyle::Solid;
  if (outline == Outline::Brush && !brush)
    return;
  const bool byPen = outline == Outline::Pen;
  const bool dotted = byPen && penStyle_ == PenStyle::Dotted && penWidth_ == 1;
  const PenBand band(byPen ? penWidth_ : 1);
  const TColor outlineColor = byPen ? penColor_ : brushColor_;
  const i64 top = ring.T, bottom = ring.T + ring.B;

  auto paint = [&](i64 lo, i64 hi, i64 y) {
    if (!dotted)
      return WriteSpan(lo, hi, y, outlineColor, penMode_);
    lo = std::max<i64>(lo, clip_.Left);
    hi = std::min<i64>(hi, clip_.Right - 1);
    for (i64 x = lo; x <= hi; ++x)
      DottedPixel(x, y, ring.WalkIndex(x, y));
  };

  const i64 yFirst = std::max<i64>(top - band.below, clip_.Top);
  const i64 yLast = std::min<i64>(bottom + band.above, clip_.Bottom - 1);
  for (i64 y = yFirst; y <= yLast; ++y) {
    // The outline rows whose pen band reaches row y; their runs on each side join up, so
    // the union is one run from the widest to the narrowest of them.
    const i64 r0 = std::max(y - band.above, top), r1 = std::min(y + band.below, bottom);
    const i64 v0 = ring.RowOffset(r0), v1 = ring.RowOffset(r1);
    const i64 nearAbs = v0 <= 0 && v1 >= 0 ? ring.B % 2 : std::min(std::llabs(v0), std::llabs(v1));
    const i64 farAbs = std::max(std::llabs(v0), std::llabs(v1));
    const i64 outer = ring.Outer(nearAbs), inner = ring.Inner(farAbs);
    const i64 leftLo = ring.LeftColumn(outer) - band.below;
    const i64 leftHi = ring.LeftColumn(inner) + band.above;
    const i64 rightLo = ring.RightColumn(inner) - band.below;
    const i64 rightHi = ring.RightColumn(outer) + band.above;
    if (leftHi + 1 >= rightLo) {
      paint(leftLo, rightHi, y);
      continue;
    }
    paint(leftLo, leftHi, y);
    paint(rightLo, rightHi, y);
    if (brush && y >= top && y <= bottom) {
      const i64 own = ring.Inner(std::llabs(ring.RowOffset(y)));
      WriteSpan(std::max(leftHi, ring.LeftColumn(own)) + 1,
                std::min(rightLo, ring.RightColumn(own)) - 1, y, brushColor_, penMode_);
    }
  }
}

void Surface::DrawFigure(Figure figure, int left, int top, int right, int bottom) {
  const bool outline = penStyle_ != PenStyle::Clear;
  const FigureBox box(figure == Figure::Oval, left, top, right, bottom, outline);
  if (box.Empty())
    return;
  const Outline drawnBy = outline ? Outline::Pen : Outline::Brush;
  if (!box.Oval)
    return DrawRing(BoxShape(box.Left, box.Top, box.Width, box.Height), drawnBy);
  const i64 a = box.Width - 1, b = box.Height - 1;
  if (b <= OvalOutline::kListedRows)
    return DrawRing(OvalShape(box.Left, box.Top, ListedOutline(a, b)), drawnBy);
  const OvalOutline tall(a, b);
  DrawRing(OvalShape(box.Left, box.Top, tall), drawnBy);
}

void Surface::Rectangle(int left, int top, int right, int bottom) {
  if (recorder_)
    recorder_->Figure(*this, false, left, top, right, bottom);
  if (!keepsPixels_)
    return;
  DrawFigure(Figure::Box, left, top, right, bottom);
}

void Surface::Ellipse(int left, int top, int right, int bottom) {
  if (recorder_)
    recorder_->Figure(*this, true, left, top, right, bottom);
  if (!keepsPixels_)
    return;
  DrawFigure(Figure::Oval, left, top, right, bottom);
}

void Surface::FillRect(int left, int top, int right, int bottom) {
  if (recorder_)
    recorder_->Fill(*this, left, top, right, bottom);
  if (!keepsPixels_)
    return;
  const i64 l = std::min(left, right), r = std::max(left, right);
  const i64 t = std::min(top, bottom), b = std::max(top, bottom);
  const i64 yFirst = std::max<i64>(t, clip_.Top), yLast = std::min<i64>(b, clip_.Bottom) - 1;
  for (i64 y = yFirst; y <= yLast; ++y)
    WriteSpan(l, r - 1, y, brushColor_, PenMode::Copy);
}

void Surface::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void Surface::LineTo(int x, int y) {
  const i64 x0 = penX_, y0 = penY_;
  if (recorder_)
    recorder_->Line(*this, penX_, penY_, x, y);
  MoveTo(x, y);
  if (penStyle_ == PenStyle::Clear || !keepsPixels_)
    return;
  if (penWidth_ == 1)
    ThinLine(x0, y0, x, y);
  else
    WideLine(x0, y0, x, y);
}

void Surface::ThinLine(i64 x0, i64 y0, i64 x1, i64 y1) {
  const LinePath path(x0, y0, x1, y1);
  const i64 clipLo = path.xMajor ? clip_.Left : clip_.Top;
  const i64 clipHi = (path.xMajor ? clip_.Right : clip_.Bottom) - 1;
  // Steps k = 0 .. length-1 (the end point is left out) that fall inside the clip.
  const i64 kFirst = std::max<i64>(0, path.step > 0 ? clipLo - path.major0 : path.major0 - clipHi);
  const i64 kLast =
      std::min(path.length - 1, path.step > 0 ? clipHi - path.major0 : path.major0 - clipLo);
  if (kFirst > kLast)
    return;
  MinorSteps minor(path, kFirst);
  if (penStyle_ == PenStyle::Dotted) {
    for (i64 k = kFirst; k <= kLast; ++k, minor.Next()) {
      const i64 major = path.MajorAt(k);
      DottedPixel(path.xMajor ? major : minor.At(), path.xMajor ? minor.At() : major, k);
    }
    return; // each line restarts the dots
  }
  // A solid line writes its pixels straight into the buffer, at a place that moves with the
  // steps: a pixel costs no call and no multiplication.
  const i64 minorLo = path.xMajor ? clip_.Top : clip_.Left;
  const i64 minorHi = (path.xMajor ? clip_.Bottom : clip_.Right) - 1;
  const i64 majorStride = path.xMajor ? path.step : path.step * width_;
  const i64 minorStride = path.xMajor ? width_ : 1;
  i64 m = minor.At();
  const i64 major = path.MajorAt(kFirst);
  const i64 row = (path.xMajor ? m : major) - originY_,
            column = (path.xMajor ? major : m) - originX_;
  i64 at = row * width_ + column;
  const std::uint32_t p = PixelFromColor(penColor_);
  const bool notXor = penMode_ == PenMode::NotXor;
  for (i64 k = kFirst; k <= kLast; ++k) {
    if (m >= minorLo && m <= minorHi) {
      std::uint32_t &pixel = pixels_[static_cast<std::size_t>(at)];
      pixel = notXor ? ~(pixel ^ p) : p;
    }
    at += majorStride;
    if (const int moved = minor.Next()) {
      m += moved;
      at += moved > 0 ? minorStride : -minorStride;
    }
  }
}

void Surface::WideLine(i64 x0, i64 y0, i64 x1, i64 y1) {
  // A square of the pen's width on every point of the 1-pixel path, end point included.
  // Along each line across the major axis the squares meet in one run, written once.
  const LinePath path(x0, y0, x1, y1);
  const PenBand band(penWidth_);
  const i64 end = path.MajorAt(path.length);
  const i64 majorLo = std::min(path.major0, end), majorHi = std::max(path.major0, end);
  const i64 clipLo = path.xMajor ? clip_.Left : clip_.Top;
  const i64 clipHi = (path.xMajor ? clip_.Right : clip_.Bottom) - 1;
  const i64 first = std::max(majorLo - band.below, clipLo);
  const i64 last = std::min(majorHi + band.above, clipHi);
  for (i64 c = first; c <= last; ++c) {
    const i64 a = path.MinorAt(std::max(c - band.above, majorLo));
    const i64 b = path.MinorAt(std::min(c + band.below, majorHi));
    const i64 lo = std::min(a, b) - band.below, hi = std::max(a, b) + band.above;
    if (path.xMajor)
      WriteColumnSpan(c, lo, hi, penColor_, penMode_);
    else
      WriteSpan(lo, hi, c, penColor_, penMode_);
  }
}

void Surface::SetPixel(int x, int y, TColor c) {
  if (recorder_)
    recorder_->Pixel(*this, x, y, c);
  if (!keepsPixels_)
    return;
  WritePixel(x, y, c, PenMode::Copy);
}

void Surface::TextOut(int x, int y, std::string_view utf8) {
  if (recorder_)
    recorder_->Text(*this, x, y, utf8);
  if (!keepsPixels_)
    return;
  FontEngine &font = FontEngine::Shared();
  if (brushStyle_ == BrushStyle::Solid) {
    const i64 right = static_cast<i64>(x) + font.TextWidth(utf8) - 1;
    for (i64 row = y; row < static_cast<i64>(y) + font.CellHeight(); ++row)
      WriteSpan(x, right, row, brushColor_, PenMode::Copy);
  }
  font.Render(utf8, x, static_cast<i64>(y) + font.Ascent(), [this](i64 from, i64 to, i64 row) {
    WriteSpan(from, to, row, fontColor_, PenMode::Copy);
  });
}

int Surface::TextWidth(std::string_view utf8) const {
  return static_cast<int>(std::min<i64>(FontEngine::Shared().TextWidth(utf8), INT_MAX));
}

int Surface::TextHeight() const {
  return FontEngine::Shared().CellHeight();
}

} // namespace causim
