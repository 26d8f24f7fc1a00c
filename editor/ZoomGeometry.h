// The drawing area's magnifications and the scroll positions that go with them: the steps
// "Ampliar" and "Reduzir" walk, the scroll that keeps one point of the model where a person
// looks while the zoom changes, and the zoom and scroll that show every object at once.
// Plain arithmetic on the view's sizes, so it is tested without a display.
#pragma once

#include "platform/Geometry.h"

#include <array>

namespace causim {

class TEditor;

// Percentages of the model's own size.
inline constexpr int kMinZoom = 25;
inline constexpr int kMaxZoom = 400;
inline constexpr std::array<int, 9> kZoomSteps{25, 50, 75, 100, 125, 150, 200, 300, 400};

int ClampZoom(int zoom);
// The step after `zoom` (a zoom between steps goes to the next one), at most kMaxZoom.
int ZoomInStep(int zoom);
// The step before `zoom`, at least kMinZoom.
int ZoomOutStep(int zoom);

// The scroll offset along one axis that keeps the model point shown `at` view pixels from
// the view's edge in place when the view pixels per model pixel go from `from` to `to`.
double AnchoredScroll(double scroll, double at, double from, double to);

// What "Ajustar à janela" chooses: a zoom and the scroll offsets (in view pixels at that zoom).
struct TZoomFit {
  int Zoom = 100;
  double ScrollX = 0;
  double ScrollY = 0;
};

// The largest zoom (within kMinZoom and kMaxZoom) at which `box` (model pixels) fits a
// view of `width` x `height` view pixels, with the box in the middle of the view; `base` is
// the view pixels per model pixel at 100 %. An empty box gives 100 % at the origin.
TZoomFit FitZoom(const Rect &box, int width, int height, double base = 1.0);

// The model pixels every object covers, selection marks and names included, with `margin` pixels
// more on every side; empty (all zero) for a model without objects.
Rect ModelBounds(const TEditor &editor, int margin = 0);
// The same over the objects that reach into `within` (a drawing area's part of the plane).
Rect ModelBounds(const TEditor &editor, int margin, const Rect &within);

} // namespace causim
