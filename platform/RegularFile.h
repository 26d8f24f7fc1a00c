// Reading a small file that the program did not make itself (settings, lists, names): only
// a regular file is opened (a pipe would wait for a writer, a device may never end), and no
// more than a bound is read, so that a link to /dev/zero or a huge file cannot fill the
// memory. No Qt here: extreg uses it as causim does, each with its own texts.
#pragma once

#include <string>

namespace causim {

enum class TReadProblem {
  None,
  Missing,    // no file of that name (ENOENT)
  NotRegular, // a folder, pipe, socket or device, after following links
  TooLarge,   // more bytes than the bound
  System,     // another failure of the system; its errno is kept
};

struct TReadOutcome {
  TReadProblem Problem = TReadProblem::None;
  int Errno = 0; // for TReadProblem::System
  bool Ok() const { return Problem == TReadProblem::None; }
};

// Opens `path` for reading (links followed) when it is a regular file of at most `maxBytes`;
// `fd` is the open descriptor on success (the caller closes it), -1 otherwise. The file is
// looked at before it is opened (opening a pipe blocks, opening some devices does things)
// and again after, in case it was swapped between the two.
TReadOutcome OpenRegularFile(const std::string &path, long long maxBytes, int &fd);

// The whole content of a regular file of at most `maxBytes`, however it grows while read.
TReadOutcome ReadRegularFile(const std::string &path, long long maxBytes, std::string &content);

} // namespace causim
