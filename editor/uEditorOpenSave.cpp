// TEditor's model file on the disk: opening streams the file's lines into the reader,
// saving writes the model's lines atomically. Both answer with a TModelFileResult.
#include "editor/uEditor.h"

#include "editor/ModelFileIO.h"

namespace causim {

TModelFileResult TEditor::OpenFile(const std::string &path) {
  using Status = TModelFileResult::Status;
  TModelFileLines file;
  std::string error;
  if (!file.Open(path, error))
    return {Status::FileError, path, 0, error};
  TModelFileResult read = ReadLines(file);
  read.File = path;
  // A disk that failed part-way explains a short read better than the line it cut.
  if (!file.ReadWell(error)) {
    const bool replaced = read.Outcome != Status::Refused;
    read = {replaced ? Status::Failed : Status::FileError, path, 0, error};
  }
  // What was read before the failure is on the canvas, and nothing stale beside it.
  if (read.Outcome == Status::Failed)
    Repaint();
  return read;
}

TModelFileResult TEditor::SaveFile(const std::string &path) {
  std::vector<std::string> lines;
  WriteLines(lines);
  std::string error;
  if (!SaveModelLines(path, lines, error))
    return {TModelFileResult::Status::FileError, path, 0, error};
  Modified = false;
  return {TModelFileResult::Status::Ok, path, 0, {}};
}

} // namespace causim
