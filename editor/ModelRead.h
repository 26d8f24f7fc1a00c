// The outcome of reading a model file's lines, and where the reader takes them from.
#pragma once

#include <string>

namespace causim {

// Shown when a file's first line is not the header of this version's model files.
inline constexpr const char *kRefusedFileMessage =
    "Este arquivo não pode ser aberto nesta versão do Causim";

struct TReadResult {
  enum class Status {
    Ok,      // the model was replaced by the file's
    Refused, // wrong header: the message was shown and the model left as it was
    Failed,  // a line did not hold what was expected; the records before it were kept
  };
  Status Outcome = Status::Ok;
  int Line = 0;         // 1-based line number of the failure
  std::string Expected; // what that line should have held
  // "linha N: ..." with what was expected, or the refusal, for error boxes and stderr.
  std::string Message() const;

  bool Ok() const { return Outcome == Status::Ok; }
};

// Lines handed to the model reader one at a time, so a file is never held whole.
class TLineSource {
public:
  virtual ~TLineSource() = default;
  // The next line (UTF-8, without its ending); false after the last one.
  virtual bool NextLine(std::string &line) = 0;
};

} // namespace causim
