// Text of a model read failure.
#include "editor/ModelRead.h"

namespace causim {

std::string TReadResult::Message() const {
  if (Outcome == Status::Ok)
    return {};
  const std::string where = "linha " + std::to_string(Line) + ": ";
  return where + (Outcome == Status::Refused ? kRefusedFileMessage : "esperado " + Expected);
}

} // namespace causim
