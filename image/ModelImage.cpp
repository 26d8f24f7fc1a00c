// Pictures of the model area.
#include "image/ModelImage.h"

#include "editor/ModelPicture.h"
#include "editor/uEditor.h"
#include "image/PixelScale.h"
#include "image/SurfaceImage.h"

#include <algorithm>

namespace causim {

bool ModelImageFits(const TEditor &editor, int factor) {
  return !editor.Canvas ||
         static_cast<long long>(std::max(editor.Canvas->Width(), editor.Canvas->Height())) *
                 std::max(factor, 1) <=
             kMaxModelImageSide;
}

QImage ModelImage(TEditor &editor, int factor) {
  if (!editor.Canvas)
    return {};
  Surface picture(editor.Canvas->Width(), editor.Canvas->Height());
  picture.SetOrigin(editor.Canvas->OriginX(), editor.Canvas->OriginY()); // the area's part
  DrawModelOn(editor, picture);
  return RepeatPixels(WrapSurface(picture), factor); // a copy: the surface goes away here
}

} // namespace causim
