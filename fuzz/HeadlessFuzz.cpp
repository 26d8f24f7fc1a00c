// libFuzzer target: any bytes as the model file of a headless run, through a real file on
// disk. The run must end with status 0 or 2 and leave no temporary file behind; a model it
// saved must read back and write again to the same bytes.
#include "cli/HeadlessRun.h"
#include "editor/uEditor.h"
#include "platform/OutputFile.h"

#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int kAreaWidth = 160, kAreaHeight = 120;

// Made once and removed at exit; kept on the heap so it outlives the static destructors.
// In memory where the system has a memory file system: each input writes three outputs
// with two syncs each, and syncs to a disk would take most of the fuzzing time.
const std::string &Folder() {
  static const std::string *folder = [] {
    const char *base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    auto *made = new std::string(std::string(base) + "/causim-fuzz-XXXXXX");
    if (!::mkdtemp(made->data()))
      std::abort();
    std::atexit([] { std::filesystem::remove_all(Folder()); });
    return made;
  }();
  return *folder;
}

std::string Bytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void RequireNoTemporaries() {
  DIR *dir = ::opendir(Folder().c_str());
  if (!dir)
    std::abort();
  while (dirent *entry = ::readdir(dir))
    if (causim::IsTemporaryOutputName(entry->d_name))
      std::abort();
  ::closedir(dir);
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
  if (status != 0 && status != 2)
    std::abort();
  if ((status == 2) == err.str().empty()) // failures say why; successes stay silent
    std::abort();
  RequireNoTemporaries();
  if (status == 0)
    RequireStableRoundTrip(saved, again);
  return 0;
}
