// TObjGrafico: the base of every object drawn on the model area (relationships and
// variables). Holds the surface, centre, half extents, selection flag and drag offsets,
// and fixes the drawing, selection and drag protocols the container relies on.
#pragma once

#include "platform/Surface.h"

#include <cstdint>

namespace causim {

// An object's identity for its whole life, never given to another object: what outlives the
// object (assistive technology's handles of it) names it by this, not by its address, which
// a later object may get. Serials grow in the order objects are made.
using TObjectSerial = std::uint64_t;

class TObjGrafico {
public:
  TObjGrafico() = default;
  virtual ~TObjGrafico() = default;
  TObjGrafico(const TObjGrafico &) = delete;
  TObjGrafico &operator=(const TObjGrafico &) = delete;

  // Virtual operations, in slot order.
  virtual void SetPosition(int x, int y);
  virtual void KeepInsideDrawingArea();
  virtual void DrawBody();
  virtual void Draw();
  virtual void Erase();
  virtual void DrawSelectionMark();
  virtual void Select();
  virtual void Deselect();
  virtual void DrawDragOutline();
  virtual void BeginDrag(int x, int y);
  virtual void DragTo(int x, int y);
  virtual void EndDrag();
  virtual bool HitTest(int x, int y);

  void SetCanvas(Surface *surface) { Canvas = surface; }

  // Pen set-ups: each sets exactly its listed properties and leaves the rest (pen width
  // above all) as they were.
  void UseNormalPen();
  void UseErasePen();
  void UseDragPen();
  void UseSelectionPen();
  void UseDimmedPen();

  // Fields, in declaration order.
  Surface *Canvas = nullptr;
  int X = 0;
  int Y = 0;
  int HalfWidth = 0;
  int HalfHeight = 0;
  bool Selected = false;
  int DragOffsetX = 0;
  int DragOffsetY = 0;
  // Grows with every object made (a model read from a file makes its objects in the file's
  // order). A click brings an object to the end of its list, the drawing order; what must
  // not change with a click (results, loop names) follows this number instead.
  const TObjectSerial Serial = NextSerial();

private:
  static TObjectSerial NextSerial();
};

// Is-a test, as the other units tell objects apart (never by a type field).
template <class T> T *As(TObjGrafico *o) {
  return dynamic_cast<T *>(o);
}
template <class T> const T *As(const TObjGrafico *o) {
  return dynamic_cast<const T *>(o);
}
template <class T> bool Is(const TObjGrafico *o) {
  return dynamic_cast<const T *>(o) != nullptr;
}

} // namespace causim
