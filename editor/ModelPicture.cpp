// Drawing the model on another surface for export.
#include "editor/ModelPicture.h"

#include "editor/uEditor.h"
#include "platform/SvgRecorder.h"

namespace causim {

// Swaps the editor's canvas pointer for the length of one drawing. The own pointer is read first,
// since it is the only way back after the swap.
void DrawModelOn(TEditor &editor, Surface &surface) {
  Surface *own = editor.Canvas;
  editor.PointCanvasAt(&surface);
  editor.ClearCanvas();
  editor.DrawAll();
  editor.PointCanvasAt(own);
}

void DrawStoppedOn(TEditor &editor, Surface &copy) {
  Surface *own = editor.Canvas;
  // The pixels are copied before the drawing, and nothing clears the copy afterwards, so marks
  // that DrawAll does not cover stay visible.
  copy = *own;
  editor.PointCanvasAt(&copy);
  editor.DrawAll();
  editor.PointCanvasAt(own);
}

std::string ModelSvg(TEditor &editor, int width, int height) {
  return ModelSvg(editor, Rect{0, 0, width, height});
}

std::string ModelSvg(TEditor &editor, const Rect &part) {
  Surface raster(static_cast<int>(part.Width()), static_cast<int>(part.Height()));
  // Set before Bounds() is read below, as the recorder takes its extent from there.
  raster.SetOrigin(part.Left, part.Top);
  TSvgRecorder svg(raster.Bounds());
  raster.SetRecorder(&svg);
  DrawModelOn(editor, raster);
  return svg.Document();
}

std::string ViewSvg(TEditor &editor, const Rect &part) {
  Surface raster(static_cast<int>(part.Width()), static_cast<int>(part.Height()));
  raster.SetOrigin(part.Left, part.Top);
  TSvgRecorder svg(raster.Bounds());
  svg.KeepMarks(true);
  svg.LeaveOutUnseen(true);
  raster.SetRecorder(&svg);
  Surface *own = editor.Canvas;
  editor.PointCanvasAt(&raster);
  // Repaint rather than DrawModelOn, which would leave out the selection mark.
  editor.Repaint();
  editor.PointCanvasAt(own);
  return svg.Document();
}

} // namespace causim
