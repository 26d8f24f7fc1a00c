// TEditor's model file on the disk: opening streams the file's lines into records held
// aside, which replace this model only once the whole file was read; saving writes the
// model's lines atomically. Both answer with a TResult.
#include "editor/uEditor.h"

#include "editor/ModelFileIO.h"
#include "editor/ModelRecords.h"

#include <utility>

namespace causim {

TResult TEditor::OpenFile(const std::string &path) {
  TModelFileLines file;
  if (TResult opened = file.Open(path); !opened.Ok())
    return opened;
  // Read aside and without a surface, so that nothing is drawn over this model meanwhile
  // and a file that fails leaves the model, the clock, unit, interval and method as they were.
  TModelRead read = ReadModelRecords(file, nullptr);
  TResult status = std::move(read.Status);
  status.File = path;
  // A disk that failed part-way explains a short read better than the line it cut.
  if (TResult disk = file.ReadWell(); !disk.Ok())
    status = disk;
  if (!status.Ok())
    return status;
  Clear();
  TakeObjects(read.Records);
  for (auto &r : Relationships)
    r->SetCanvas(Canvas);
  for (auto &v : Variables) {
    v->SetCanvas(Canvas);
    v->SetName(v->Name); // measured on this surface
  }
  DrawAll();
  TakeRunValues(read.Records);
  return status;
}

TResult TEditor::SaveFile(const std::string &path) {
  std::vector<std::string> lines;
  WriteLines(lines);
  TResult saved = SaveModelLines(path, lines);
  if (saved.Ok())
    Run.SetModified(false);
  saved.File = path;
  return saved;
}

} // namespace causim
