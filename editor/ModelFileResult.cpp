// Text of a model file's failure.
#include "editor/ModelFileResult.h"

namespace causim {

std::string TModelFileResult::Message() const {
  if (Line == 0)
    return Reason;
  return "linha " + std::to_string(Line) + ": " + Reason;
}

} // namespace causim
