// The area a model's objects need, measured as KeepInsideDrawingArea measures them.
#include "editor/ModelExtent.h"

#include "editor/uEditor.h"

#include <algorithm>
#include <limits>

namespace causim {

namespace {

// 64-bit sums: positions read from a file may lie anywhere in the int range.
int ClampedSide(long long side) {
  return static_cast<int>(std::clamp<long long>(side, 0, std::numeric_limits<int>::max()));
}

} // namespace

Size ModelExtent(const TEditor &editor) {
  long long width = 0;
  long long height = 0;
  for (const auto &v : editor.Variables) {
    width =
        std::max(width, static_cast<long long>(v->X) + std::max(v->HalfWidth, v->HalfNameWidth));
    height = std::max(height, static_cast<long long>(v->Y) + v->HalfHeight + 1);
  }
  for (const auto &r : editor.Relationships) {
    width = std::max(width, static_cast<long long>(r->X) + r->HalfWidth);
    height = std::max(height, static_cast<long long>(r->Y) + r->HalfHeight);
  }
  return {ClampedSide(width), ClampedSide(height)};
}

} // namespace causim
