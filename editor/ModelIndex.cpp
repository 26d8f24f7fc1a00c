// Indexing the model's objects once, with maps instead of searches.
#include "editor/ModelIndex.h"

#include "editor/MadeOrder.h"
#include "editor/uEditor.h"
#include "model/AnimationArithmetic.h"

#include <unordered_map>

namespace causim {

namespace {

// Gives each variable and relationship an integer position and turns the model's pointers into
// positions, so that later questions need no search through the lists. MadeOrder and ListOrder
// choose the numbering and the constructor builds the tables from it. The links and the driven
// marks are taken at that point, while ActsNow, IsStock and Changes also read the objects as they
// are when asked.
template <class T> std::vector<const T *> Pointers(const std::vector<std::unique_ptr<T>> &list) {
  std::vector<const T *> objects;
  objects.reserve(list.size());
  for (const auto &held : list)
    objects.push_back(held.get());
  return objects;
}

template <class T> std::vector<const T *> Constant(const std::vector<T *> &list) {
  return {list.begin(), list.end()};
}

} // namespace

TModelIndex TModelIndex::MadeOrder(const TEditor &editor) {
  const TMadeOrder order(editor);
  return TModelIndex(Constant(order.Variables), Constant(order.Relationships));
}

TModelIndex TModelIndex::ListOrder(const TEditor &editor) {
  return TModelIndex(Pointers(editor.Variables), Pointers(editor.Relationships));
}

TModelIndex::TModelIndex(std::vector<const TVariavel *> variables,
                         std::vector<const TRelacionamento *> relationships)
    : variables_(std::move(variables)), relationships_(std::move(relationships)) {
  const std::size_t nv = variables_.size(), nr = relationships_.size();
  std::unordered_map<const TVariavel *, int> variableAt;
  variableAt.reserve(nv);
  for (std::size_t v = 0; v < nv; ++v)
    variableAt.emplace(variables_[v], static_cast<int>(v)); // the first, should one repeat
  auto position = [&variableAt](const TVariavel *v) {
    // An end that is null or not in the list gets -1, which canAct_ and ActsNow test before using
    // it as an index.
    const auto found = variableAt.find(v);
    return found == variableAt.end() ? -1 : found->second;
  };
  std::unordered_map<const TRelacionamento *, int> relationshipAt;
  relationshipAt.reserve(nr);
  source_.resize(nr);
  target_.resize(nr);
  canAct_.resize(nr);
  for (std::size_t r = 0; r < nr; ++r) {
    const TRelacionamento &rel = *relationships_[r];
    relationshipAt.emplace(&rel, static_cast<int>(r));
    source_[r] = position(rel.Source);
    target_[r] = position(rel.Target);
    canAct_[r] = rel.Awake && source_[r] >= 0 && variables_[source_[r]]->Awake;
  }
  // The place of a relationship among its target's inputs; it stays -1 for one that no variable
  // lists as an input.
  inputPlace_.assign(nr, -1);
  inputsBegin_.reserve(nv + 1);
  driven_.assign(nv, 0);
  for (std::size_t v = 0; v < nv; ++v) {
    // The inputs of v lie in inputs_ from inputsBegin_[v] up to inputsBegin_[v + 1]: variables
    // with 2, 0 and 3 inputs give 0, 2, 2, 5. The push after the loop closes the last range.
    inputsBegin_.push_back(inputs_.size());
    for (const TRelacionamento *rel : variables_[v]->Relationships) {
      if (rel->Target != variables_[v])
        continue;
      const auto found = relationshipAt.find(rel);
      if (found == relationshipAt.end())
        continue;
      const int r = found->second;
      inputPlace_[static_cast<std::size_t>(r)] =
          static_cast<int>(inputs_.size() - inputsBegin_.back());
      inputs_.push_back(r);
      driven_[v] = driven_[v] || canAct_[static_cast<std::size_t>(r)];
    }
  }
  inputsBegin_.push_back(inputs_.size());
}

// Narrower than canAct_: it also weighs whether the source acts on its targets at the moment of
// the call.
bool TModelIndex::ActsNow(int r) const {
  const TRelacionamento &rel = Relationship(r);
  return Source(r) >= 0 && RelationshipActs(rel.Awake, Variable(Source(r)).Awake,
                                            Variable(Source(r)).ActsOnTargets());
}

// A variable of a combining kind still counts as a stock while none of its inputs can act.
bool TModelIndex::IsStock(int v) const {
  return !(TakesCombinedValue(Variable(v).IncomingKind) && Driven(v));
}

bool TModelIndex::Changes(int v) const {
  const TVariavel &var = Variable(v);
  return var.Awake && (var.SelfChangeRate != 0 || Driven(v));
}

} // namespace causim
