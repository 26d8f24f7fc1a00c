// libFuzzer target: any bytes as the model file of a headless run, through a real file on
// disk. The run must end with status 0 or 2 and leave no temporary file behind; a model it
// saved must read back and write again to the same bytes.
#include "cli/HeadlessRun.h"
#include "editor/uEditor.h"
#include "fuzz/FuzzFolder.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

using causim::fuzz::Folder;
using causim::fuzz::RequireHonestEnd;
using causim::fuzz::RequireNoTemporaries;

namespace {

constexpr int kAreaWidth = 160, kAreaHeight = 120;

std::string Bytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads a saved model into a fresh editor on an area of the run's size and writes it again.
void RequireStableRoundTrip(const std::string &saved, const std::string &again) {
  using namespace causim;
  Surface area(kAreaWidth, kAreaHeight);
  TPlainEditorHost host;
  TEditor editor(host);
  editor.AttachCanvas(&area);
  if (!editor.OpenFile(saved).Ok() || !editor.SaveFile(again).Ok() || Bytes(again) != Bytes(saved))
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string model = Folder() + "/modelo.csm";
  const std::string saved = Folder() + "/salvo.csm";
  const std::string again = Folder() + "/de-novo.csm";
  {
    std::ofstream file(model, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
  }
  ::unlink(saved.c_str());
  std::ostringstream out, err;
  const int status = causim::RunHeadless(
      {"--simulate", model, "--ticks", "3", "--csv", "-", "--png", Folder() + "/g.png",
       "--model-png", Folder() + "/m.png", "--save", saved, "--graph-size", "32x16", "--area-size",
       std::to_string(kAreaWidth) + "x" + std::to_string(kAreaHeight)},
      out, err);
  RequireHonestEnd(status, err.str());
  RequireNoTemporaries();
  if (status == 0)
    RequireStableRoundTrip(saved, again);
  return 0;
}
