// Moving a model file's lines to and from the disk: Windows-1252 bytes on disk, CR LF after
// every line; UTF-8 lines inside the program. Reading streams the lines; saving is atomic.
#pragma once

#include "editor/LineSource.h"
#include "platform/OutputFile.h"
#include "platform/Result.h"

#include <string>
#include <vector>

class QString;

namespace causim {

// A path of the program (a QString) as the bytes the system's file calls take.
std::string LocalPath(const QString &path);

// The largest model file that is read. A variable's record takes 190 to 270 bytes (the
// most for an on-off variable with 15-digit reals), a relationship's 100 to 120, so a model
// of 100,000 variables joined by 200,000 relationships stays under 52 MB; anything larger
// is not a model, and refusing it keeps a huge input from filling the memory.
inline constexpr long long kMaxModelFileBytes = 64LL << 20;

// A model file's lines, read from the disk as the reader asks for them (CR LF, lone CR or
// lone LF end a line; an ending after the last line adds no empty line).
class TModelFileLines : public TLineSource {
public:
  TModelFileLines() = default;
  TModelFileLines(const TModelFileLines &) = delete;
  TModelFileLines &operator=(const TModelFileLines &) = delete;
  ~TModelFileLines() override;

  // Refuses what is not a regular file (folders, pipes, devices: a pipe would wait for a
  // writer, a device may never end) and files over kMaxModelFileBytes: a FileError.
  TResult Open(const std::string &path);
  bool NextLine(std::string &line) override;
  // After reading: a FileError when the disk failed or the file outgrew the limit while it
  // was read.
  TResult ReadWell() const;

private:
  void Fill();

  std::string path_;
  int fd_ = -1;
  std::string buffer_;
  size_t start_ = 0;
  long long total_ = 0;
  bool end_ = false;
  int readErrno_ = 0;
};

// Reads all the lines of a model file. A FileError when they cannot be read.
TResultOf<std::vector<std::string>> LoadModelLines(const std::string &path);

// The bytes of a model file of these lines, as SaveModelLines writes them.
std::string ModelFileBytes(const std::vector<std::string> &lines);

// Writes the lines through an atomic output (platform/OutputFile.h): a failed save leaves
// the file on disk as it was. A FileError when they cannot be written.
TResult SaveModelLines(const std::string &path, const std::vector<std::string> &lines,
                       TDevices devices = TDevices::WriteInto);

} // namespace causim
