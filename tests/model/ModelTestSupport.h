// Shared helpers of the diagram-object tests: placing variables on a surface and
// comparing pixels.
#pragma once

#include "model/uVar.h"
#include "platform/Surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace causim::test {

using Pixels = std::vector<std::uint32_t>;

inline Pixels Snapshot(const Surface &s) {
  return Pixels(s.Bits(), s.Bits() + static_cast<std::size_t>(s.Width()) * s.Height());
}

inline std::string Hex(TColor c) {
  std::ostringstream out;
  out << "0x" << std::hex << c;
  return out.str();
}

// The surface shows exactly the pixels of `before`; on failure, the first difference.
inline ::testing::AssertionResult Unchanged(const Surface &s, const Pixels &before) {
  const Pixels now = Snapshot(s);
  int count = 0;
  std::ostringstream first;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * s.Width() + x;
      if (now[i] == before[i])
        continue;
      if (count++ == 0)
        first << " first at (" << x << ", " << y << "): " << Hex(ColorFromPixel(before[i]))
              << " became " << Hex(ColorFromPixel(now[i]));
    }
  if (count == 0)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << count << " pixels changed;" << first.str();
}

// Every pixel of the region has colour c; an empty region is a mistake of the test.
inline ::testing::AssertionResult RegionIs(const Surface &s, Rect region, TColor c) {
  if (region.Empty())
    return ::testing::AssertionFailure() << "the region holds no pixel";
  for (int y = region.Top; y < region.Bottom; ++y)
    for (int x = region.Left; x < region.Right; ++x)
      if (s.Pixel(x, y) != c)
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                             << Hex(s.Pixel(x, y)) << ", expected " << Hex(c);
  return ::testing::AssertionSuccess();
}

// The surface's pixels within a box.
inline Rect OnSurface(const Surface &s, Rect within) {
  return within.Intersected({0, 0, s.Width(), s.Height()});
}

// Pixels of colour c, over the whole surface or within a box.
inline int CountColor(const Surface &s, TColor c, Rect within = {0, 0, INT_MAX, INT_MAX}) {
  const Rect area = OnSurface(s, within);
  int n = 0;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x)
      if (s.Pixel(x, y) == c)
        ++n;
  return n;
}

// Bounding box of the pixels of colour c within a box; empty, with Right < Left, when there
// is none.
inline Rect BoundsOf(const Surface &s, TColor c, Rect within = {0, 0, INT_MAX, INT_MAX}) {
  const Rect area = OnSurface(s, within);
  Rect r{INT_MAX, INT_MAX, -1, -1};
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x)
      if (s.Pixel(x, y) == c)
        r = r.United({x, y, x + 1, y + 1});
  return r;
}

// Colours other than white and the allowed ones, with the first offending pixel.
inline ::testing::AssertionResult OnlyColors(const Surface &s, std::vector<TColor> allowed) {
  allowed.push_back(kWhite);
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (std::find(allowed.begin(), allowed.end(), s.Pixel(x, y)) == allowed.end())
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << Hex(s.Pixel(x, y));
  return ::testing::AssertionSuccess();
}

// A variable of class C on the surface, named, with its centre assigned as given (no
// keeping inside), as the loader places it.
template <TVariableClass C>
std::unique_ptr<TVariavel> MakeVariable(Surface &s, int x, int y,
                                        const std::string &name = "Nome") {
  auto v = std::make_unique<TVariavel>(C);
  v->SetCanvas(&s);
  v->SetName(name);
  v->X = x;
  v->Y = y;
  return v;
}

} // namespace causim::test
