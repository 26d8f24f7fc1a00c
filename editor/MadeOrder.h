// The model's objects in the order they were made (for a model read from a file, the file's
// order, then those made since). The editor's lists are the drawing order, which a click
// changes: the clicked object goes to the end, to be drawn on top. The results' series and
// the loops' order and names follow this order instead, so that a click changes neither.
#pragma once

#include <vector>

namespace causim {

class TEditor;
class TRelacionamento;
class TVariavel;

struct TMadeOrder {
  explicit TMadeOrder(const TEditor &editor);
  std::vector<TVariavel *> Variables;
  std::vector<TRelacionamento *> Relationships;
};

} // namespace causim
