// Build tool: writes the desktop entry and MIME package that extreg would write for the
// installed causim, so that a packaged install carries the very same files.
// Usage: extreg_stage STAGE_FOLDER PROGRAM_PATH
#include "FileTypeRegistration.h"
#include "ModelFileType.h"

#include <QByteArray>
#include <QString>

#include <cstdio>

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: extreg_stage STAGE_FOLDER PROGRAM_PATH\n");
    return 2;
  }
  const QByteArray stage = argv[1];
  qputenv("XDG_DATA_HOME", stage + "/share");
  qputenv("XDG_CONFIG_HOME", stage + "/config");
  qputenv("PATH", ""); // the caches belong to the installed system, not to the stage
  const causim::TResult registered = extreg::RegisterFileType(
      extreg::kModelExtension, extreg::kModelDescription, QString::fromLocal8Bit(argv[2]));
  if (!registered.Ok())
    std::fprintf(stderr, "extreg_stage: %s\n", registered.Reason.c_str());
  return registered.Ok() ? 0 : 1;
}
