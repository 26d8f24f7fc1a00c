// libFuzzer target: any bytes as a model file. Reading must never crash, leak or hit
// undefined behaviour; whatever it keeps must write back, animate without any value
// becoming NaN or infinite, and repaint inside the surface.
#include "editor/uEditor.h"
#include "platform/TextCodec.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void RequireFinite(long double v) {
  if (!std::isfinite(v))
    std::abort();
}

void CheckState(const causim::TEditor &editor) {
  for (auto &v : editor.Variables) {
    RequireFinite(v->Value);
    RequireFinite(v->NextValue);
    RequireFinite(v->Level);
    for (long double s : v->StageValues)
      RequireFinite(s);
  }
  for (auto &r : editor.Relationships)
    RequireFinite(r->Effect);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace causim;
  std::string_view bytes(reinterpret_cast<const char *>(data), size);
  std::vector<std::string> lines = SplitLines(Cp1252ToUtf8(bytes));

  Surface area(320, 240);
  Surface graph(64, 32);
  TPlainEditorHost host;
  TEditor editor(host);
  editor.AttachCanvas(&area);
  editor.PointGraphAt(&graph);
  editor.ResetGraph();
  // Most inputs are refused or stop at a bad line: whatever was read is written back below.
  static_cast<void>(editor.ReadModel(lines));

  std::vector<std::string> written;
  editor.WriteModel(written);
  editor.Repaint();

  // Animate a model of modest size under both methods.
  if (editor.Relationships.size() <= 64 && editor.Variables.size() <= 64) {
    editor.Run.Resume();
    editor.SaveValuesBeforeAnimation();
    for (TMethod method : {TMethod::RungeKutta, TMethod::Euler}) {
      editor.Run.SetMethod(method);
      editor.Step();
      CheckState(editor);
    }
    editor.Run.Stop();
    editor.RestoreValuesBeforeAnimation();
    CheckState(editor);
  }
  return 0;
}
