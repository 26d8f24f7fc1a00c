// The text of a result, as the error boxes and the error lines show it.
#include "platform/Result.h"

#include "platform/UserText.h"

namespace causim {

std::string TResult::Message() const {
  if (Line == 0)
    return Reason;
  return Fill(Tr("ModelFile", "linha %1: %2"), {std::to_string(Line), Reason});
}

} // namespace causim
