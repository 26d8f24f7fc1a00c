// The feedback loops of a model, found from its structure alone: every elementary cycle of
// the awake relationships between awake variables, plus a loop of length 1 for every awake
// variable with a non-zero self-change rate. docs/loops.md gives the rules.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace causim {

class TEditor;

enum class TLoopPolarity { Reinforcing, Balancing, Undetermined };

struct TFeedbackLoop {
  // Indices into TEditor::Variables, starting at the loop's variable earliest in that list,
  // in the direction of its relationships.
  std::vector<int> Variables;
  // Indices into TEditor::Relationships: link i goes from Variables[i] to
  // Variables[(i + 1) % size]. Empty for a variable's own self-change.
  std::vector<int> Relationships;
  bool SelfChange = false;
  TLoopPolarity Polarity = TLoopPolarity::Undetermined;
  // R1, R2, ..., B1, ..., U1: numbered in list order within each polarity.
  std::string Name;
};

struct TLoopList {
  std::vector<TFeedbackLoop> Loops;
  // True when the model has more loops than the cap: Loops holds the first ones in order.
  bool Capped = false;
};

inline constexpr std::size_t kLoopCap = 10000;

// Sorted by length, then by the list positions of their variables.
TLoopList FindFeedbackLoops(const TEditor &editor, std::size_t cap = kLoopCap);

} // namespace causim
