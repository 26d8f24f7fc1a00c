// Drawing the model on another surface for export.
#include "editor/ModelPicture.h"

#include "editor/uEditor.h"
#include "platform/SvgRecorder.h"

namespace causim {

namespace {

// Points the editor and every object at `surface` without drawing anything.
void PointAt(TEditor &editor, Surface *surface) {
  editor.Canvas = surface;
  for (auto &r : editor.Relationships)
    r->SetCanvas(surface);
  for (auto &v : editor.Variables)
    v->SetCanvas(surface);
}

} // namespace

void DrawModelOn(TEditor &editor, Surface &surface) {
  Surface *own = editor.Canvas;
  PointAt(editor, &surface);
  editor.ClearCanvas();
  editor.DrawAll();
  PointAt(editor, own);
}

std::string ModelSvg(TEditor &editor, int width, int height) {
  Surface raster(width, height);
  TSvgRecorder svg(width, height);
  raster.SetRecorder(&svg);
  DrawModelOn(editor, raster);
  return svg.Document();
}

} // namespace causim
