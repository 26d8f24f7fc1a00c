// Building an undo step from two snapshots of the model, and carrying the model between
// them: the list positions first, so every object is back in place, then the fields.
#include "editor/EditStep.h"

#include "editor/uEditor.h"

#include <algorithm>
#include <unordered_set>

namespace causim {

namespace {

template <class T>
std::unordered_map<const TObjGrafico *, int> Indexes(const std::vector<T *> &list) {
  std::unordered_map<const TObjGrafico *, int> at;
  for (std::size_t i = 0; i < list.size(); ++i)
    at.emplace(list[i], static_cast<int>(i));
  return at;
}

// The objects whose index differs between the two lists, with both indexes.
template <class T, class Place>
std::vector<Place> MovedPlaces(const std::vector<T *> &before, const std::vector<T *> &after) {
  const auto beforeAt = Indexes(before);
  const auto afterAt = Indexes(after);
  std::vector<Place> places;
  for (auto [object, index] : beforeAt) {
    auto it = afterAt.find(object);
    const int later = it == afterAt.end() ? -1 : it->second;
    if (later != index)
      places.push_back({const_cast<TObjGrafico *>(object), index, later});
  }
  for (auto [object, index] : afterAt)
    if (!beforeAt.count(object))
      places.push_back({const_cast<TObjGrafico *>(object), -1, index});
  return places;
}

} // namespace

TModelSnapshot TModelSnapshot::Of(const TEditor &editor) {
  TModelSnapshot s;
  s.Variables.reserve(editor.Variables.size());
  s.Relationships.reserve(editor.Relationships.size());
  s.Records.reserve(editor.Variables.size() + editor.Relationships.size());
  for (auto &v : editor.Variables) {
    s.Variables.push_back(v.get());
    s.Records.emplace(v.get(), TObjectRecord::Of(*v));
  }
  for (auto &r : editor.Relationships) {
    s.Relationships.push_back(r.get());
    s.Records.emplace(r.get(), TObjectRecord::Of(*r));
  }
  return s;
}

std::unique_ptr<TEditStep> TEditStep::Between(std::string text, const TModelSnapshot &before,
                                              const TModelSnapshot &after,
                                              std::vector<std::unique_ptr<TObjGrafico>> removed) {
  auto step = std::unique_ptr<TEditStep>(new TEditStep);
  step->text_ = std::move(text);
  step->variablePlaces_ = MovedPlaces<TVariavel, TPlace>(before.Variables, after.Variables);
  step->relationshipPlaces_ =
      MovedPlaces<TRelacionamento, TPlace>(before.Relationships, after.Relationships);
  for (auto &[object, was] : before.Records) {
    auto it = after.Records.find(object);
    if (it == after.Records.end()) {
      // Taking an object out empties its lists of relationships and their ends: all of
      // it comes back with it.
      step->changes_.push_back({const_cast<TObjGrafico *>(object), ~std::uint64_t{0}, was, was});
      continue;
    }
    if (const std::uint64_t fields = was.Differences(it->second))
      step->changes_.push_back({const_cast<TObjGrafico *>(object), fields, was, it->second});
  }
  for (auto &object : removed) {
    TObjGrafico *key = object.get();
    step->outside_.emplace(key, std::move(object));
  }
  if (step->variablePlaces_.empty() && step->relationshipPlaces_.empty() && step->changes_.empty())
    return nullptr;
  return step;
}

// Takes the moved objects out of the list and puts those that belong to the target state
// back at their indexes there, lowest first: from the other state this gives the target
// state's list exactly.
template <class T>
void TEditStep::Rearrange(std::vector<std::unique_ptr<T>> &list, const std::vector<TPlace> &places,
                          bool toBefore) {
  std::unordered_set<const TObjGrafico *> moving;
  for (const TPlace &p : places)
    moving.insert(p.Object);
  auto leaving = std::stable_partition(
      list.begin(), list.end(), [&moving](const auto &held) { return !moving.count(held.get()); });
  for (auto it = leaving; it != list.end(); ++it) {
    TObjGrafico *object = it->release();
    outside_.emplace(object, std::unique_ptr<TObjGrafico>(object));
  }
  list.erase(leaving, list.end());

  std::vector<std::pair<int, TObjGrafico *>> entering;
  for (const TPlace &p : places)
    if (const int index = toBefore ? p.Before : p.After; index >= 0)
      entering.emplace_back(index, p.Object);
  std::sort(entering.begin(), entering.end());
  for (auto [index, object] : entering) {
    auto it = outside_.find(object);
    if (it == outside_.end())
      continue;
    std::unique_ptr<T> held(static_cast<T *>(it->second.release()));
    outside_.erase(it);
    const auto at = std::min(static_cast<std::size_t>(index), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(held));
  }
}

void TEditStep::Apply(TEditor &editor, bool toBefore) {
  editor.ClearSelection();
  Rearrange(editor.Variables, variablePlaces_, toBefore);
  Rearrange(editor.Relationships, relationshipPlaces_, toBefore);
  for (const TChange &c : changes_)
    (toBefore ? c.Before : c.After).WriteInto(*c.Object, c.Fields);
  editor.PointCanvasAt(editor.Canvas); // the objects that came back
  // A relationship being drawn must not start at a variable that has left the model.
  if (outside_.count(editor.LinkSource))
    editor.LinkSource = nullptr;
  if (outside_.count(editor.LinkTarget))
    editor.LinkTarget = nullptr;
  editor.Repaint();
}

} // namespace causim
