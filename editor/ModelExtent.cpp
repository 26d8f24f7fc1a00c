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

int Clamped(long long at) {
  return static_cast<int>(
      std::clamp<long long>(at, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The pixels the objects need, their far sides exclusive.
struct TNeeded {
  long long Left, Top, Right, Bottom;
};

template <typename Each> void ForEachNeed(const TEditor &editor, Each each) {
  for (const auto &v : editor.Variables) {
    const long long half = std::max(v->HalfWidth, v->HalfNameWidth);
    each(TNeeded{static_cast<long long>(v->X) - half,
                 static_cast<long long>(v->Y) - v->HalfHeight - v->NameHeight,
                 static_cast<long long>(v->X) + half,
                 static_cast<long long>(v->Y) + v->HalfHeight + 1});
  }
  for (const auto &r : editor.Relationships)
    each(TNeeded{
        static_cast<long long>(r->X) - r->HalfWidth, static_cast<long long>(r->Y) - r->HalfHeight,
        static_cast<long long>(r->X) + r->HalfWidth, static_cast<long long>(r->Y) + r->HalfHeight});
}

// Pixels left free before an object that the area holds past the corner, so that it does
// not touch the area's edge.
constexpr long long kRoom = 10;

// One side of ModelArea: the objects need [first, last).
std::pair<long long, long long> Side(long long first, long long last, long long maxSide) {
  const long long from = first < 0 ? first - kRoom : 0, to = std::max(0LL, last);
  if (to - from <= maxSide)
    return {from, to};
  if (last - (first - kRoom) <= maxSide)
    return {first - kRoom, last};
  const long long start = std::clamp(0LL, first, last - maxSide);
  return {start, start + maxSide};
}

} // namespace

Size ModelExtent(const TEditor &editor) {
  long long width = 0;
  long long height = 0;
  ForEachNeed(editor, [&](const TNeeded &need) {
    width = std::max(width, need.Right);
    height = std::max(height, need.Bottom);
  });
  return {ClampedSide(width), ClampedSide(height)};
}

Rect ModelArea(const TEditor &editor, int maxSide) {
  if (editor.Variables.empty() && editor.Relationships.empty())
    return {};
  TNeeded all{std::numeric_limits<long long>::max(), std::numeric_limits<long long>::max(),
              std::numeric_limits<long long>::min(), std::numeric_limits<long long>::min()};
  ForEachNeed(editor, [&all](const TNeeded &need) {
    all = {std::min(all.Left, need.Left), std::min(all.Top, need.Top),
           std::max(all.Right, need.Right), std::max(all.Bottom, need.Bottom)};
  });
  const auto [left, right] = Side(all.Left, all.Right, std::max(0, maxSide));
  const auto [top, bottom] = Side(all.Top, all.Bottom, std::max(0, maxSide));
  return {Clamped(left), Clamped(top), Clamped(right), Clamped(bottom)};
}

} // namespace causim
