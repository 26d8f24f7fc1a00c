// TObjGrafico: base behaviour of every diagram object and the five pen set-ups.
#include "model/uObjGrf.h"

#include <atomic>

namespace causim {

// Objects are made on several threads at once by a headless sweep.
unsigned long long TObjGrafico::NextMade() {
  static std::atomic<unsigned long long> made{0};
  return made.fetch_add(1, std::memory_order_relaxed);
}

void TObjGrafico::SetPosition(int x, int y) {
  X = x;
  Y = y;
  KeepInsideDrawingArea();
}

void TObjGrafico::KeepInsideDrawingArea() {}

void TObjGrafico::DrawBody() {}

void TObjGrafico::Draw() {
  UseNormalPen();
  DrawBody();
}

void TObjGrafico::Erase() {
  UseErasePen();
  DrawBody();
}

void TObjGrafico::DrawSelectionMark() {
  UseSelectionPen();
  // Bottom + 3, not + 2: the frame runs one row further below than above the object.
  Canvas->Rectangle(X - HalfWidth - 2, Y - HalfHeight - 2, X + HalfWidth + 2, Y + HalfHeight + 3);
}

void TObjGrafico::Select() {
  Selected = true;
  DrawSelectionMark();
}

void TObjGrafico::Deselect() {
  Selected = false;
  DrawSelectionMark();
}

void TObjGrafico::DrawDragOutline() {
  DrawBody();
}

void TObjGrafico::BeginDrag(int x, int y) {
  DragOffsetX = x - X;
  DragOffsetY = y - Y;
  UseDragPen();
  DrawDragOutline();
}

// The pen set up by BeginDrag is still in force: drawing the outline again removes it.
void TObjGrafico::DragTo(int x, int y) {
  DrawDragOutline();
  SetPosition(x - DragOffsetX, y - DragOffsetY);
  DrawDragOutline();
}

void TObjGrafico::EndDrag() {
  DrawDragOutline();
}

bool TObjGrafico::HitTest(int, int) {
  return false;
}

void TObjGrafico::UseNormalPen() {
  Canvas->SetPenColor(kBlack);
  Canvas->SetPenStyle(PenStyle::Solid);
  Canvas->SetPenMode(PenMode::Copy);
  Canvas->SetBrushStyle(BrushStyle::Clear);
  Canvas->SetFontColor(kBlack);
}

void TObjGrafico::UseErasePen() {
  Canvas->SetPenColor(kWhite);
  Canvas->SetPenStyle(PenStyle::Solid);
  Canvas->SetPenMode(PenMode::Copy);
  Canvas->SetBrushColor(kWhite);
  Canvas->SetBrushStyle(BrushStyle::Solid);
  Canvas->SetFontColor(kWhite);
}

void TObjGrafico::UseDragPen() {
  Canvas->SetPenColor(kSilver);
  Canvas->SetPenStyle(PenStyle::Solid);
  Canvas->SetPenMode(PenMode::NotXor);
  // A white brush leaves pixels unchanged under not-xor, should a figure make it solid.
  Canvas->SetBrushColor(kWhite);
  Canvas->SetBrushStyle(BrushStyle::Clear);
}

void TObjGrafico::UseSelectionPen() {
  Canvas->SetPenColor(kRed);
  Canvas->SetPenStyle(PenStyle::Dotted);
  Canvas->SetPenMode(PenMode::NotXor);
  Canvas->SetBrushStyle(BrushStyle::Clear);
}

void TObjGrafico::UseDimmedPen() {
  Canvas->SetPenColor(kSilver);
  Canvas->SetPenStyle(PenStyle::Solid);
  Canvas->SetPenMode(PenMode::Copy);
  Canvas->SetBrushColor(kSilver);
  Canvas->SetBrushStyle(BrushStyle::Clear);
  Canvas->SetFontColor(kSilver);
}

} // namespace causim
