// Every file causim writes (models, pictures, CSV) goes through TOutputFile: the bytes go
// to a temporary file beside the target, are checked and flushed, and only then renamed
// over the target, so a full disk, a write error or a killed run leaves the old file as it
// was. No display needed.
#pragma once

#include "platform/Result.h"

#include <string>
#include <string_view>
#include <sys/types.h>

namespace causim {

// What a path names on disk, whether the file exists yet or not: the same for two paths of
// one file (hard links, symbolic links, "./" and the like).
struct TFileIdentity {
  dev_t Device = 0;
  ino_t Inode = 0;
  std::string Name; // the name inside the folder (Device, Inode) when the file does not exist
  bool CharacterDevice = false; // such as /dev/null or a terminal: many outputs may share it

  bool operator==(const TFileIdentity &) const = default;
};

// The identity of `path` after following its symbolic links; a FileError ("\"path\": reason")
// when neither the file nor its folder can be found.
TResultOf<TFileIdentity> IdentifyFile(const std::string &path);

// What an output does with a character device meant to be written (/dev/null, a terminal):
// writes into it, as Unix tools do (scripts discard an output so), or refuses it as any
// other file that is not a regular one (the program's own files: settings, autosaves).
// WriteIntoWithPipes writes into a pipe too (a named one that has a reader, /dev/stdout or
// /dev/fd/N into a pipe), as the outputs of a run without a window do, where a script
// passes them on.
enum class TDevices { WriteInto, WriteIntoWithPipes, Refuse };

// Whether an output to `path` may replace what is there: a FileError for a target
// that exists and is not a regular file (after following links; a writable character device
// is written into unless `devices` refuses it) or that the user may not write.
// TOutputFile::Open asks the same; the window asks first to offer another name.
TResult MayReplace(const std::string &path, TDevices devices = TDevices::WriteInto);

class TOutputFile {
public:
  TOutputFile() = default;
  TOutputFile(const TOutputFile &) = delete;
  TOutputFile &operator=(const TOutputFile &) = delete;
  ~TOutputFile(); // a file never committed is removed

  // Starts writing `path`. A symbolic link is followed and its target replaced (the link
  // stays a link). Refuses a target that exists and is not a regular file, or that the
  // user may not write, and a folder that cannot hold the temporary file. Removes the
  // temporary files earlier runs were killed before renaming. A character device (see
  // TDevices) or a pipe is opened and written directly, never replaced; a pipe that nobody
  // reads is refused, not waited on.
  // Every failure here and in Commit is a FileError naming the path as given.
  TResult Open(const std::string &path, TDevices devices = TDevices::WriteInto);

  // Appends bytes; the first failure is kept and reported by Commit. Nothing is written
  // after it.
  void Write(std::string_view bytes);
  // The first failed write so far, as Commit would give it; a success while there is none.
  // A long output asks it as it goes, to stop at once.
  TResult Written() const;

  // Flushes the bytes to the disk, renames the temporary file over the target and flushes
  // the folder. On failure removes the temporary file and gives the reason.
  TResult Commit();

  // Removes the temporary file; the target stays as it was.
  void Abort();

  const std::string &Target() const { return target_; } // after following links
  std::string TargetFolder() const;                     // the folder that holds Target()
  bool WritesIntoDevice() const { return device_; }

private:
  std::string shown_;  // the path as the user gave it, for messages
  std::string target_; // the file that will be replaced
  std::string temp_;
  int fd_ = -1;
  int slot_ = -1; // in the table the signal handler cleans
  int writeErrno_ = 0;
  mode_t mode_ = 0;
  bool device_ = false; // written directly: no temporary file, no rename
};

// The whole content at once through a TOutputFile.
TResult WriteFileAtomically(const std::string &path, std::string_view bytes,
                            TDevices devices = TDevices::WriteInto);

// Makes SIGINT, SIGTERM and SIGHUP remove the temporary files of outputs still open before
// the program ends, and turns an exceeded file size limit into a write error instead of a
// kill. For long runs without a window.
void RemoveTemporaryOutputsOnSignals();

// Temporary files are named ".causim-XXXXXX.tmp": short enough for any valid target name.
bool IsTemporaryOutputName(std::string_view name);

} // namespace causim
