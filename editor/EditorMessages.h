// Messages of the editor that tests and other layers compare with.
#pragma once

#include <string>

namespace causim {

// Shown when a new relationship would join a pair already joined, in the interface's
// language.
std::string DuplicateRelationshipMessage();

} // namespace causim
