// Autosaves: each running window writes its modified model, now and then, to a file of its
// own in the user's state folder (never over the user's file) and holds a lock on it while
// it runs. An autosave whose lock nobody holds any more is the work of a window that died.
#pragma once

#include "platform/Result.h"

#include <QLockFile>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace causim {

// Where autosaves go, in order of preference: $XDG_STATE_HOME/causim/autosave (or the same
// under ~/.local/state; elsewhere the program's local data folder), then a private folder
// of the program's data ($XDG_DATA_HOME/causim/autosave or ~/.local/share/...) for when the
// first cannot be used. Lost autosaves are looked for in both.
std::vector<QString> AutosaveFolders();
inline QString AutosaveFolder() {
  return AutosaveFolders().front();
}

class TModelAutosave {
public:
  // Takes a name and its lock in the first folder that can be used.
  TModelAutosave();
  // A window that ends normally leaves no autosave behind.
  ~TModelAutosave();
  TModelAutosave(const TModelAutosave &) = delete;
  TModelAutosave &operator=(const TModelAutosave &) = delete;

  // Writes the lines of the model file and the name of the model they belong to (the
  // user's file, or empty for an unnamed model). A FileError whose reason names the file or
  // the folder. A write that fails chooses the folder again, so that one that broke while
  // the window ran falls back, and a window that started without one finds one mended.
  TResult Write(const std::vector<std::string> &lines, const QString &modelName);
  void Remove();
  bool Exists() const;
  QString Path() const { return path_; }
  // The folder in use, and why the preferred one is not (empty when it is).
  QString Folder() const;
  QString FolderProblem() const { return folderProblem_; }

private:
  // Chooses the folder and takes a name and its lock there.
  void Settle();

  QString path_;
  QString namePath_;
  QString folderProblem_;
  std::unique_ptr<QLockFile> lock_;
};

// An autosave left by a window that died, with its lock now taken by this process.
struct TLostAutosave {
  QString Path;
  QString ModelName;
  std::shared_ptr<QLockFile> Lock;

  // Deletes the autosave and its lock.
  void Discard();
};

// The lost autosaves in the folders, oldest first. Locks left without an autosave are
// cleared away on the way, and so are locks that no window can have written (empty,
// unreadable or a folder) once they are older than a window's start. A lost autosave not
// discarded is found again once its lock is let go. Each damaged lock and each name file
// that cannot be read is told in a line on standard error.
std::vector<TLostAutosave> FindLostAutosaves();

// The most bytes a model name file may hold: a path, with room to spare.
inline constexpr long long kMaxAutosaveNameBytes = 64 * 1024;

} // namespace causim
