// Autosaves: each running window writes its modified model, now and then, to a file of its
// own in the user's state folder (never over the user's file) and holds a lock on it while
// it runs. An autosave whose lock nobody holds any more is the work of a window that died.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace causim {

// $XDG_STATE_HOME/causim/autosave, or the same under ~/.local/state; elsewhere the
// program's local data folder.
QString AutosaveFolder();

class TModelAutosave {
public:
  // Takes a name and its lock in the folder.
  TModelAutosave();
  // A window that ends normally leaves no autosave behind.
  ~TModelAutosave();
  TModelAutosave(const TModelAutosave &) = delete;
  TModelAutosave &operator=(const TModelAutosave &) = delete;

  // Writes the lines of the model file and the name of the model they belong to (the
  // user's file, or empty for an unnamed model).
  bool Write(const std::vector<std::string> &lines, const QString &modelName, std::string &error);
  void Remove();
  bool Exists() const;
  QString Path() const { return path_; }

private:
  QString path_;
  QString namePath_;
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

// The lost autosaves in the folder, oldest first. Locks left without an autosave are
// cleared away on the way. A lost autosave not discarded is found again once its lock is
// let go.
std::vector<TLostAutosave> FindLostAutosaves();

} // namespace causim
