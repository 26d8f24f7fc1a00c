// Integer conversions the diagram's geometry relies on.
#pragma once

#include <cmath>

namespace causim {

// Half of an integer pixel quantity, rounded toward zero (-7 / 2 == -3, not -4).
constexpr int HalfTowardZero(int v) {
  return v / 2;
}

// Pixel coordinates computed from reals are kept within this bound, so that a level far
// outside its range, or a huge value, gives a far-off but finite coordinate and the small
// offsets added to it afterwards cannot overflow an int.
constexpr long double kPixelLimit = 1 << 28;

// A real to the nearest integer, exact halves to the even neighbour (2.5 -> 2, -2.5 -> -2,
// 3.5 -> 4), saturated to +-kPixelLimit; NaN gives 0. Independent of the floating-point
// rounding mode.
inline int RoundHalfEven(long double v) {
  if (std::isnan(v))
    return 0;
  if (v > kPixelLimit)
    return static_cast<int>(kPixelLimit);
  if (v < -kPixelLimit)
    return -static_cast<int>(kPixelLimit);
  long double fl = std::floor(v);
  long double diff = v - fl;
  int f = static_cast<int>(fl);
  if (diff < 0.5L)
    return f;
  if (diff > 0.5L)
    return f + 1;
  return (f % 2 == 0) ? f : f + 1;
}

// Fraction dropped toward zero, saturated like RoundHalfEven.
inline int TruncToPixel(long double v) {
  if (std::isnan(v))
    return 0;
  if (v > kPixelLimit)
    return static_cast<int>(kPixelLimit);
  if (v < -kPixelLimit)
    return -static_cast<int>(kPixelLimit);
  return static_cast<int>(std::trunc(v));
}

} // namespace causim
