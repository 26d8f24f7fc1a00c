// Text of a model file's failure.
#include "editor/ModelFileResult.h"

#include "platform/UserText.h"

namespace causim {

std::string TModelFileResult::Message() const {
  if (Line == 0)
    return Reason;
  return Fill(Tr("ModelFile", "linha %1: %2"), {std::to_string(Line), Reason});
}

} // namespace causim
