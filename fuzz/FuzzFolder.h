// The folder the headless fuzz targets run in, and the check that a run left no temporary
// output behind in it.
#pragma once

#include "platform/OutputFile.h"

#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace causim::fuzz {

// Made once and removed at exit; kept on the heap so it outlives the static destructors.
// In memory where the system has a memory file system: each input writes several outputs
// with two syncs each, and syncs to a disk would take most of the fuzzing time.
inline const std::string &Folder() {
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

#ifdef CAUSIM_EXAMPLES_DIR
// The example models; an input's first byte picks one.
inline const char *const kExampleModels[] = {CAUSIM_EXAMPLES_DIR "/chuva-represa-rio.csm",
                                             CAUSIM_EXAMPLES_DIR "/preco-e-procura.csm",
                                             CAUSIM_EXAMPLES_DIR "/termostato.csm"};
#endif

// A headless run ends with 0 or 2 and says why on standard error when it fails, and only then.
inline void RequireHonestEnd(int status, const std::string &err) {
  if (status != 0 && status != 2)
    std::abort();
  if ((status == 2) == err.empty())
    std::abort();
}

inline void RequireNoTemporaries() {
  DIR *dir = ::opendir(Folder().c_str());
  if (!dir)
    std::abort();
  while (dirent *entry = ::readdir(dir))
    if (IsTemporaryOutputName(entry->d_name))
      std::abort();
  ::closedir(dir);
}

} // namespace causim::fuzz
