// What the search for feedback loops needs to know of a model, copied out of the editor so
// that the search can run on another thread while the model is edited: the variables'
// names and the traits that decide the signs of their links, and the relationships' ends.
#pragma once

#include "model/ModelValues.h"

#include <optional>
#include <string>
#include <vector>

namespace causim {

class TEditor;

struct TLoopVariable {
  std::string Name;
  // The variable's place among the model's variables sorted by name, then top to bottom
  // and left to right on the drawing: the loops are ordered and named by it, so that the
  // same model has the same loop names whatever order its file lists the variables in.
  int Rank = 0;
  bool Awake = true;
  TCombination Combination = TCombination::Sum;
  // The self-change rate with its direction: positive grows, negative decays.
  double SelfChange = 0;
  // Whether what the variable passes on to its relationships can be below zero.
  bool OutputCanBeNegative = false;
  // On-off variables: the switch and, for "Fraco" and "Forte", the constant passed on.
  bool OnOff = false;
  bool SwitchOnBelow = false;
  double Threshold = 0; // as a level
  std::optional<double> ConstantOutput;
  friend bool operator==(const TLoopVariable &, const TLoopVariable &) = default;
};

struct TLoopRelationship {
  // Positions in the variables list; -1 for an end outside it.
  int Source = -1;
  int Target = -1;
  bool Awake = true;
  bool SameDirection = true;
  double Strength = 1.0;
  friend bool operator==(const TLoopRelationship &, const TLoopRelationship &) = default;
};

// Indexed as TMadeOrder (MadeOrder.h) at the time it was taken: the order the objects were
// made in, which a click does not change.
struct TLoopStructure {
  std::vector<TLoopVariable> Variables;
  std::vector<TLoopRelationship> Relationships;
  // Equal copies have the same loops: a window need not search again.
  friend bool operator==(const TLoopStructure &, const TLoopStructure &) = default;
};

TLoopStructure TakeLoopStructure(const TEditor &editor);

} // namespace causim
