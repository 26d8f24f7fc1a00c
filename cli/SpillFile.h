// A file without a name that holds bytes too many to keep in memory until they can be
// written out: the rows of a sweep's variant that finished before the variants ahead of it.
// The system removes it when it is closed, also when the run is killed.
#pragma once

#include "platform/Result.h"

#include <functional>
#include <string>
#include <string_view>

namespace causim {

class TSpillFile {
public:
  // In `folder`: the output's own, so the rows wait on the disk they are going to.
  explicit TSpillFile(std::string folder) : folder_(std::move(folder)) {}
  TSpillFile(const TSpillFile &) = delete;
  TSpillFile &operator=(const TSpillFile &) = delete;
  ~TSpillFile();

  // Appends the bytes, making the file at the first call; a FileError naming the folder
  // when the disk refuses them.
  TResult Append(std::string_view bytes);
  // Hands every byte appended so far to `take`, in pieces of at most 64 KiB, and empties
  // the file; a FileError naming the folder when they cannot be read back.
  TResult Drain(const std::function<void(const std::string &piece)> &take);

private:
  TResult Failed(int err) const;

  std::string folder_;
  int fd_ = -1;
  long long size_ = 0;
};

} // namespace causim
