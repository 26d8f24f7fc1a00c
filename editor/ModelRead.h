// The outcome of reading a model file's lines.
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

} // namespace causim
