// The model by index: its variables and relationships in one order, each relationship's ends
// and each variable's inputs as positions, and the rules for whether a relationship acts and
// whether a variable is a stock, written here once. Take one per structural change (an
// object made, deleted, joined, put to sleep or of another class); positions stay valid for
// as long as the objects do.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace causim {

class TEditor;
class TRelacionamento;
class TVariavel;

class TModelIndex {
public:
  // In the order the objects were made (TMadeOrder): the loops and the results use it.
  static TModelIndex MadeOrder(const TEditor &editor);
  // In the editor's lists, the drawing order.
  static TModelIndex ListOrder(const TEditor &editor);

  const std::vector<const TVariavel *> &Variables() const { return variables_; }
  const std::vector<const TRelacionamento *> &Relationships() const { return relationships_; }
  const TVariavel &Variable(int v) const { return *variables_[static_cast<std::size_t>(v)]; }
  const TRelacionamento &Relationship(int r) const {
    return *relationships_[static_cast<std::size_t>(r)];
  }

  // A relationship's ends; -1 for an end outside the variables (the first of a repeated one).
  int Source(int r) const { return source_[static_cast<std::size_t>(r)]; }
  int Target(int r) const { return target_[static_cast<std::size_t>(r)]; }
  // The relationships ending at a variable, in the order its own list has them (the order
  // it combines them in), and a relationship's place among them (-1: none).
  std::span<const int> Inputs(int v) const {
    const auto at = static_cast<std::size_t>(v);
    return {inputs_.data() + inputsBegin_[at], inputs_.data() + inputsBegin_[at + 1]};
  }
  int InputPlace(int r) const { return inputPlace_[static_cast<std::size_t>(r)]; }

  // Whether the relationship can act in a run: it and its source are awake. An on-off
  // source switches during the run, so this does not ask whether it is on.
  bool CanAct(int r) const { return canAct_[static_cast<std::size_t>(r)] != 0; }
  // Whether it acts now: it can, and its source is continuous or switched on.
  bool ActsNow(int r) const;
  // Whether some relationship that can act ends at the variable.
  bool Driven(int v) const { return driven_[static_cast<std::size_t>(v)] != 0; }
  // A stock accumulates what acts on it (rate relationships, or nothing at all, so that it
  // keeps its value); a variable whose proportion relationships can act takes their
  // combination instead.
  bool IsStock(int v) const;
  // Whether a run changes the variable: it is awake and changes by itself or is driven.
  bool Changes(int v) const;

private:
  TModelIndex(std::vector<const TVariavel *> variables,
              std::vector<const TRelacionamento *> relationships);

  std::vector<const TVariavel *> variables_;
  std::vector<const TRelacionamento *> relationships_;
  std::vector<int> source_, target_, inputPlace_;
  std::vector<std::size_t> inputsBegin_; // variable v's inputs: [begin[v], begin[v + 1])
  std::vector<int> inputs_;
  std::vector<char> canAct_, driven_;
};

} // namespace causim
