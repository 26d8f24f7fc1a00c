// Where one output of a headless run goes: standard output when its path is "-", as every
// output option takes it, else a file through an atomic output (platform/OutputFile.h),
// which writes into a device or a pipe that has a reader.
#pragma once

#include "platform/OutputFile.h"
#include "platform/Result.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace causim {

// The path that means standard output.
inline bool IsStandardOutput(const std::string &path) {
  return path == "-";
}

class TOutputSink {
public:
  // `option` names the output in messages about standard output ("--gif"). A FileError
  // when the file cannot be started.
  TResult Open(const std::string &path, const char *option, std::ostream &out);
  // Hands the bytes on; false once a write has failed, and nothing is written after it, so
  // a long output stops at the first failure (see Written).
  bool Write(std::string_view bytes);
  // The first failed write so far; a success while there is none.
  TResult Written() const;
  // Where a sweep's rows wait for their turn: beside the file they go to, or in the
  // temporary folder for standard output or a device.
  std::string SpillFolder() const;
  // Puts the output in place (flushes standard output); the failure when it cannot be.
  TResult Commit();

private:
  std::ostream *out_ = nullptr;
  const char *option_ = "";
  TOutputFile file_;
};

// The whole output at once.
TResult WriteOutput(const std::string &path, const char *option, std::string_view bytes,
                    std::ostream &out);

} // namespace causim
