// Bounded reading of regular files.
#include "platform/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace causim {

namespace {

// Files are judged by path before opening and by descriptor afterwards, then their bytes are
// counted as they arrive. A failed system call ends up here: ENOENT becomes Missing, anything else
// System, both keeping the errno.
TReadOutcome Failure(int err) {
  if (err == ENOENT)
    return {TReadProblem::Missing, err};
  return {TReadProblem::System, err};
}

TReadOutcome Examine(const struct stat &st, long long maxBytes) {
  if (!S_ISREG(st.st_mode))
    return {TReadProblem::NotRegular, 0};
  // The bound itself passes: with `maxBytes` 100, a file of 100 bytes is accepted and one of 101
  // refused.
  if (st.st_size > maxBytes)
    return {TReadProblem::TooLarge, 0};
  return {};
}

} // namespace

TReadOutcome OpenRegularFile(const std::string &path, long long maxBytes, int &fd) {
  fd = -1;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return Failure(errno);
  if (TReadOutcome seen = Examine(st, maxBytes); !seen.Ok())
    return seen;
  // O_NONBLOCK: should a pipe take the file's place in between, opening it does not wait.
  const int opened = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (opened < 0)
    return Failure(errno);
  // Judges the file actually held open, whatever the path names by now.
  TReadOutcome held = ::fstat(opened, &st) == 0 ? Examine(st, maxBytes) : Failure(errno);
  if (!held.Ok()) {
    ::close(opened);
    return held;
  }
  fd = opened;
  return {};
}

TReadOutcome ReadRegularFile(const std::string &path, long long maxBytes, std::string &content) {
  content.clear();
  int fd = -1;
  if (TReadOutcome opened = OpenRegularFile(path, maxBytes, fd); !opened.Ok())
    return opened;
  TReadOutcome outcome;
  constexpr size_t kChunk = 65536;
  for (;;) {
    const size_t had = content.size();
    content.resize(had + kChunk);
    const ssize_t n = ::read(fd, content.data() + had, kChunk);
    // Drops the unfilled tail; after EINTR this restores the former size, so the retry appends at
    // the same place.
    content.resize(had + (n > 0 ? static_cast<size_t>(n) : 0));
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      outcome = Failure(errno);
    else if (static_cast<long long>(content.size()) > maxBytes)
      outcome = {TReadProblem::TooLarge, 0}; // it grew after it was looked at
    // Content overshoots the bound by at most one chunk before the loop stops here.
    if (n <= 0 || !outcome.Ok())
      break;
  }
  ::close(fd);
  if (!outcome.Ok())
    content.clear();
  return outcome;
}

} // namespace causim
