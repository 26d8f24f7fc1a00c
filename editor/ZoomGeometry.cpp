// Zoom steps, anchored scrolling and fitting the model into the view.
#include "editor/ZoomGeometry.h"

#include "editor/KeyboardEditing.h"
#include "editor/uEditor.h"

#include <algorithm>
#include <cmath>

namespace causim {

int ClampZoom(int zoom) {
  return std::clamp(zoom, kMinZoom, kMaxZoom);
}

int ZoomInStep(int zoom) {
  for (int step : kZoomSteps)
    if (step > zoom)
      return step;
  return kMaxZoom;
}

int ZoomOutStep(int zoom) {
  for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it)
    if (*it < zoom)
      return *it;
  return kMinZoom;
}

double AnchoredScroll(double scroll, double at, double from, double to) {
  const double model = (scroll + at) / from;
  return model * to - at;
}

TZoomFit FitZoom(const Rect &box, int width, int height, double base) {
  TZoomFit fit;
  if (box.Empty() || width <= 0 || height <= 0 || base <= 0)
    return fit;
  const double across = width / (box.Width() * base), down = height / (box.Height() * base);
  // Whole percents, rounded down so that the box still fits.
  fit.Zoom = ClampZoom(static_cast<int>(std::floor(100 * std::min(across, down) + 1e-9)));
  const double scale = base * fit.Zoom / 100.0;
  fit.ScrollX = std::max(0.0, (box.Left + box.Right) / 2.0 * scale - width / 2.0);
  fit.ScrollY = std::max(0.0, (box.Top + box.Bottom) / 2.0 * scale - height / 2.0);
  return fit;
}

namespace {

// Each object's pixels with `margin` more around them, as one or two boxes.
template <typename Each> void ForEachBounds(const TEditor &editor, int margin, Each each) {
  // The selection mark lies a few pixels outside the object's box.
  constexpr int kMarkMargin = 3;
  for (const auto &v : editor.Variables) {
    // The name, over the box, may be wider than it.
    const Rect name{v->X - v->HalfNameWidth - margin, v->Y - v->HalfHeight - v->NameHeight - margin,
                    v->X + v->HalfNameWidth + margin + 1, v->Y - v->HalfHeight + margin};
    each(ObjectBox(*v, kMarkMargin + margin).United(name));
  }
  for (const auto &r : editor.Relationships)
    each(ObjectBox(*r, kMarkMargin + margin));
}

} // namespace

Rect ModelBounds(const TEditor &editor, int margin) {
  Rect extent;
  ForEachBounds(editor, margin, [&extent](const Rect &box) { extent = extent.United(box); });
  return extent;
}

Rect ModelBounds(const TEditor &editor, int margin, const Rect &within) {
  Rect extent;
  ForEachBounds(editor, margin, [&](const Rect &box) {
    if (box.Intersects(within))
      extent = extent.United(box);
  });
  return extent;
}

} // namespace causim
