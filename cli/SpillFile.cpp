// Unnamed temporary files: O_TMPFILE where the file system has it, otherwise a named one
// unlinked at once.
#include "cli/SpillFile.h"

#include "platform/UserText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace causim {

namespace {

// Keeps bytes on disk between appends and a drain, in a file with no name left. Appending writes
// at size_, the count of bytes held; draining reads from 0 up to it and then resets it, so the
// same descriptor serves again. Both use explicit offsets, not the file position.
constexpr size_t kPiece = 65536;

int OpenUnnamed(const std::string &folder) {
  int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // Only these errors lead to the named fallback; others, such as a full disk or denied access, go
  // back with errno set for the caller.
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
    return fd;
  std::string name = folder + "/.causim-rows-XXXXXX";
  fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0)
    ::unlink(name.c_str());
  return fd;
}

} // namespace

TSpillFile::~TSpillFile() {
  if (fd_ >= 0)
    ::close(fd_);
}

TResult TSpillFile::Failed(int err) const {
  return TResult::Failure(TResultKind::FileError,
                          Fill(Tr("HeadlessRun", "não foi possível guardar linhas em \"%1\": %2"),
                               {folder_, std::strerror(err)}),
                          folder_);
}

TResult TSpillFile::Append(std::string_view bytes) {
  if (fd_ < 0 && (fd_ = OpenUnnamed(folder_)) < 0)
    return Failed(errno);
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd_, bytes.data(), bytes.size(), size_);
    if (n < 0 && errno == EINTR)
      continue;
    // A write that makes no progress counts as a full disk, so the loop cannot spin forever.
    if (n <= 0)
      return Failed(n < 0 ? errno : ENOSPC);
    size_ += n;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return TResult::Success();
}

TResult TSpillFile::Drain(const std::function<void(const std::string &piece)> &take) {
  std::string piece;
  for (long long at = 0; at < size_;) {
    // With 100000 bytes held, full reads give pieces of 65536 and 34464.
    piece.resize(static_cast<size_t>(std::min<long long>(kPiece, size_ - at)));
    const ssize_t n = ::pread(fd_, piece.data(), piece.size(), at);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return Failed(n < 0 ? errno : EIO);
    piece.resize(static_cast<size_t>(n));
    at += n;
    take(piece);
  }
  size_ = 0;
  if (fd_ >= 0 && ::ftruncate(fd_, 0) != 0)
    return Failed(errno);
  return TResult::Success();
}

} // namespace causim
