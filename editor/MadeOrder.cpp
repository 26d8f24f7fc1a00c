// Sorting the model's objects by the order they were made.
#include "editor/MadeOrder.h"

#include "editor/uEditor.h"

#include <algorithm>

namespace causim {

namespace {

// Copies the editor's lists into plain pointers and sorts the copies by Serial, lowest first, so
// the drawing order stays untouched.
template <class T> std::vector<T *> Sorted(std::vector<T *> objects) {
  std::sort(objects.begin(), objects.end(),
            [](const T *a, const T *b) { return a->Serial < b->Serial; });
  return objects;
}

// The unique_ptrs keep the ownership, so these pointers are good only while the editor holds the
// objects.
template <class T> std::vector<T *> Pointers(const std::vector<std::unique_ptr<T>> &list) {
  std::vector<T *> objects;
  objects.reserve(list.size());
  for (const auto &held : list)
    objects.push_back(held.get());
  return objects;
}

} // namespace

TMadeOrder::TMadeOrder(const TEditor &editor)
    : Variables(Sorted(Pointers(editor.Variables))),
      Relationships(Sorted(Pointers(editor.Relationships))) {}

} // namespace causim
